/*
 * Sets up this discipline's main console on top of the shared console form. It supplies the traits
 * and role tables handed to the base, the headings of its grids, the role captions set when the
 * discipline changes, and the keys of its own STC page. FormCreate, FormShow and FormCloseQuery
 * each do their own steps around the base's handler of the same name. Register binds fields and
 * handlers to their names once, after the base form's own registration.
 */
#include "console/tessaline/MainForm.h"

#include "console/common/protocol/RoleCodes.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <windows.h>

namespace marivo::tessaline {

TMainForm* MainForm = nullptr;

namespace {

// The role captions for either discipline, as the server's event relabels them; the time
// keeper's, the referees' and the technical controller's stay.
std::optional<std::string> RelabelledRoleCaption(int index) {
  // Captions come from the kind and the number within that kind: an impression judge second of its
  // kind becomes "Judge 2", a carriage return, then "(Impression)".
  const std::optional<TRoleKind> kind = RoleKind(index);
  const std::string n = std::to_string(NumberInKind(index));
  if (kind == TRoleKind::ElementJudge)
    return "Judge " + n + " (Elements)";
  if (kind == TRoleKind::ImpressionJudge)
    return "Judge " + n + "\r(Impression)";
  if (kind == TRoleKind::SynchronizationController)
    return "STC " + n;
  if (kind == TRoleKind::DifficultyController)
    return "DATC " + n + " (Impression)";
  return std::nullopt;
}

// Only the fields named here are set; every other trait keeps its default.
constexpr TConsoleTraits Traits = {.Version = "3.0.4",
                                   .PercentSign = "%",
                                   .Fractions = TFractionKeys::Quarters,
                                   .OwnKeysPage = STCPage,
                                   .EnterSendsRefereePage = false,
                                   .SendCaption = "Send / Enter"};

} // namespace

TMainForm::TMainForm(TComponent* owner) : TConsoleForm(owner, Traits, LookupRoleCodes, RoleKinds) {}

void TMainForm::FormCreate(TObject* Sender) {
  TConsoleForm::FormCreate(Sender);
  // The STC log sits in the base folder as STCLog.txt, and the checkbox that enables it shows that
  // full path as its hint.
  STCLogFileName = IncludeTrailingPathDelimiter(BaseFolder) + "STCLog.txt";
  EnableSTCLog->SetHint(STCLogFileName);

  ScoreCursor = 1;
  DATCMouseCol = 0;
  DATCMouseRow = 0;

  auto& connections = *GridConnections;
  const char* headings[] = {"Function", "Name", "IP", "Status"};
  // Row 0 carries the headings, rows 1 to 15 name the judges and rows 16 to 19 the four other
  // connections, so the grid needs at least 20 rows and 4 columns.
  for (int col = 0; col < 4; ++col)
    connections.SetCells(col, 0, headings[col]);
  const char* lastLabels[] = {"Timer", "Referee", "Referee 2", "ZEL VARO"};
  for (int row = 1; row <= 15; ++row)
    connections.SetCells(0, row, "Judge " + std::to_string(row));
  for (int row = 16; row <= 19; ++row)
    connections.SetCells(0, row, lastLabels[row - 16]);

  auto& stc = *GridSTC;
  const char* stcHeadings[] = {"Res", "Time", "STC", "Ded"};
  // Column 0 gets a width of 0 while its "Res" heading is still set.
  const int stcWidths[] = {0, 80, 40, 80};
  for (int col = 0; col < 4; ++col) {
    stc.SetCells(col, 0, stcHeadings[col]);
    stc.SetColWidths(col, stcWidths[col]);
  }

  ImpressionEdits = {DETJ1AI, DETJ2AI, DETJ3AI};
}

void TMainForm::FormShow(TObject* Sender) {
  // Reset before the base's FormShow, so anything the base does on show sees an offset of 0.
  ClockOffset = 0;
  TConsoleForm::FormShow(Sender);
}

void TMainForm::DisciplineSelectionChange(TObject*, int) {
  // The discipline choice is read before the captions change.
  ReadDisciplineChoice();
  auto& roles = *ClientChoice;
  // BeginUpdate and EndUpdate bracket the changes so the list updates once rather than per
  // caption.
  roles.Items().BeginUpdate();
  for (int index = 0; index < roles.Items().Count(); ++index) {
    if (const std::optional<std::string> caption = RelabelledRoleCaption(index))
      roles.Items().SetStrings(index, *caption);
  }
  roles.Items().EndUpdate();
}

void TMainForm::ShowBatteryLevel(int imageIndex) {
  PowerLevel->SetListIndex(imageIndex);
}

namespace {

// On the STC page the digits count errors: which of the three buttons a digit presses.
int STCButtonOf(WORD key) {
  // Top-row and number-pad digits count alike: 1, 4 and 7 press button 1; 2, 5 and 8 button 2; 3,
  // 6 and 9 button 3. Numpad 8 gives (8 - 1) % 3 + 1 = 2, while zero and any other key give 0,
  // meaning no button.
  int digit = -1;
  // '1' to '9' are also the virtual-key codes of the top-row digits.
  if (key >= '1' && key <= '9')
    digit = key - '0';
  else if (key >= VK_NUMPAD1 && key <= VK_NUMPAD9)
    digit = key - VK_NUMPAD0;
  return digit < 0 ? 0 : (digit - 1) % 3 + 1;
}

} // namespace

// F9 on the Opening page closes the console; elsewhere it is Home.
void TMainForm::F9Pressed() {
  if (Page() == OpeningPage) {
    ButtonExit->Click();
    return;
  }
  // Away from the Opening page, the thank-you confirmation timer is turned off before Home is
  // clicked.
  ThankYouConfirmationTimer->SetEnabled(false);
  ButtonHomeClick(this);
}

// On the STC page the digits count errors, the decimal key starts and stops the clock, and Esc
// starts the count again. Esc on a confirmation is its "Cancel / Change", as its caption says: the
// counts stay for the official to change.
bool TMainForm::OwnPageKey(WORD key, TShiftState) {
  // The confirmation is tested first, so Esc while it is shown never clears the counts.
  if (key == VK_ESCAPE && ScoreConfirmMain->Visible()) {
    ScoreConfirmDecline->Click();
  } else if (key == VK_ESCAPE) {
    STCClearButton->Click();
  } else if (const int button = STCButtonOf(key)) {
    STCButton(button).Click();
  } else if (key == VK_DECIMAL) {
    STCStartStop->Click();
  } else {
    // False lets the caller handle the key; the shift state is not looked at.
    return false;
  }
  return true;
}

void TMainForm::FormCloseQuery(TObject* Sender, bool& CanClose) {
  // The routine timer is stopped before the base decides, and stays stopped even if CanClose comes
  // back false.
  TimerRoutine->SetEnabled(false);
  TConsoleForm::FormCloseQuery(Sender, CanClose);
}

void TMainForm::Register() {
  static const bool registered = [] {
    // The base form's classes are registered first, as this one names TConsoleForm as its parent.
    TConsoleForm::Register();
    // Each string binds the field or handler beside it to that name.
    RegisterComponentClass<TMainForm, TConsoleForm>("TMainForm")
        .Field("PowerLevel", &TMainForm::PowerLevel)
        .Field("LabelDETMessage", &TMainForm::LabelDETMessage)
        .Field("GridDetailedScores", &TMainForm::GridDetailedScores)
        .Field("PanelAI", &TMainForm::PanelAI)
        .Field("DETJ1AI", &TMainForm::DETJ1AI)
        .Field("DETJ2AI", &TMainForm::DETJ2AI)
        .Field("DETJ3AI", &TMainForm::DETJ3AI)
        .Field("GridPreviousScores", &TMainForm::GridPreviousScores)
        .Field("GridConfirm", &TMainForm::GridConfirm)
        .Field("HJDETScorePanel", &TMainForm::HJDETScorePanel)
        .Field("GridReferee", &TMainForm::GridReferee)
        .Field("PanelSTC", &TMainForm::PanelSTC)
        .Field("STCButton1", &TMainForm::STCButton1)
        .Field("STCSubtract1", &TMainForm::STCSubtract1)
        .Field("STCCount1", &TMainForm::STCCount1)
        .Field("STCLabel1", &TMainForm::STCLabel1)
        .Field("STCButton2", &TMainForm::STCButton2)
        .Field("STCSubtract2", &TMainForm::STCSubtract2)
        .Field("STCCount2", &TMainForm::STCCount2)
        .Field("STCLabel2", &TMainForm::STCLabel2)
        .Field("STCButton3", &TMainForm::STCButton3)
        .Field("STCSubtract3", &TMainForm::STCSubtract3)
        .Field("STCCount3", &TMainForm::STCCount3)
        .Field("STCLabel3", &TMainForm::STCLabel3)
        .Field("ButtonHome5", &TMainForm::ButtonHome5)
        .Field("STCClearButton", &TMainForm::STCClearButton)
        .Field("STCStartStop", &TMainForm::STCStartStop)
        .Field("STCClock", &TMainForm::STCClock)
        .Field("STCClockLabel", &TMainForm::STCClockLabel)
        .Field("STCLog", &TMainForm::STCLog)
        .Field("GridSTCPanel", &TMainForm::GridSTCPanel)
        .Field("GridSTC", &TMainForm::GridSTC)
        .Field("EnableSTCLog", &TMainForm::EnableSTCLog)
        .Field("PanelDATC", &TMainForm::PanelDATC)
        .Field("LabelDATCTitle", &TMainForm::LabelDATCTitle)
        .Field("GridDATC", &TMainForm::GridDATC)
        .Field("JudgeGrid", &TMainForm::JudgeGrid)
        .Field("ThankYouConfirmationTimer", &TMainForm::ThankYouConfirmationTimer)
        .Field("TimerClick", &TMainForm::TimerClick)
        .Field("TimerRoutine", &TMainForm::TimerRoutine)
        .Handler("FormCreate", &TMainForm::FormCreate)
        .Handler("FormShow", &TMainForm::FormShow)
        .Handler("FormCloseQuery", &TMainForm::FormCloseQuery)
        .Handler("DisciplineSelectionChange", &TMainForm::DisciplineSelectionChange)
        .Handler("DETSCOREClick", &TMainForm::DETSCOREClick)
        .Handler("FinalScoreClick", &TMainForm::FinalScoreClick)
        .Handler("DETPreviousClick", &TMainForm::DETPreviousClick)
        .Handler("DETNextClick", &TMainForm::DETNextClick)
        .Handler("DETJ3AIMouseDown", &TMainForm::DETJ3AIMouseDown)
        .Handler("ButtonSendScoreClick", &TMainForm::ButtonSendScoreClick)
        .Handler("ButtonSendHJClick", &TMainForm::ButtonSendHJClick)
        .Handler("GridDetailedScoresDrawCell", &TMainForm::GridDetailedScoresDrawCell)
        .Handler("GridDetailedScoresSelectCell", &TMainForm::GridDetailedScoresSelectCell)
        .Handler("GridConfirmDrawCell", &TMainForm::GridConfirmDrawCell)
        .Handler("GridPreviousScoresDrawCell", &TMainForm::GridPreviousScoresDrawCell)
        .Handler("GridRefereeDrawCell", &TMainForm::GridRefereeDrawCell)
        .Handler("GridRefereeSelectCell", &TMainForm::GridRefereeSelectCell)
        .Handler("GridDATCDrawCell", &TMainForm::GridDATCDrawCell)
        .Handler("GridDATCSelectCell", &TMainForm::GridDATCSelectCell)
        .Handler("GridDATCMouseDown", &TMainForm::GridDATCMouseDown)
        .Handler("GridDATCDblClick", &TMainForm::GridDATCDblClick)
        .Handler("STCButton1Click", &TMainForm::STCButton1Click)
        .Handler("TimerClickTimer", &TMainForm::TimerClickTimer)
        .Handler("STCSubtract1Click", &TMainForm::STCSubtract1Click)
        .Handler("STCClearButtonClick", &TMainForm::STCClearButtonClick)
        .Handler("STCStartStopClick", &TMainForm::STCStartStopClick)
        .Handler("TimerRoutineTimer", &TMainForm::TimerRoutineTimer)
        .Handler("GridSTCDrawCell", &TMainForm::GridSTCDrawCell);
    return true;
  }();
  (void)registered;
}

} // namespace marivo::tessaline
