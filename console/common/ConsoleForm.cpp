/*
 * Provides the form behind each console: start-up, role and address choice, saved settings,
 * reading the server's frames and registration by name. Start-up runs in stages: FormCreate
 * records the working folder and version, FormShow restores the settings and starts Timer1, and
 * Timer1Timer reads the role, looks up the console's own address, fills the server list and shows
 * the Opening page. Each incoming frame goes through DispatchFrame, which answers CC, CD, TP and
 * CE itself and hands every other code to HandleServerMessage, whose unknown codes go on to
 * HandleOwnServerCode. Closing asks first, then SaveSettings writes the window and choices and
 * disconnects.
 */
#include "console/common/ConsoleForm.h"

#include "console/common/NoticeForms.h"
#include "console/common/ServerAddresses.h"
#include "console/common/Settings.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/RoleCodes.h"
#include "console/common/protocol/ServerMessages.h"
#include "console/common/rules/BatteryMeter.h"
#include "console/common/rules/TextPadding.h"
#include "platform/net/IpHelper.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "widgets/controls/MVWControls.h"

#include <windows.h>

#include <optional>

namespace marivo {

namespace {

constexpr const char* ExitQuestion = "Press OK to confirm you want to exit this program.";

// Returns an empty string for any index outside the list, such as -1 when nothing is selected.
std::string ItemAt(const TStrings& items, int index) {
  return index >= 0 && index < items.Count() ? items.Strings(index) : std::string();
}

// Like ItemAt but over a fixed table: index -1 or index >= size gives an empty string rather than
// a read past the end.
std::string TableEntry(std::span<const std::string_view> table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? std::string(table[index])
                                                              : std::string();
}

// The list's own search ignores case; a role code that left is removed only where it is equal.
void RemoveConnectedClient(TListBox& clients, const std::string& roleCode) {
  // Only the first equal entry is deleted; a duplicate of the same code stays in the list.
  for (int i = 0; i < clients.Items().Count(); ++i) {
    if (clients.Items().Strings(i) == roleCode) {
      clients.Items().Delete(i);
      return;
    }
  }
}

} // namespace

// The spans are views, so the role code and role kind tables must outlive the form.
TConsoleForm::TConsoleForm(TComponent* owner, const TConsoleTraits& traits,
                           std::span<const std::string_view> roleCodes,
                           std::span<const TRoleKind> roleKinds)
    : TForm(owner), Traits_(traits), RoleCodes_(roleCodes), RoleKinds_(roleKinds) {}

// Relies on BaseFolder, which FormCreate sets from the working directory.
std::string TConsoleForm::SettingsFileName() const {
  return BaseFolder + "\\Settings.ini";
}

std::string TConsoleForm::RoleCodeOf(int index) const {
  return TableEntry(RoleCodes_, index);
}

// The kind comes from RoleKind over the selected index; callers must check the optional before
// use.
std::optional<TRoleKind> TConsoleForm::OwnRoleKind() const {
  return RoleKind(ClientChoice->ItemIndex(), RoleKinds_);
}

// One-based: item index 0 gives number 1, and no selection (-1) gives 0.
int TConsoleForm::OwnNumber() const {
  return ClientChoice->ItemIndex() + 1;
}

int TConsoleForm::OwnNumberInKind() const {
  return NumberInKind(ClientChoice->ItemIndex(), RoleKinds_);
}

// With no role selected, both the caption and the code come back empty through ItemAt and
// TableEntry.
void TConsoleForm::ReadRoleChoice() {
  auto& roles = *ClientChoice;
  RoleCaption = ItemAt(roles.Items(), roles.ItemIndex());
  OwnRoleCode = RoleCodeOf(roles.ItemIndex());
}

// Re-reads the role code alongside the discipline, but leaves RoleCaption as it was.
void TConsoleForm::ReadDisciplineChoice() {
  CurrentDisciplineCode = TableEntry(DisciplineCodes, DisciplineSelection->ItemIndex());
  OwnRoleCode = RoleCodeOf(ClientChoice->ItemIndex());
}

// Indexes at or past the bar's panel count are ignored, so a bar with fewer panels still works.
void TConsoleForm::SetStatusText(int index, const std::string& text) {
  auto& bar = *StatusBar1;
  if (index < bar.Panels().Count())
    bar.Panels().Items(index)->SetText(text);
}

// A start past the end gives an empty string, and substr shortens the count: from 6 with count 4
// on an 8-character header gives 2 characters.
std::string TConsoleForm::HeaderPart(const std::string& header, std::size_t from,
                                     std::size_t count) {
  return from < header.size() ? header.substr(from, count) : std::string();
}

void TConsoleForm::RestoreSettings() {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const TConsoleSettings settings =
      LoadConsoleSettings(SettingsFileName(), screenWidth, GetSystemMetrics(SM_CYSCREEN));
  SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
  LastIP = settings.LastIP;
  // A role index that names no role would leave every frame without a sender.
  LastRoleIndex = settings.Who >= 0 && settings.Who < RoleCount() ? settings.Who : 0;
  // The group clamps the index and stays silent: the second stage sets the role state.
  ClientChoice->SetItemIndex(LastRoleIndex);
  // A console saved off the right edge is pulled back so that its right edge meets the screen's:
  // screen 1920, width 420 gives left 1500.
  if (screenWidth <= Left())
    SetLeft(screenWidth - Width());
}

void TConsoleForm::FormCreate(TObject*) {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  BaseFolder = folder;
  SetStatusText(0, "   Version " + std::string(Traits_.Version));
  RetryCount = 0;
  // Starts from the first role until RestoreSettings puts back the saved one.
  ClientChoice->SetItemIndex(0);
}

// Settings back and the 100 ms wait started.
void TConsoleForm::FormShow(TObject*) {
  SetCaption("Marivo v" + std::string(Traits_.Version));
  ScoreConfirmMain->SetAlign(alClient);
  // Must come before Timer1 starts, because Timer1Timer reads the restored role index and matches
  // LastIP against the server list.
  RestoreSettings();
  Timer1->SetEnabled(true);
  // Made hidden during the wait, so that the second stage only shows the notebook.
  _Notebook->HandleNeeded();
}

void TConsoleForm::Timer1Timer(TObject*) {
  // Disabled first, so the second stage runs once per start.
  Timer1->SetEnabled(false);
  ReadRoleChoice();
  CurrentDisciplineCode = TableEntry(DisciplineCodes, DisciplineSelection->ItemIndex());

  if (ObtainingIPAddress)
    ObtainingIPAddress->Show();
  // Lets the notice paint before the address lookup, which blocks this thread.
  Application->ProcessMessages();

  // Without its own name the console still opens: the official can pick the server by address.
  std::optional<Exception> lookupFailure;
  try {
    IdIPWatch->ForceCheck();
    OwnIP = IdIPWatch->LocalIP();
    OwnHostName = IdIPWatch->LocalName();
  } catch (const Exception& error) {
    // Kept and reported only at the end, after the Opening page is up.
    lookupFailure = error;
  }
  LoadIpHelperLibrary();
  // Uses OwnIP, so it must follow the lookup; after a failed lookup OwnIP keeps whatever it held
  // before.
  RefreshIPList();

  if (ObtainingIPAddress) {
    ObtainingIPAddress->Hide();
    delete ObtainingIPAddress;
    // Nulled after delete, so a later call skips both the show and the hide.
    ObtainingIPAddress = nullptr;
  }
  Application->ProcessMessages();

  SetStatusText(3, OwnIP);
  SetStatusText(4, "  " + OwnHostName);

  auto& hosts = *HostIP;
  // No break: the last equal entry wins, and no match leaves the index at 0, as set by
  // RefreshIPList.
  for (int i = 0; i < hosts.Items().Count(); ++i)
    if (hosts.Items().Strings(i) == LastIP)
      hosts.SetItemIndex(i);

  auto& notebook = *_Notebook;
  notebook.SetPageIndex(OpeningPage);
  notebook.Show();
  // The battery reading starts only once the notebook is showing.
  TimerPowerMeter->SetEnabled(true);
  if (lookupFailure)
    HandleApplicationException(*lookupFailure);
}

void TConsoleForm::TimerPowerMeterTimer(TObject*) {
  SYSTEM_POWER_STATUS power;
  // If the power status cannot be read, the icon and label keep their last values.
  if (GetSystemPowerStatus(&power))
    ShowBatteryPercentage(power.BatteryLifePercent);
}

void TConsoleForm::ShowBatteryPercentage(int percentage) {
  const auto reading = ReadBatteryPercentage(percentage, Traits_.PercentSign);
  // When ReadBatteryPercentage gives no reading, the icon and label stay unchanged.
  if (!reading)
    return;
  ShowBatteryLevel(reading->ImageIndex);
  LabelPower->SetCaption(reading->Caption);
}

void TConsoleForm::RefreshIPList() {
  auto& hosts = *HostIP;
  // Batches the clear and the adds into one update of the list.
  hosts.Items().BeginUpdate();
  hosts.Items().Clear();
  for (const std::string& item : ReadServerAddresses(OwnIP))
    hosts.Items().Add(item);
  hosts.Items().EndUpdate();
  // Connecting, reconnecting and saving all need an address: "This Computer" is always there.
  hosts.SetItemIndex(0);
}

void TConsoleForm::ButtonRefreshClick(TObject*) {
  RefreshIPList();
}

void TConsoleForm::ButtonExitClick(TObject*) {
  Close();
}

void TConsoleForm::ClientChoiceChange(TObject*, int) {
  // Only the role caption and code are refreshed; the discipline code is read separately by
  // ReadDisciplineChoice.
  ReadRoleChoice();
}

void TConsoleForm::FormCloseQuery(TObject*, bool& CanClose) {
  // Without an Application object, the form's own caption titles the question.
  CanClose = ShowMessageBox(ExitQuestion, Application ? Application->Title() : Caption(),
                            MB_OKCANCEL) == IDOK;
}

void TConsoleForm::FormClose(TObject*, TCloseAction&) {
  // Every close that gets past FormCloseQuery saves settings, and saving also disconnects.
  SaveSettings();
}

void TConsoleForm::SaveSettings() {
  // Stopped first so no battery update runs while the console is closing.
  TimerPowerMeter->SetEnabled(false);
  TConsoleSettings settings{Left(), Top(), Width(), Height()};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  // A minimised or maximised console comes back where the official last saw it whole.
  if (HandleAllocated() && (IsIconic(Handle()) || IsZoomed(Handle())) &&
      GetWindowPlacement(Handle(), &placement)) {
    const RECT& normal = placement.rcNormalPosition;
    // Converts corners to size: left 100, right 520 gives width 420.
    settings = {normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top};
  }
  auto& hosts = *HostIP;
  // With no address selected the last one used is kept rather than an empty one.
  settings.LastIP = hosts.ItemIndex() >= 0 ? hosts.Items().Strings(hosts.ItemIndex()) : LastIP;
  // Saved raw, even -1; RestoreSettings turns any out-of-range value back into 0.
  settings.Who = ClientChoice->ItemIndex();
  // Settings that cannot be written must not keep the console on the server or on the screen.
  std::optional<Exception> saveFailure;
  try {
    SaveConsoleSettings(SettingsFileName(), settings);
  } catch (const Exception& error) {
    saveFailure = error;
  }
  // Runs even when saving failed; the failure is reported after the disconnect.
  DisconnectConsolesClick(this);
  if (saveFailure)
    HandleApplicationException(*saveFailure);
}

// --- the server's frames -----------------------------------------------------------------------

void TConsoleForm::DispatchFrame(const std::string& frame) {
  // Every frame is logged before it is split, including frames that fail to parse.
  LogTraffic("client:" + frame);
  // Any frame at all counts as an answer for the reconnect logic.
  ReconnectUnanswered_ = false;
  // A frame that cannot be read is reported and stops here; the next one is handled as usual.
  try {
    const TFrame parts = SplitFrame(frame);
    // CC adds the payload to the connected list and answers with three frames, in order: address,
    // host name, status.
    if (SameCode(parts.Code, "CC")) {
      ConnectedClients->Items().Add(parts.Payload);
      SendFrame("IP", OwnIP);
      SendFrame("CN", OwnHostName);
      SendFrame("CS", "Active");
    } else if (SameCode(parts.Code, "CD")) {
      // A CD naming this console's own role sends it home; any other role is only removed from the
      // list.
      if (parts.Payload == OwnRoleCode)
        ButtonHomeClick(ButtonHome2);
      else
        RemoveConnectedClient(*ConnectedClients, parts.Payload);
    } else if (SameCode(parts.Code, "TP")) {
      // The answer to the presence poll carries the battery caption currently shown.
      SendFrame("CS", "Active " + LabelPower->Caption());
    } else if (SameCode(parts.Code, "CE")) {
      ShowMessageBox(parts.Payload, "Error", MB_OK | MB_ICONERROR);
    } else {
      // Receives the raw header, so codes handled here can still read the sender's role from it.
      HandleServerMessage(parts.Header, parts.Payload);
    }
  } catch (const std::exception& error) {
    HandleApplicationException(error);
  }
}

void TConsoleForm::HandleServerMessage(const std::string& header, const std::string& payload) {
  // The code is header characters 0–1 and the role is characters 6–9; a short header yields an
  // empty or partial string.
  const std::string code = HeaderPart(header, 0, 2);
  const std::string role = HeaderPart(header, 6, 4);
  if (SameCode(code, "CM"))
    AddChatLine(payload);
  else if (SameCode(code, "IP") || SameCode(code, "CN") || SameCode(code, "CS"))
    ShowConnectionDetail(code, role, payload);
  else if (SameCode(code, "XX"))
    ShowScoreTable(payload);
  else if (SameCode(code, "PR"))
    ShowScoreboard(payload);
  else
    HandleOwnServerCode(code, role, payload);
}

void TConsoleForm::ShowConnectionDetail(const std::string& code, const std::string& role,
                                        const std::string& payload) {
  // The column follows the code: IP goes to 2, CN to 1, CS to 3.
  const int col = SameCode(code, "IP") ? 2 : SameCode(code, "CN") ? 1 : 3;
  TStringGrid& connections = *GridConnections;
  // Every role whose code matches is updated, in row index + 1; a role that is not in the table
  // changes nothing.
  for (int index = 0; index < RoleCount(); ++index) {
    if (RoleCodes_[static_cast<std::size_t>(index)] == role)
      connections.SetCells(col, index + 1, payload);
  }
}

void TConsoleForm::ShowScoreTable(const std::string& payload) {
  // If there is no ScoresForm, the table is dropped.
  if (!ScoresForm)
    return;
  TStringGrid& grid = *ScoresForm->ScoresGrid;
  const TScoreTable table = ParseScoreTable(payload);
  // Fills a ScoreTableSize square from cell (0, 0), header row and column included.
  for (int row = 0; row < ScoreTableSize; ++row) {
    for (int col = 0; col < ScoreTableSize; ++col)
      grid.SetCells(col, row, table[row][col]);
  }
  ScoresForm->ShowAgain();
}

void TConsoleForm::ShowScoreboard(const std::string& payload) {
  PanelScoreboard->Show();
  const TScoreboard board = ParseScoreboard(payload);
  // The order is padded to width 3 and each value to width 9.
  ScoreboardOrder->SetCaption("ORDER " + PadLeft(board.Order, 3));
  Scoreboard1->SetCaption(PadLeft(board.Values[0], 9));
  Scoreboard2->SetCaption(PadLeft(board.Values[1], 9));
  Scoreboard3->SetCaption(PadLeft(board.Values[2], 9));
}

void TConsoleForm::Register() {
  // The static initialiser runs once, so repeat calls to Register do nothing; control classes are
  // registered before the form that uses them.
  static const bool registered = [] {
    RegisterControlClasses();
    // Each Field and Handler ties a name to a member, and lookups of components and events by name
    // resolve through these strings.
    RegisterComponentClass<TConsoleForm, TForm>("TConsoleForm")
        .Field("LabelStart", &TConsoleForm::LabelStart)
        .Field("LabelClub", &TConsoleForm::LabelClub)
        .Field("LabelAthlete", &TConsoleForm::LabelAthlete)
        .Field("LabelEvent", &TConsoleForm::LabelEvent)
        .Field("LabelPower", &TConsoleForm::LabelPower)
        .Field("StatusBar1", &TConsoleForm::StatusBar1)
        .Field("_Notebook", &TConsoleForm::_Notebook)
        .Field("ClientChoice", &TConsoleForm::ClientChoice)
        .Field("HostIP", &TConsoleForm::HostIP)
        .Field("ConnectConsoles", &TConsoleForm::ConnectConsoles)
        .Field("DisconnectConsoles", &TConsoleForm::DisconnectConsoles)
        .Field("ButtonExit", &TConsoleForm::ButtonExit)
        .Field("PanelMain", &TConsoleForm::PanelMain)
        .Field("ZELLogo", &TConsoleForm::ZELLogo)
        .Field("CheckBoxTest", &TConsoleForm::CheckBoxTest)
        .Field("DisciplineSelection", &TConsoleForm::DisciplineSelection)
        .Field("PanelDetails", &TConsoleForm::PanelDetails)
        .Field("LogFile", &TConsoleForm::LogFile)
        .Field("ConnectedClients", &TConsoleForm::ConnectedClients)
        .Field("GridConnections", &TConsoleForm::GridConnections)
        .Field("ChatFile", &TConsoleForm::ChatFile)
        .Field("EditMessage", &TConsoleForm::EditMessage)
        .Field("PanelDET", &TConsoleForm::PanelDET)
        .Field("PanelRight", &TConsoleForm::PanelRight)
        .Field("LabelScoreTitle", &TConsoleForm::LabelScoreTitle)
        .Field("ScoreEdit", &TConsoleForm::ScoreEdit)
        .Field("ButtonSendScore", &TConsoleForm::ButtonSendScore)
        .Field("PanelScoreboard", &TConsoleForm::PanelScoreboard)
        .Field("ScoreboardOrder", &TConsoleForm::ScoreboardOrder)
        .Field("Scoreboard1", &TConsoleForm::Scoreboard1)
        .Field("Scoreboard2", &TConsoleForm::Scoreboard2)
        .Field("Scoreboard3", &TConsoleForm::Scoreboard3)
        .Field("JudgeNum", &TConsoleForm::JudgeNum)
        .Field("LabelJudge", &TConsoleForm::LabelJudge)
        .Field("PanelKeypadDetailed", &TConsoleForm::PanelKeypadDetailed)
        .Field("PanelElements", &TConsoleForm::PanelElements)
        .Field("ScoreConfirmMain", &TConsoleForm::ScoreConfirmMain)
        .Field("ScoreConfirmTitle", &TConsoleForm::ScoreConfirmTitle)
        .Field("ScoreConfirmScore0", &TConsoleForm::ScoreConfirmScore0)
        .Field("ScoreConfirmButtons", &TConsoleForm::ScoreConfirmButtons)
        .Field("ScoreConfirmDecline", &TConsoleForm::ScoreConfirmDecline)
        .Field("ScoreConfirmAccept", &TConsoleForm::ScoreConfirmAccept)
        .Field("PanelIND", &TConsoleForm::PanelIND)
        .Field("ButtonHome2", &TConsoleForm::ButtonHome2)
        .Field("PanelKeypad", &TConsoleForm::PanelKeypad)
        .Field("PanelTime", &TConsoleForm::PanelTime)
        .Field("PanelTimerKeypad", &TConsoleForm::PanelTimerKeypad)
        .Field("ButtonSendTime", &TConsoleForm::ButtonSendTime)
        .Field("PanelTimerNavigation", &TConsoleForm::PanelTimerNavigation)
        .Field("Arrow", &TConsoleForm::Arrow)
        .Field("PanelTimerRight", &TConsoleForm::PanelTimerRight)
        .Field("WalkOnTime", &TConsoleForm::WalkOnTime)
        .Field("DeckTime", &TConsoleForm::DeckTime)
        .Field("RoutineTime", &TConsoleForm::RoutineTime)
        .Field("TimePenalty", &TConsoleForm::TimePenalty)
        .Field("TechnicalPenalty", &TConsoleForm::TechnicalPenalty)
        .Field("HJArrow", &TConsoleForm::HJArrow)
        .Field("ButtonSendHJ", &TConsoleForm::ButtonSendHJ)
        .Field("TestImage", &TConsoleForm::TestImage)
        .Field("Timer1", &TConsoleForm::Timer1)
        .Field("TimerPowerMeter", &TConsoleForm::TimerPowerMeter)
        .Field("ReconnectTimer", &TConsoleForm::ReconnectTimer)
        .Field("AthleteTimer", &TConsoleForm::AthleteTimer)
        .Field("TestTimer", &TConsoleForm::TestTimer)
        .Field("IdIPWatch", &TConsoleForm::IdIPWatch)
        .Field("client", &TConsoleForm::client)
        .Handler("FormCreate", &TConsoleForm::FormCreate)
        .Handler("FormShow", &TConsoleForm::FormShow)
        .Handler("FormCloseQuery", &TConsoleForm::FormCloseQuery)
        .Handler("FormClose", &TConsoleForm::FormClose)
        .Handler("Timer1Timer", &TConsoleForm::Timer1Timer)
        .Handler("TimerPowerMeterTimer", &TConsoleForm::TimerPowerMeterTimer)
        .Handler("ButtonRefreshClick", &TConsoleForm::ButtonRefreshClick)
        .Handler("ButtonExitClick", &TConsoleForm::ButtonExitClick)
        .Handler("ClientChoiceChange", &TConsoleForm::ClientChoiceChange)
        .Handler("ConnectConsolesClick", &TConsoleForm::ConnectConsolesClick)
        .Handler("DisconnectConsolesClick", &TConsoleForm::DisconnectConsolesClick)
        .Handler("clientConnected", &TConsoleForm::clientConnected)
        .Handler("clientDisconnected", &TConsoleForm::clientDisconnected)
        .Handler("ButtonSendMessageClick", &TConsoleForm::ButtonSendMessageClick)
        .Handler("ReconnectTimerTimer", &TConsoleForm::ReconnectTimerTimer)
        .Handler("AthleteTimerTimer", &TConsoleForm::AthleteTimerTimer)
        .Handler("ButtonHomeClick", &TConsoleForm::ButtonHomeClick)
        .Handler("StatusBar1DblClick", &TConsoleForm::StatusBar1DblClick)
        .Handler("FormKeyDown", &TConsoleForm::FormKeyDown)
        .Handler("FormResize", &TConsoleForm::FormResize)
        .Handler("_NotebookPageChanged", &TConsoleForm::_NotebookPageChanged)
        .Handler("TestTimerTimer", &TConsoleForm::TestTimerTimer)
        .Handler("ActiveEditLabelClick", &TConsoleForm::ActiveEditLabelClick)
        .Handler("ButtonSendTimeClick", &TConsoleForm::ButtonSendTimeClick)
        .Handler("ButtonNextClick", &TConsoleForm::ButtonNextClick)
        .Handler("ButtonPrevClick", &TConsoleForm::ButtonPrevClick)
        .Handler("ScoreConfirmAcceptClick", &TConsoleForm::ScoreConfirmAcceptClick)
        .Handler("ScoreConfirmDeclineClick", &TConsoleForm::ScoreConfirmDeclineClick);
    return true;
  }();
  (void)registered;
}

} // namespace marivo
