/*
 * Sets the console up for its own role and handles score entry and confirmation. ShowRolePage
 * finds the role in RolePages, moves the right-hand and confirmation panels onto that role's page,
 * and sets where ScoreCursor starts. The keypad handlers write each key into the impression edit
 * or element row that ScoreCursor names, then move the cursor on. ButtonSendScoreClick copies the
 * entries into GridConfirm and passes ShowConfirmation the two payloads from ScorePayload; the
 * element payload is read back from GridConfirm, so it must be built after that copy. The three
 * synchronization counts are held in the Tags of STCLabel1-3.
 */
#include "console/common/protocol/Protocol.h"
#include "console/common/rules/ScoreEntry.h"
#include "console/tessaline/MainForm.h"
#include "platform/net/TcpClient.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace marivo::tessaline {

namespace {

constexpr TColor CursorColour = 0x008000;

// In the order of the role table.
constexpr TRolePage RolePages[] = {
    {TRoleKind::ElementJudge, DetailedPage, &TMainForm::PanelDET, true, false, "ELEM ", true},
    {TRoleKind::ImpressionJudge, DetailedPage, &TMainForm::PanelDET, true, false, "A/I ", true},
    {TRoleKind::SynchronizationController, STCPage, &TMainForm::PanelSTC, true, true, "STC ", true},
    {TRoleKind::DifficultyController, DATCPage, &TMainForm::PanelDATC, true, false, "DATC ", true},
    {TRoleKind::TimeKeeper, TimersPage, nullptr, false, std::nullopt, nullptr, false},
    {TRoleKind::Referee, RefereePage, nullptr, false, std::nullopt, nullptr, false},
    {TRoleKind::TechnicalController, DATCPage, &TMainForm::PanelDATC, false, false, "DTC", false},
};

} // namespace

// Searches RolePages in order. An empty kind matches no entry, so a console without a role gets
// nullptr, as does any kind missing from the table.
const TRolePage* PageOf(std::optional<TRoleKind> kind) {
  for (const TRolePage& entry : RolePages) {
    if (entry.Kind == kind)
      return &entry;
  }
  return nullptr;
}

namespace {

// Returns control n of three after clamping n to 1..3: 0 or less gives the first control and 4 or
// more the third, so a stray Tag never indexes outside the array.
template <class T> T& Numbered(std::array<T*, 3> columns, int n) {
  return *columns[static_cast<std::size_t>(std::clamp(n, 1, 3) - 1)];
}

} // namespace

TMVWPanelFill& TMainForm::STCButton(int n) const {
  return Numbered<TMVWPanelFill>({STCButton1, STCButton2, STCButton3}, n);
}

TMVWSpeedButton& TMainForm::STCSubtract(int n) const {
  return Numbered<TMVWSpeedButton>({STCSubtract1, STCSubtract2, STCSubtract3}, n);
}

TMVWSimpleLabel& TMainForm::STCCount(int n) const {
  return Numbered<TMVWSimpleLabel>({STCCount1, STCCount2, STCCount3}, n);
}

TMVWSimpleLabel& TMainForm::STCLabel(int n) const {
  return Numbered<TMVWSimpleLabel>({STCLabel1, STCLabel2, STCLabel3}, n);
}

// Impression judging is told apart from element judging only by PanelAI's visibility, which
// ShowRolePage sets from the role.
bool TMainForm::ImpressionJudging() {
  return PanelAI->Visible();
}

// Fields are numbered 1-3, as ScoreCursor is in impression mode; with the cursor at 0, as element
// mode leaves it, every edit is white.
void TMainForm::ColourImpressionEdits() {
  for (int field = 1; field <= 3; ++field)
    ImpressionEdits[field - 1]->SetColor(field == ScoreCursor ? CursorColour : clWhite);
}

void TMainForm::ShowRolePage() {
  auto& confirm = *ScoreConfirmMain;
  HideConfirmation();
  auto& scoreEdit = *ScoreEdit;
  scoreEdit.Show();

  // With no role, or one missing from the table, the page stays as it is and only the layout and
  // the test timer below are refreshed.
  if (const TRolePage* role = PageOf(OwnRoleKind())) {
    if (role->Panel) {
      // Panel points to a TMainForm member, so this form's panel for that page is used; the time
      // keeper and referee have none and leave both panels where they are.
      auto& page = *(this->*role->Panel);
      MoveTo(*PanelRight, page);
      MoveTo(confirm, page);
    }
    if (role->SendShown)
      ButtonSendScore->Show();
    if (role->ScoreShown) {
      // ScoreShown is empty for the time keeper and referee, which leaves the score edit shown as
      // above; otherwise it sets the edit and its title together.
      scoreEdit.SetVisible(*role->ScoreShown);
      LabelScoreTitle->SetVisible(*role->ScoreShown);
    }
    if (role->Label)
      JudgeNum->SetCaption(role->Label + (role->Numbered ? IntToStr(OwnNumberInKind()) : ""));
    // After a reconnect the scores typed so far stay, and so does the field the next one goes to.
    const bool kept = SameRolePage(role->Page);
    switch (role->Kind) {
    case TRoleKind::ElementJudge:
      PanelElements->Show();
      PanelAI->Hide();
      if (!kept)
        ScoreCursor = 0;
      break;
    case TRoleKind::ImpressionJudge:
      PanelElements->Hide();
      PanelAI->Show();
      if (!kept)
        ScoreCursor = 1;
      ColourImpressionEdits();
      break;
    case TRoleKind::SynchronizationController:
      // GridSTCPanel is a single panel shared by two places: the synchronization page and the
      // referee's score panel each take it over here.
      MoveTo(*GridSTCPanel, *PanelSTC);
      break;
    case TRoleKind::DifficultyController:
    case TRoleKind::TechnicalController:
      LabelDATCTitle->SetCaption(role->Kind == TRoleKind::TechnicalController ? "DTC" : "DATC");
      BuildDATCGrid();
      Application->ProcessMessages();
      break;
    case TRoleKind::Referee:
      MoveTo(*GridSTCPanel, *HJDETScorePanel);
      BuildDATCGrid();
      break;
    default:
      break;
    }
    _Notebook->SetPageIndex(role->Page);
  }
  ArrangePage();
  TestTimer->SetEnabled(CheckBoxTest->Checked());
}

void TMainForm::ArrangeDetailedPanels(int left) {
  TConsoleForm::ArrangeDetailedPanels(left);
  PanelAI->SetLeft(left);
}

void TMainForm::ArrangeFurtherPage(int page) {
  if (page == STCPage)
    ArrangeSTCPage();
}

// Lays the page out in sixteenths, a, of the width left of the right-hand panel: the count columns
// start at a, 4a and 7a and are 2a wide, the clock column is at 10a and the events grid at 12a.
// For example, a width of 1280 and a 320 right panel give a = 60, so the buttons sit at 60, 240
// and 420, the clock at 600 and the grid at 720.
void TMainForm::ArrangeSTCPage() {
  auto& page = *PanelSTC;
  const int a = (page.Width() - PanelRight->Width()) / 16;
  const int h = page.Height();
  for (int n = 1; n <= 3; ++n) {
    auto& button = STCButton(n);
    // The heights sum so the column ends 40 above the page foot: 40 + (h-271) + 20 + 64 + 20 + 67
    // + 20 = h-40.
    button.SetBounds((3 * n - 2) * a, 40, 2 * a, h - 271);
    auto& subtract = STCSubtract(n);
    subtract.SetBounds(button.Left(), button.Top() + button.Height() + 20, button.Width(), 64);
    auto& count = STCCount(n);
    count.SetBounds(button.Left(), subtract.Top() + subtract.Height() + 20, button.Width(), 67);
    STCLabel(n).SetBounds(button.Left(), count.Top() + count.Height(), button.Width(), 20);
  }
  auto& home = *ButtonHome5;
  home.SetBounds(10 * a, 40, 97, 64);
  STCClearButton->SetBounds(10 * a, home.Top() + 2 * home.Height(), 97, 80);
  auto& first = *STCButton1;
  auto& startStop = *STCStartStop;
  startStop.SetBounds(10 * a - 24, first.Top() + first.Height() + 20, 145, 64);
  auto& clock = *STCClock;
  clock.SetBounds(10 * a - 24, startStop.Top() + startStop.Height() + 20, 145, 67);
  STCClockLabel->SetBounds(10 * a - 24, clock.Top() + clock.Height(), 145, 20);
  auto& events = *GridSTCPanel;
  events.SetBounds(12 * a, first.Top(), events.Width(), first.Height());
}

// --- entry ------------------------------------------------------------------------------------

int TMainForm::ElementRows() {
  return GridDetailedScores->RowCount();
}

// For example, if the rows shrink from 8 to 5 with the cursor at 7, it moves to 4; with no rows it
// goes to 0.
void TMainForm::KeepCursorInRange() {
  // An element list that shrank must not leave the entries going to rows nobody can see.
  if (!ImpressionJudging() && ScoreCursor >= ElementRows())
    ScoreCursor = std::max(0, ElementRows() - 1);
}

// NextField gets the impression fields as 1 to 3 and the element rows as 0 to the row count; the
// view is redrawn so the moved cursor shows.
void TMainForm::AdvanceCursor() {
  if (ImpressionJudging()) {
    ScoreCursor = NextField(ScoreCursor, 1, 3);
    ColourImpressionEdits();
  } else {
    ScoreCursor = NextField(ScoreCursor, 0, ElementRows());
    GridDetailedScores->Invalidate();
  }
}

// KeyClear empties the entry under the cursor, and every other key goes through ScoreAfterKey; any
// key that is not a digit 0-9 then advances the cursor. Other pages route keys to the time entry
// or the single score edit.
void TMainForm::KeypadEntry(int value) {
  if (Page() == DetailedPage) {
    KeepCursorInRange();
    if (ImpressionJudging()) {
      // Clamped so a cursor left at 0 by element mode still picks the first edit.
      TMVWEdit& edit = *ImpressionEdits[std::clamp(ScoreCursor, 1, 3) - 1];
      const std::string text =
          value == KeyClear ? std::string() : ScoreAfterKey(edit.GetText(), value);
      // The impression edits hold four characters: 10 shows and goes out as "10.0".
      edit.SetText(Copy(text, 1, 4));
    } else {
      auto& grid = *GridDetailedScores;
      grid.SetCells(1, ScoreCursor,
                    value == KeyClear ? std::string()
                                      : ScoreAfterKey(grid.Cells(1, ScoreCursor), value));
      grid.Invalidate();
    }
    if (value != KeyClear && !(value >= 0 && value <= 9))
      AdvanceCursor();
    return;
  }
  ResetSendButtons("Send / Enter");
  if (Page() == TimersPage) {
    // A time has no fraction: those keys only reset the send buttons.
    if (value == KeyClear || (value >= 0 && value <= KeyTen))
      TimeEntry(value, value == KeyTen ? "10" : IntToStr(value));
    return;
  }
  auto& score = *ScoreEdit;
  score.SetCaption(SingleScoreAfterKey(score.Caption(), value));
}

// Handles the final-score keypad. Keys are ignored on the detailed page; elsewhere they reset the
// time send button and hide any confirmation, and only the timers page uses the value.
void TMainForm::TimeKeypadEntry(int value) {
  if (Page() == DetailedPage)
    return;
  ResetSendButton(*ButtonSendTime, "Send / Enter");
  HideConfirmation();
  if (Page() == TimersPage)
    TimeEntry(value, IntToStr(value));
}

// field must be 1-3, because it indexes ImpressionEdits unchecked. The text is cut to four
// characters like a typed score, so "10.00" shows as "10.0".
void TMainForm::SetImpressionScore(int field, const std::string& text) {
  ImpressionEdits[field - 1]->SetText(Copy(text, 1, 4));
}

void TMainForm::DETSCOREClick(TObject* Sender) {
  KeypadEntry(static_cast<int>(dynamic_cast<TComponent&>(*Sender).Tag()));
}

void TMainForm::FinalScoreClick(TObject* Sender) {
  TimeKeypadEntry(static_cast<int>(dynamic_cast<TComponent&>(*Sender).Tag()));
}

void TMainForm::DETNextClick(TObject*) {
  KeepCursorInRange();
  AdvanceCursor();
}

void TMainForm::DETPreviousClick(TObject*) {
  KeepCursorInRange();
  if (ImpressionJudging()) {
    ScoreCursor = PreviousField(ScoreCursor, 1, 3);
    ColourImpressionEdits();
  } else {
    ScoreCursor = PreviousField(ScoreCursor, 0, ElementRows());
    GridDetailedScores->Invalidate();
  }
}

void TMainForm::DETJ3AIMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
  // The clicked edit's Tag becomes the cursor, so the edits' Tags must be their field numbers 1-3
  // for ColourImpressionEdits to mark the clicked one.
  ScoreCursor = static_cast<int>(dynamic_cast<TComponent&>(*Sender).Tag());
  ColourImpressionEdits();
}

// --- confirmation and sending ---------------------------------------------------------------

void TMainForm::ButtonSendScoreClick(TObject*) {
  // No confirmation panel lives on these pages: a hidden one left up by a reconnect or the test
  // timer would make Enter send an empty score instead of the times.
  if (Page() == OpeningPage || Page() == TimersPage || Page() == RefereePage)
    return;
  auto& bigScore = *ScoreConfirmScore0;
  bigScore.SetCaption(ScoreEdit->Caption());
  bigScore.SetVisible(Page() == IndividualPage);

  auto& grid = *GridConfirm;
  // The detailed page fills the notebook as every page does; before it was first shown it has
  // not been laid out, and only the notebook has its size.
  auto& pages = *_Notebook;
  // For example, a client height of 700 with 100 of buttons gives h = 600: the grid sits at 150
  // and is 300 high, with rows 149 high. The max keeps rows at least 1 high.
  const int h = pages.ClientHeight() - ScoreConfirmButtons->Height();
  grid.SetBounds(16, h / 4, pages.ClientWidth() - PanelRight->Width() - 48, h / 2);
  grid.SetDefaultRowHeight(std::max(1, h / 4 - 1));
  grid.SetRowCount(2);
  // Stays hidden unless a branch below fills it, so the individual page confirms without a grid.
  grid.Hide();

  auto threeColumns = [&grid](const char* a, const char* b, const char* c) {
    grid.SetColCount(3);
    for (int col = 0; col < 3; ++col)
      grid.SetColWidths(col, grid.Width() / 3 - 1);
    grid.SetCells(0, 0, a);
    grid.SetCells(1, 0, b);
    grid.SetCells(2, 0, c);
    grid.Show();
  };
  // Empty fields are written back as 0.00, so the edits show what is sent.
  if (Page() == DetailedPage && ImpressionJudging()) {
    threeColumns("Choreo and Music", "Performance", "Transitions");
    for (int i = 0; i < 3; ++i) {
      if (ImpressionEdits[i]->GetText().empty())
        SetImpressionScore(i + 1, "0.00");
      grid.SetCells(i, 1, ImpressionEdits[i]->GetText());
    }
  } else if (Page() == DetailedPage) {
    auto& scores = *GridDetailedScores;
    const int rows = scores.RowCount();
    // A routine without elements has no score to confirm.
    if (rows == 0)
      return;
    // One column per element, headed from the detailed grid's column 0; empty scores are also
    // written back there as 0.00.
    grid.SetColCount(rows);
    for (int row = 0; row < rows; ++row) {
      grid.SetColWidths(row, grid.Width() / rows - 1);
      if (scores.Cells(1, row).empty())
        scores.SetCells(1, row, "0.00");
      grid.SetCells(row, 0, scores.Cells(0, row));
      grid.SetCells(row, 1, scores.Cells(1, row));
    }
    grid.Show();
  } else if (Page() == STCPage) {
    TimerRoutine->SetEnabled(false);
    // A total left from a withdrawal would go out beside counts it does not come from.
    ShowSTCCounts();
    threeColumns("Small", "Obvious", "Major");
    for (int i = 0; i < 3; ++i)
      grid.SetCells(i, 1, STCCount(i + 1).Caption());
  } else if (Page() == DATCPage) {
    // Decisions are sent directly, with no confirmation step.
    SendDecisions();
    return;
  }
  ShowConfirmation({ScorePayload(false), ScorePayload(true)});
  if (grid.Visible())
    grid.Invalidate();
}

void TMainForm::StartEntriesAfresh() {
  TConsoleForm::StartEntriesAfresh();
  auto& detailed = *GridDetailedScores;
  for (int row = 0; row < detailed.RowCount(); ++row)
    detailed.SetCells(1, row, "");
  detailed.Invalidate();
  for (TMVWEdit* edit : ImpressionEdits)
    edit->SetText("");
  ScoreCursor = ImpressionJudging() ? 1 : 0;
  ColourImpressionEdits();
  for (int n = 1; n <= 3; ++n)
    STCLabel(n).SetTag(0);
  ShowSTCCounts();
}

void TMainForm::ShowNoAthleteValues() {
  StartDATCRowsAfresh();
  ClearRefereeScores();
  ClearSTCEvents();
}

// Judges' fields each end with DC2. The synchronization payload puts the total first, then the
// counts separated by DC1-DC4. For counts 2, 1 and 0 this gives total DC1 2 DC2 1 DC3 0 DC4 DC4
// DC4 DC4, and the zero version is 0.0 DC1 0 DC2 0 DC3 0 DC4. Other pages give an empty string.
std::string TMainForm::ScorePayload(bool zeros) {
  if (Page() == DetailedPage && ImpressionJudging()) {
    std::string payload;
    for (TMVWEdit* edit : ImpressionEdits)
      payload += (zeros ? std::string("0.00") : edit->GetText()) + DC2;
    return payload;
  }
  if (Page() == DetailedPage) {
    // Reads row 1 of GridConfirm, as ButtonSendScoreClick filled it, not the detailed grid.
    auto& grid = *GridConfirm;
    std::string payload;
    for (int col = 0; col < grid.ColCount(); ++col)
      payload += (zeros ? std::string("0.00") : grid.Cells(col, 1)) + DC2;
    return payload;
  }
  if (Page() == STCPage) {
    auto count = [this, zeros](int n) { return zeros ? std::string("0") : STCCount(n).Caption(); };
    std::string payload = (zeros ? std::string("0.0") : ScoreEdit->Caption()) + DC1 + count(1) +
                          DC2 + count(2) + DC3 + count(3) + DC4;
    // The three fields the server keeps for later use go out only with a score, not its
    // withdrawal.
    if (!zeros)
      payload += std::string(3, DC4);
    return payload;
  }
  return {};
}

void TMainForm::ConfirmationDeclined(bool withdrawn) {
  // Unless the score was withdrawn, the entries stay as typed.
  if (!withdrawn)
    return;
  auto& score = *ScoreEdit;
  if (score.Visible())
    score.SetCaption("0.0");
  if (Page() == DetailedPage && !ImpressionJudging())
    ScoreCursor = 0;
}

// The head judge's panel belongs to the earlier rules; this console never shows it.
void TMainForm::ButtonSendHJClick(TObject*) {}

} // namespace marivo::tessaline
