/*
 * Handles the server messages this console acts on, dispatched from a code table to a Show method
 * with the sender's role text and the payload. Every score, final or relayed, is parsed by the
 * payload rules and written into the head judge grid by FileInGrid. A score that carries this
 * console's own judge number also goes to the console's own edits. Event info sets the discipline
 * and event captions and sets up the scoring page, remembering the last event shown.
 */
#include "console/common/TextFitting.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/ServerMessages.h"
#include "console/corvella/MainForm.h"
#include "console/corvella/rules/CorvellaPayloads.h"
#include "console/corvella/rules/CorvellaRoles.h"
#include "platform/rtl/TextUtils.h"

namespace marivo::corvella {

// Only execution, impression and difficulty judges have a span. For a technical difficulty judge,
// five items go to rows 3 to 7 of that judge's column, and items beyond the span are dropped.
void TMainForm::FileInGrid(int judge, const std::vector<std::string>& items) {
  const std::optional<TGridSpan> span = HeadJudgeCells(judge, Technical());
  if (!span)
    return;
  // The grid keeps only the rows it has: a technical element judge's scores reach a free
  // routine's grid in its first element row alone.
  auto& grid = *HJGrid;
  for (int i = 0; i < span->Rows && i < static_cast<int>(items.size()); ++i)
    grid.SetCells(span->Col, span->FirstRow + i, items[static_cast<std::size_t>(i)]);
}

// Edits and items are paired in order; extra items or extra edits are left alone, and DETJ1Det
// ends with its text selected.
void TMainForm::SetElementScores(const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < ElementEdits.size() && i < items.size(); ++i)
    ElementEdits[i]->SetText(items[i]);
  DETJ1Det->SelectAll();
}

void TMainForm::ShowFinalScores(const std::string&, const std::string& payload) {
  const TFinalScores scores = ParseFinalScores(payload, Technical());
  const int n = scores.Judge;
  const auto& items = scores.Items;
  FileInGrid(n, items);
  // Every parsed score reaches the grid, but only this console's own score goes on to its edits;
  // the empty check also keeps items[0] below in range.
  if (n != OwnNumber() || items.empty())
    return;
  const std::optional<TRoleKind> kind = JudgeKind(n);
  // A difficulty judge outside the technical discipline has one item and falls to the single score
  // caption.
  if (kind == TRoleKind::DifficultyJudge && Technical()) {
    SetElementScores(items);
  } else if (kind == TRoleKind::TimeKeeper) {
    ShowTimes(items);
    SelectWalkOnTime();
  } else if (kind == TRoleKind::Referee) {
    ShowPenalties(items);
  } else {
    ScoreEdit->SetCaption(items[0]);
  }
}

void TMainForm::ShowEventInfo(const std::string&, const std::string& payload) {
  const TEventInfo event = ParseEventInfo(payload);
  LabelDisc->SetCaption(event.Discipline);
  const std::optional<int> discipline = FollowEventDiscipline(event.Discipline);
  const int role = ClientChoice->ItemIndex();
  if (NamedByDiscipline(role))
    JudgeNum->SetCaption(JudgeLabel(role, Technical()).value_or(""));
  const std::optional<int> page = OwnPage();
  // The same event again, as servers repeat it, leaves the page as the official has it.
  const std::pair<std::string, std::string> shown{event.Discipline, event.EventName};
  // ShownEvent_ takes the new pair on every message, whatever the page, and sameEvent compares the
  // pair it held before.
  const bool sameEvent = std::exchange(ShownEvent_, shown) == shown;
  // Scoring pages are set up only for a discipline FollowEventDiscipline recognises; the referee
  // page is set up whatever the discipline.
  if ((page == DetailedPage || page == IndividualPage) && discipline) {
    const bool elements = page == DetailedPage;
    const bool kept = SameRolePage(*page) && sameEvent;
    ShowScoringPage(*page, ScoringPanel(*page));
    ScoreEdit->SetVisible(!elements);
    LabelScoreTitle->SetVisible(!elements);
    // The element page is set up again only when the event or the role's page changed.
    if (elements && !kept)
      SetUpElementPage();
  } else if (page == RefereePage) {
    SetupHeadJudgeGrid();
    if (Page() != RefereePage)
      _Notebook->SetPageIndex(RefereePage);
  }
  LabelEvent->SetCaption(event.EventName);
}

void TMainForm::ShowReceipt(const std::string&, const std::string& payload) {
  TakeReceipt(payload);
}

void TMainForm::ShowRelayedScore(const std::string& role, const std::string& payload) {
  const int sender = SenderNumber(role);
  const std::vector<std::string> items = ParseRelayedScore(sender, payload, Technical());
  // An empty list means the sender's number has no judge kind.
  if (items.empty())
    return;
  FileInGrid(sender, items);
  const std::optional<TRoleKind> kind = JudgeKind(sender);
  // Element scores reach the edits only for this console's own difficulty judge; every other list,
  // another judge's elements included, is handed over with its kind.
  if (kind == TRoleKind::DifficultyJudge && Technical() && sender == OwnNumber())
    SetElementScores(items);
  else
    ShowRelayedTimesOrPenalties(kind, items);
}

// The earlier rules know no element list, decisions or routine clock: FP, AE, FD, DS, ST and SP
// change nothing here.
void TMainForm::HandleOwnServerCode(const std::string& code, const std::string& role,
                                    const std::string& payload) {
  // A static table from two-letter code to handler, which RunServerCode matches the code against.
  static constexpr TServerCode<TServerHandler<TMainForm>> ServerCodes[] = {
      {"AI", &TMainForm::ShowAthletes},     {"FS", &TMainForm::ShowFinalScores},
      {"EI", &TMainForm::ShowEventInfo},    {"TX", &TMainForm::ShowReceipt},
      {"SD", &TMainForm::ShowRelayedScore},
  };
  RunServerCode(*this, ServerCodes, code, role, payload);
}

} // namespace marivo::corvella
