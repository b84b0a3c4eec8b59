#include "console/common/ConsoleForm.h"
#include "console/common/NoticeForms.h"
#include "console/common/TextFitting.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/RoleCodes.h"
#include "console/common/rules/ScoreEntry.h"
#include "platform/net/TcpClient.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <array>
#include <utility>

namespace marivo {

namespace {

constexpr TColor SendSilver = 0xC0C0C0;
constexpr TColor Waiting = 0x0000FF;

struct TScoreKey {
  WORD Key;
  int Value;
};

// The keyboard's named score keys besides the digits, as the keypad values they stand for.
constexpr TScoreKey ScoreKeys[] = {
    {VK_ESCAPE, KeyClear},     {'X', KeyTen},
    {VK_DIVIDE, KeyPoint00},   {VK_MULTIPLY, KeyPoint25},
    {VK_SUBTRACT, KeyPoint50}, {VK_ADD, KeyPoint75},
};

// The keypad value a keyboard key stands for: Esc clears, the digits of both rows, X for ten and
// the fractions the console scores in; none for any other key.
std::optional<int> ScoreKeyValue(WORD key, TFractionKeys fractions) {
  if (key >= '0' && key <= '9')
    return key - '0';
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
    return key - VK_NUMPAD0;
  for (const TScoreKey& scoreKey : ScoreKeys) {
    if (scoreKey.Key == key &&
        (fractions == TFractionKeys::Quarters || !IsFractionKey(scoreKey.Value)))
      return scoreKey.Value;
  }
  return std::nullopt;
}

// The keys of the keypads and of the pages: held down, each acts once.
bool IsKeypadKey(WORD key) {
  switch (key) {
  case VK_RETURN:
  case VK_ESCAPE:
  case VK_F9:
  case VK_HOME:
  case VK_PRIOR:
  case VK_NEXT:
  case VK_DECIMAL:
    return true;
  default:
    return ScoreKeyValue(key, TFractionKeys::Quarters).has_value();
  }
}

} // namespace

int TConsoleForm::Page() const {
  return _Notebook->PageIndex();
}

std::optional<int> TConsoleForm::FollowEventDiscipline(const std::string& disciplineCode) {
  const std::optional<int> discipline = FindDisciplineIndex(disciplineCode);
  if (discipline) {
    auto& selection = *DisciplineSelection;
    if (selection.ItemIndex() != *discipline) {
      CloseUnsentConfirmation();
      // Assigning the index is silent, so the discipline change is run here.
      selection.SetItemIndex(*discipline);
      DisciplineSelectionChange(&selection, *discipline);
    }
  }
  return discipline;
}

void TConsoleForm::MoveTo(TControl& control, TWinControl& parent) {
  control.SetParent(&parent);
  control.BringToFront();
}

// The scoring panels follow the page a judge scores on.
void TConsoleForm::ShowScoringPage(int page, TPanel& panel) {
  if (Page() == page)
    return;
  _Notebook->SetPageIndex(page);
  PanelRight->SetParent(&panel);
  ScoreConfirmMain->SetParent(&panel);
}

void TConsoleForm::ArrangePage() {
  // Called from resizes while the form is still being read: nothing to arrange yet.
  if (ComponentState() & csLoading || !_Notebook)
    return;
  auto widen = [this](int width) {
    if (Width() < width)
      SetWidth(width);
  };
  auto& right = *PanelRight;
  switch (Page()) {
  case DetailedPage: {
    if (Height() < 643)
      SetHeight(643);
    auto& keypad = *PanelKeypadDetailed;
    const int w = keypad.Width() + right.Width() + PanelElements->Width();
    widen(w);
    ArrangeDetailedPanels((PanelDET->Width() - w) / 2 + keypad.Width());
    break;
  }
  case IndividualPage: {
    auto& keypad = *PanelKeypad;
    const int w = keypad.Width() + right.Width();
    widen(w);
    keypad.SetLeft((PanelIND->Width() - w) / 2);
    break;
  }
  case TimersPage: {
    auto& keypad = *PanelTimerKeypad;
    const int w = keypad.Width() + PanelTimerNavigation->Width() + PanelTimerRight->Width();
    widen(w);
    keypad.SetLeft((PanelTime->Width() - w) / 2);
    break;
  }
  case RefereePage:
    // The referee's page is made for one screen size; SetBounds keeps it from resizing itself.
    SetBounds(0, 0, 1366, 768);
    break;
  default:
    ArrangeFurtherPage(Page());
    break;
  }
  auto& logo = *ZELLogo;
  auto& main = *PanelMain;
  logo.SetLeft((main.Width() - logo.Width()) / 2);
  logo.SetTop((main.Height() - logo.Height()) / 2);
  ArrangeConfirmButtons();

  auto& title = *LabelScoreTitle;
  auto& score = *ScoreEdit;
  auto& send = *ButtonSendScore;
  auto& board = *PanelScoreboard;
  const int g = (right.Height() - title.Height() - score.Height() - JudgeNum->Height() -
                 LabelJudge->Height() - send.Height() - board.Height()) /
                3;
  send.SetTop(score.Top() + score.Height() + g);
  board.SetTop(send.Top() + send.Height() + g);
}

void TConsoleForm::ArrangeDetailedPanels(int left) {
  PanelElements->SetLeft(left);
}

void TConsoleForm::ArrangeConfirmButtons() {
  const int w = ScoreConfirmMain->Width();
  auto& decline = *ScoreConfirmDecline;
  decline.SetBounds(w / 5, decline.Top(), w / 4, decline.Height());
  auto& accept = *ScoreConfirmAccept;
  accept.SetBounds(3 * (w / 5), accept.Top(), w / 4, accept.Height());
}

void TConsoleForm::FormResize(TObject*) {
  ArrangePage();
}

void TConsoleForm::_NotebookPageChanged(TObject*) {
  // The second tap of a double tap on Home would otherwise pick the role now under the finger.
  if (Page() == OpeningPage && Application)
    Application->EndTapGesture();
  ArrangePage();
}

void TConsoleForm::TestTimerTimer(TObject*) {
  if (Page() != OpeningPage && client->Connected())
    ButtonSendScore->Click();
}

// --- entry ------------------------------------------------------------------------------------

void TConsoleForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // The keyboard's repeats of a key held down would score, send or accept again; what is typed
  // into an edit repeats there as in any edit.
  if ((Shift & ssRepeat) && IsKeypadKey(Key) && (Key == VK_F9 || Page() != OpeningPage) &&
      !TypedIntoEdit(Key)) {
    Key = 0;
    return;
  }
  if (Key == VK_F5) {
    PanelDetails->SetVisible(!PanelDetails->Visible());
    Key = 0;
    return;
  }
  if (Key == VK_F9) {
    Key = 0;
    F9Pressed();
    return;
  }
  // The score table covers the page: Enter and Esc put it away and act on nothing the official
  // cannot see. The score keys still reach the page beneath.
  if ((Key == VK_RETURN || Key == VK_ESCAPE) && ScoresForm && ScoresForm->Visible()) {
    ScoresForm->Hide();
    Key = 0;
    return;
  }
  const int page = Page();
  // On the Opening page keys go to its buttons as on any window.
  if (page == OpeningPage)
    return;

  auto& confirm = *ScoreConfirmMain;
  bool acted = true;
  if (Key == VK_RETURN) {
    if (confirm.Visible())
      ScoreConfirmAccept->Click();
    else if (page == TimersPage)
      ButtonSendTime->Click();
    else if (page != RefereePage)
      ButtonSendScore->Click();
    else if (Traits_.EnterSendsRefereePage)
      ButtonSendHJ->Click();
    else
      acted = false;
  } else if (page == Traits_.OwnKeysPage) {
    acted = OwnPageKey(Key, Shift);
  } else if (Key == VK_ESCAPE && confirm.Visible()) {
    ScoreConfirmDecline->Click();
  } else if ((page == TimersPage || page == RefereePage) && (Key == VK_NEXT || Key == VK_PRIOR)) {
    MoveTimeSelection(Key == VK_NEXT ? 0 : -1);
  } else if (const std::optional<int> value = ScoreKeyValue(Key, Traits_.Fractions);
             value && !confirm.Visible()) {
    KeypadEntry(*value);
  } else {
    acted = false;
  }
  if (acted)
    Key = 0;
}

void TConsoleForm::ResetSendButton(TMVWSpeedButton& button, const std::string& caption) {
  button.SetCaption(caption);
  button.SetColor(SendSilver);
  // What the button would send now is not what it sent: a late receipt must not thank for it.
  ShownEntries_.erase(&button == ButtonSendTime ? TEntryKind::Times
                      : &button == ButtonSendHJ ? TEntryKind::Penalties
                                                : TEntryKind::DoneSheet);
}

void TConsoleForm::ResetSendButtons(const std::string& caption) {
  for (TMVWSpeedButton* button : {ButtonSendTime, ButtonSendHJ})
    ResetSendButton(*button, caption);
  HideConfirmation();
}

void TConsoleForm::ShowAthletes(const std::string&, const std::string& payload) {
  const TAthletes athletes = ParseAthletes(payload);
  // The same athlete again, as servers re-announce it, leaves the send buttons and a
  // confirmation (a score offered again after a reconnect among them) as the official sees them;
  // another athlete's entries start with none sent. So does the same team in another routine: its
  // last score is not this routine's to accept or withdraw.
  const bool confirmationOfThisRoutine =
      !Confirming_ || (ConfirmedFor_.Event == LabelEvent->Caption() &&
                       ConfirmedFor_.Discipline == CurrentDisciplineCode);
  if (!ShownAthlete_ || !SameAthletes(*ShownAthlete_, athletes) || !confirmationOfThisRoutine) {
    ResetSendButtons(std::string(Traits_.SendCaption));
    ShownEntries_.clear();
  }
  TCanvas& measuring = TestImage->Picture().Bitmap().Canvas();
  LabelStart->SetCaption(athletes.StartOrder);
  FitLabelText(*LabelClub, athletes.Club, 22, measuring);
  FitLabelText(*LabelAthlete, athletes.Athletes, 22, measuring);
  FollowAthlete(athletes);
  AthletesShown(athletes);
  if (AwaitingAthlete_)
    SendWhatWaited();
}

void TConsoleForm::FollowAthlete(const TAthletes& athletes) {
  if (ShownAthlete_ && !SameAthletes(*ShownAthlete_, athletes)) {
    StartEntriesAfresh();
    ShowNoAthleteValues();
  }
  ShownAthlete_ = athletes;
}

bool TConsoleForm::SameRolePage(int page) {
  const std::pair<int, int> rolePage{ClientChoice->ItemIndex(), page};
  return std::exchange(RolePage_, rolePage) == rolePage;
}

void TConsoleForm::StartEntriesAfresh() {
  ShowTimes({"0:00.0", "0:00.0", "0:00.0"});
  SelectWalkOnTime();
  ShowPenalties({"0.0", "0.0"});
  ScoreEdit->SetCaption("0.0");
}

void TConsoleForm::ShowConfirmation(TConfirmedScore score) {
  Confirmed_ = std::move(score);
  ConfirmedFor_ = EntryFor();
  Confirming_ = true;
  ShownEntries_.erase(TEntryKind::Score);
  auto& confirm = *ScoreConfirmMain;
  confirm.Show();
  confirm.BringToFront();
  ArrangeConfirmButtons();
  PanelKeypad->Hide();
  ButtonSendScore->SetEnabled(false);
  // A receipt of the last score must not title the one now waiting for Accept.
  ScoreConfirmTitle->SetCaption("Score Confirmation");
  confirm.SetColor(Waiting);
}

void TConsoleForm::HideConfirmation() {
  Confirming_ = false;
  ShownEntries_.erase(TEntryKind::Score);
  ScoreConfirmTitle->SetCaption("Score Confirmation");
  ScoreConfirmMain->Hide();
  PanelKeypad->Show();
  ButtonSendScore->SetEnabled(true);
}

void TConsoleForm::CloseUnsentConfirmation() {
  if (Confirming_ && !ShownEntry(TEntryKind::Score))
    HideConfirmation();
}

// The panel is green exactly while the score it shows is received: a second Accept since changes
// nothing of that, and Cancel withdraws it.
void TConsoleForm::ScoreConfirmDeclineClick(TObject*) {
  const TOutboxEntry* shown = ShownEntry(TEntryKind::Score);
  const bool received = shown && shown->State == TEntryState::Received;
  HideConfirmation();
  ConfirmationDeclined(received);
  if (received)
    Post(TEntryKind::Withdrawal, "SD", Confirmed_.Withdrawal);
}

std::optional<TEntryKind> TConsoleForm::TakeReceipt(const std::string& payload) {
  if (ParseReceiptAddressee(payload) != OwnRoleCode)
    return std::nullopt;
  const TOutboxEntry* received = Outbox_.MarkReceived();
  // Only the entry the page shows as sent thanks the official: not one changed since, nor one of
  // another athlete, nor a decision sheet still in the works.
  if (!received || ShownEntry(received->Kind) != received)
    return std::nullopt;
  const auto thank = [](TMVWSpeedButton& button, TColor colour) {
    button.SetCaption("Thank You");
    button.SetColor(colour);
  };
  switch (received->Kind) {
  case TEntryKind::Score:
    ScoreConfirmTitle->SetCaption("Received - Thank You");
    ScoreConfirmMain->SetColor(clGreen);
    break;
  case TEntryKind::Times:
    thank(*ButtonSendTime, clGreen);
    break;
  case TEntryKind::Penalties:
    thank(*ButtonSendHJ, clGreen);
    break;
  case TEntryKind::DoneSheet:
    thank(*ButtonSendScore, clLime);
    break;
  default:
    return std::nullopt;
  }
  return received->Kind;
}

TMVWSimpleLabel& TConsoleForm::SelectedTimeField() {
  const std::array<TMVWSimpleLabel*, 3> fields = {WalkOnTime, DeckTime, RoutineTime};
  return *fields[static_cast<std::size_t>(std::clamp(static_cast<int>(Arrow->Tag()), 1, 3) - 1)];
}

void TConsoleForm::TimeEntry(int value, const std::string& digits) {
  TMVWSimpleLabel& field = SelectedTimeField();
  if (value == KeyClear || Trim(field.Caption()).empty())
    field.SetCaption("0:00.0");
  else
    field.SetCaption(TimeAfterDigits(field.Caption(), digits));
}

void TConsoleForm::MoveTimeSelection(int step) {
  const bool referee = Page() == RefereePage;
  TMVWLImage& arrow = referee ? *HJArrow : *Arrow;
  int tag = static_cast<int>(arrow.Tag());
  if (step > 0) {
    tag = step;
  } else if (referee) {
    tag = tag == 4 ? 5 : tag == 5 ? 4 : tag;
  } else if (Page() == TimersPage && tag >= 1 && tag <= 3) {
    tag = step == 0 ? tag % 3 + 1 : (tag + 1) % 3 + 1;
  }
  PlaceArrow(arrow, tag);
}

void TConsoleForm::SelectWalkOnTime() {
  PlaceArrow(*Arrow, 1);
}

void TConsoleForm::ShowTimes(const std::vector<std::string>& times) {
  WalkOnTime->SetCaption(times[0]);
  DeckTime->SetCaption(times[1]);
  RoutineTime->SetCaption(times[2]);
}

void TConsoleForm::ShowPenalties(const std::vector<std::string>& penalties) {
  TimePenalty->SetCaption(penalties[0]);
  TechnicalPenalty->SetCaption(penalties[1]);
}

void TConsoleForm::ShowRelayedTimesOrPenalties(std::optional<TRoleKind> sender,
                                               const std::vector<std::string>& items) {
  if (sender == TRoleKind::TimeKeeper)
    ShowTimes(items);
  else if (sender == TRoleKind::Referee)
    ShowPenalties(items);
}

void TConsoleForm::PlaceArrow(TMVWLImage& arrow, int tag) {
  arrow.SetTag(tag);
  static const int tops[] = {16, 144, 288, 48, 184};
  if (tag >= 1 && tag <= 5)
    arrow.SetTop(tops[tag - 1]);
}

void TConsoleForm::ActiveEditLabelClick(TObject* Sender) {
  MoveTimeSelection(static_cast<int>(dynamic_cast<TComponent&>(*Sender).Tag()));
}

// --- sending ----------------------------------------------------------------------------------

void TConsoleForm::ButtonSendTimeClick(TObject*) {
  Post(TEntryKind::Times, "SD",
       WalkOnTime->Caption() + DC1 + DeckTime->Caption() + DC2 + RoutineTime->Caption() + DC3);
}

// A second Accept sends the same score again; it stays the one entry the panel shows.
void TConsoleForm::ScoreConfirmAcceptClick(TObject*) {
  if (!Confirming_)
    return;
  if (const TOutboxEntry* shown = ShownEntry(TEntryKind::Score))
    Deliver(shown->Id);
  else
    Post(TEntryKind::Score, "SD", Confirmed_.Payload);
}

void TConsoleForm::ButtonNextClick(TObject*) {
  Post(TEntryKind::Move, "MV", std::string("+1") + DC1);
}

void TConsoleForm::ButtonPrevClick(TObject*) {
  Post(TEntryKind::Move, "MV", std::string("-1") + DC1);
}

} // namespace marivo
