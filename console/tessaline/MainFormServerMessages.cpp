/*
 * Handles coded messages from the server. HandleOwnServerCode looks each two-letter code up in a
 * table and runs the matching handler with the sender's role and the payload. Each handler parses
 * the payload and writes it into this console's grids, depending on the sender's kind from
 * JudgeKind and on this console's own role or page. Most handlers take the element count k from
 * JudgeGrid's rows, which ShowElementList sets. In the referees' grid, element scores go down a
 * judge's column, while impression and synchronization scores fill fixed rows at its foot.
 */
#include "console/common/TextFitting.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/RoleCodes.h"
#include "console/common/protocol/ServerMessages.h"
#include "console/common/rules/STCTool.h"
#include "console/tessaline/MainForm.h"
#include "platform/rtl/TextUtils.h"

#include <windows.h>

namespace marivo::tessaline {

namespace {

// Column of a difficulty controller's decisions (judges 14-16) in both grids.
int DecisionColumn(int judge) {
  // Judges 14, 15 and 16 give columns 9, 10 and 11.
  return judge - 5;
}

// Element judges, impression judges and STC each take the columns from 4 on, in their order.
int RefereeColumn(int judge) {
  // NumberInKind gets the judge number less one; adding three skips the grid's leading columns.
  return 3 + NumberInKind(judge - 1);
}

// The three impression rows, or the three STC rows, at the foot of the referees' grid.
void SetRefereeFootRows(TStringGrid& referee, int col, int firstFromEnd,
                        const std::vector<std::string>& items) {
  // Rows count back from the foot. With 16 rows, firstFromEnd 6 fills rows 10-12 and firstFromEnd
  // 3 fills rows 13-15. items needs at least three entries.
  for (int i = 0; i < 3; ++i)
    referee.SetCells(col, referee.RowCount() - firstFromEnd + i,
                     items[static_cast<std::size_t>(i)]);
}

// Returns true only if the row counts are equal and every parsed cell equals the grid's. Grid
// columns past a row's length are not compared, and an empty list matches an empty grid.
bool ShowsElementList(const TStringGrid& grid, const std::vector<TElementRow>& rows) {
  if (grid.RowCount() != static_cast<int>(rows.size()))
    return false;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      if (grid.Cells(static_cast<int>(col), static_cast<int>(row)) != rows[row][col])
        return false;
    }
  }
  return true;
}

} // namespace

// Referees always see the STC events panel, and a synchronization controller sees it only when
// PanelFlag is "2"; every other role has it hidden.
void TMainForm::AthletesShown(const TAthletes& athletes) {
  ResetSendButton(*ButtonSendScore, "Send / Enter");
  const std::optional<TRoleKind> kind = OwnRoleKind();
  GridSTCPanel->SetVisible(
      kind == TRoleKind::Referee ||
      (kind == TRoleKind::SynchronizationController && athletes.PanelFlag == "2"));
}

// The referee page takes every judge's scores; other pages take only their own number's.
bool TMainForm::ConcernsThisConsole(int judge) const {
  return judge == OwnNumber() || Page() == RefereePage;
}

void TMainForm::ShowPreviousScores(const std::string&, const std::string& payload) {
  const TJudgeItems scores = ParsePreviousScores(payload, JudgeGrid->RowCount());
  const std::optional<TRoleKind> kind = JudgeKind(scores.Judge);
  // Only element and impression judges' scores are shown, one column per item in row 1.
  const bool scored = kind == TRoleKind::ElementJudge || kind == TRoleKind::ImpressionJudge;
  if (!scored || !ConcernsThisConsole(scores.Judge))
    return;
  TStringGrid& grid = *GridPreviousScores;
  grid.SetColCount(static_cast<int>(scores.Items.size()));
  for (std::size_t col = 0; col < scores.Items.size(); ++col)
    grid.SetCells(static_cast<int>(col), 1, scores.Items[col]);
}

void TMainForm::ShowFinalScores(const std::string&, const std::string& payload) {
  const int k = JudgeGrid->RowCount();
  const TJudgeItems scores = ParseFinalScores(payload, k);
  const int n = scores.Judge;
  if (!ConcernsThisConsole(n))
    return;
  const auto& items = scores.Items;
  TStringGrid& referee = *GridReferee;
  const std::optional<TRoleKind> kind = JudgeKind(n);
  if (kind == TRoleKind::ElementJudge) {
    TStringGrid& detailed = *GridDetailedScores;
    detailed.SetRowCount(k);
    // The k+1 items go into referee rows 1..k+1, below the heading. The detailed grid has no
    // heading and takes only the first k, at rows 0..k-1, so items must hold k+1 entries.
    for (int i = 1; i <= k + 1; ++i) {
      referee.SetCells(RefereeColumn(n), i, items[static_cast<std::size_t>(i - 1)]);
      if (i <= k)
        detailed.SetCells(1, i - 1, items[static_cast<std::size_t>(i - 1)]);
    }
    ScoreCursor = 0;
    detailed.Invalidate();
  } else if (kind == TRoleKind::ImpressionJudge) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 3; ++i) {
      // The edits cut each score to four characters, and the referees' rows get the cut text, so
      // both show the same value.
      SetImpressionScore(static_cast<int>(i) + 1, items[i]);
      texts.push_back(ImpressionEdits[i]->GetText());
    }
    SetRefereeFootRows(referee, RefereeColumn(n), 6, texts);
  } else if (kind == TRoleKind::SynchronizationController) {
    // Clicking Clear stops the routine clock and zeroes the counts and the event list before the
    // received counts are set.
    STCClearButton->Click();
    int counts[3] = {};
    for (int i = 0; i < 3; ++i) {
      STCCount(i + 1).SetCaption(items[static_cast<std::size_t>(i)]);
      // The Tags hold the counts for later presses and subtractions, and the total is recomputed
      // from them; the referees' rows get the raw item texts.
      counts[i] = PayloadInteger(items[static_cast<std::size_t>(i)]);
      STCLabel(i + 1).SetTag(counts[i]);
    }
    ScoreEdit->SetCaption(STCTotalText(counts[0], counts[1], counts[2]));
    SetRefereeFootRows(referee, RefereeColumn(n), 3, items);
  } else if (kind == TRoleKind::TimeKeeper) {
    ShowTimes(items);
    SelectWalkOnTime();
  } else if (kind == TRoleKind::Referee) {
    ShowPenalties(items);
  }
}

void TMainForm::ShowElementList(const std::string&, const std::string& payload) {
  const std::vector<TElementRow> rows = ParseElementList(payload);
  TStringGrid& grid = *JudgeGrid;
  // The same list again, as a server sends it after a reconnect, is the routine under way.
  const bool newList = !ShowsElementList(grid, rows);
  // Only a changed list closes an unsent confirmation; an identical list leaves it up.
  if (newList)
    CloseUnsentConfirmation();
  // Must be measured before the resize below, which makes the counts equal.
  const bool otherLength = grid.RowCount() != static_cast<int>(rows.size());
  grid.SetRowCount(static_cast<int>(rows.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col)
      grid.SetCells(static_cast<int>(col), static_cast<int>(row), rows[row][col]);
  }
  BuildDATCGrid(newList);
  // The row the cursor was on is another element now, or none at all.
  if (otherLength && OwnRoleKind() == TRoleKind::ElementJudge) {
    ScoreCursor = 0;
    GridDetailedScores->Invalidate();
  }
}

void TMainForm::ShowDecisionFlags(const std::string&, const std::string& payload) {
  // Runs on every console before the role check, so any decision flags clear the synchronization
  // counts, clock and events.
  STCClearButton->Click();
  TStringGrid& datc = *GridDATC;
  // Row 0 of GridDATC is its heading, so one flag string is expected for each row from 1.
  const TJudgeItems decisions = ParseDecisionFlags(payload, datc.RowCount() - 1);
  const int n = decisions.Judge;
  const bool fromController = JudgeKind(n) == TRoleKind::DifficultyController;
  const std::optional<TRoleKind> kind = OwnRoleKind();
  const bool technical = kind == TRoleKind::TechnicalController;
  const bool onReferee = Page() == RefereePage;
  if (kind != TRoleKind::DifficultyController && !technical && !onReferee)
    return;
  TStringGrid& referee = *GridReferee;
  for (int r = 1; r < datc.RowCount(); ++r) {
    const std::string& flags = decisions.Items[static_cast<std::size_t>(r - 1)];
    // This console's own flags fill the five flag columns, one DecisionFlag each, and the shown DD
    // is recomputed from them.
    if (n == OwnNumber()) {
      for (int i = 0; i < 5; ++i)
        datc.SetCells(DATCFlagColumns[i], r, DecisionFlag(flags, i + 1));
      // The technical controller's grid holds no declared DD to go back to.
      if (!technical)
        ShowDDOfFlags(r);
    }
    // The technical controller and the referee page also keep each difficulty controller's raw
    // flags in that controller's column.
    if (technical && fromController)
      datc.SetCells(DecisionColumn(n), r, flags);
    if (onReferee && fromController)
      referee.SetCells(DecisionColumn(n), r, flags);
  }
}

void TMainForm::ShowDecisionSheet(const std::string&, const std::string& payload) {
  const int k = JudgeGrid->RowCount();
  const TJudgeItems sheet = ParseDecisionSheet(payload, k);
  // Only difficulty controllers' sheets are shown. Rows 1..k are filled, so the grids need a
  // heading row above the k elements.
  if (JudgeKind(sheet.Judge) != TRoleKind::DifficultyController)
    return;
  const auto fill = [&](TStringGrid& grid) {
    for (int r = 1; r <= k; ++r)
      grid.SetCells(DecisionColumn(sheet.Judge), r, sheet.Items[static_cast<std::size_t>(r - 1)]);
  };
  if (Page() == RefereePage)
    fill(*GridReferee);
  if (OwnRoleKind() == TRoleKind::TechnicalController)
    fill(*GridDATC);
}

void TMainForm::ShowEventInfo(const std::string&, const std::string& payload) {
  const TEventInfo event = ParseEventInfo(payload);
  const std::optional<int> discipline = FollowEventDiscipline(event.Discipline);
  // The judges and the synchronization controllers score on the page of the event's discipline.
  const std::optional<TRoleKind> kind = OwnRoleKind();
  const bool scoring = kind == TRoleKind::ElementJudge || kind == TRoleKind::ImpressionJudge ||
                       kind == TRoleKind::SynchronizationController;
  if (scoring && discipline) {
    // PageOf cannot return null here: each of the three scoring kinds is in the table with a
    // panel.
    const TRolePage& page = *PageOf(kind);
    ShowScoringPage(page.Page, *(this->*page.Panel));
  } else if (kind == TRoleKind::Referee) {
    BuildDATCGrid();
    if (Page() != RefereePage)
      _Notebook->SetPageIndex(RefereePage);
  }
  // Set for every role; AddSTCEvent reads it for each log line.
  LabelEvent->SetCaption(event.EventName);
}

void TMainForm::StartRoutineClock(const std::string& role, const std::string& payload) {
  // The event list is cleared on every start, including one ignored below.
  ClearSTCEvents();
  const int sender = SenderNumber(role);
  const std::optional<TRoleKind> kind = JudgeKind(sender);
  // Only the controllers and the referees run the routine clock.
  const bool otherController = kind == TRoleKind::SynchronizationController ||
                               kind == TRoleKind::DifficultyController ||
                               kind == TRoleKind::Referee || kind == TRoleKind::TechnicalController;
  // A start from this console itself is skipped, because STCStartStopClick has already run its
  // clock.
  if (sender == OwnNumber() || !otherController)
    return;
  FollowRoutineClock(ParseClockStart(payload));
}

// Another controller's event reaches the referees, who list every controller's majors.
void TMainForm::AddRelayedSTCEvent(const std::string& role, const std::string& payload) {
  const int sender = SenderNumber(role);
  // Only a referee page lists relayed events, and only from synchronization controllers.
  if (Page() != RefereePage || JudgeKind(sender) != TRoleKind::SynchronizationController)
    return;
  const TSTCEvent event = ParseSTCEvent(payload);
  // Passing fromServer as true stops AddSTCEvent from sending the event out again. A major is
  // listed in GridSTC only while this console's routine clock runs, as StartRoutineClock arranges;
  // otherwise the event goes to the memo with the time of day.
  AddSTCEvent(event.Kind, event.Action, event.Time, IntToStr(NumberInKind(sender - 1)), true);
}

void TMainForm::ShowReceipt(const std::string&, const std::string& payload) {
  TStringGrid& confirm = *GridConfirm;
  if (TakeReceipt(payload) == TEntryKind::Score && confirm.Visible())
    confirm.Repaint();
}

void TMainForm::ShowRelayedScore(const std::string& role, const std::string& payload) {
  // A sender that matches no role is nobody's score.
  const int sender = SenderNumber(role);
  const int k = JudgeGrid->RowCount();
  const std::vector<std::string> items = ParseRelayedScore(sender, payload, k);
  TStringGrid& referee = *GridReferee;
  const std::optional<TRoleKind> kind = JudgeKind(sender);
  if (kind == TRoleKind::ElementJudge) {
    for (int i = 1; i <= k; ++i)
      referee.SetCells(RefereeColumn(sender), i, items[static_cast<std::size_t>(i - 1)]);
  } else if (kind == TRoleKind::ImpressionJudge) {
    SetRefereeFootRows(referee, RefereeColumn(sender), 6, items);
  } else if (kind == TRoleKind::SynchronizationController) {
    SetRefereeFootRows(referee, RefereeColumn(sender), 3, items);
  } else {
    // Every other kind, including none, goes here.
    ShowRelayedTimesOrPenalties(kind, items);
  }
}

void TMainForm::HandleOwnServerCode(const std::string& code, const std::string& role,
                                    const std::string& payload) {
  // Each code maps to one handler taking role and payload. ST and SP are the codes that
  // STCStartStopClick and AddSTCEvent send, so their handlers here are the receiving side.
  static constexpr TServerCode<TServerHandler<TMainForm>> ServerCodes[] = {
      {"AI", &TMainForm::ShowAthletes},       {"FP", &TMainForm::ShowPreviousScores},
      {"FS", &TMainForm::ShowFinalScores},    {"AE", &TMainForm::ShowElementList},
      {"FD", &TMainForm::ShowDecisionFlags},  {"DS", &TMainForm::ShowDecisionSheet},
      {"EI", &TMainForm::ShowEventInfo},      {"ST", &TMainForm::StartRoutineClock},
      {"SP", &TMainForm::AddRelayedSTCEvent}, {"TX", &TMainForm::ShowReceipt},
      {"SD", &TMainForm::ShowRelayedScore},
  };
  RunServerCode(*this, ServerCodes, code, role, payload);
}

} // namespace marivo::tessaline
