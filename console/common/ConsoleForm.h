#pragma once

#include "console/common/Outbox.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/RoleCodes.h"
#include "console/common/protocol/ServerMessages.h"
#include "platform/net/IPWatch.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Images.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Notebooks.h"
#include "platform/ui/Panels.h"
#include "platform/ui/StatusBars.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Timers.h"
#include "widgets/controls/MVWButton.h"
#include "widgets/controls/MVWCheckBox.h"
#include "widgets/controls/MVWEdit.h"
#include "widgets/controls/MVWLEDLabel.h"
#include "widgets/controls/MVWLImage.h"
#include "widgets/controls/MVWRadioGroup.h"
#include "widgets/controls/MVWSimpleLabel.h"
#include "widgets/controls/MVWSimplePanel.h"
#include "widgets/controls/MVWSpeedButton.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marivo {

// The pages both consoles' notebooks begin with, by index.
enum TConsolePage { OpeningPage, DetailedPage, IndividualPage, TimersPage, RefereePage };

// Whether the number pad's operators enter a score's fractions.
enum class TFractionKeys { None, Quarters };

// A server code one console acts on in a way of its own, and the handler it runs.
template <class Handler> struct TServerCode {
  std::string_view Code;
  Handler Handle;
};

// The handler a console's table holds for a server code, or nullptr when it has none.
template <class Handler, std::size_t N>
const Handler* FindServerCode(const TServerCode<Handler> (&codes)[N], std::string_view code) {
  for (const TServerCode<Handler>& entry : codes) {
    if (SameCode(code, entry.Code))
      return &entry.Handle;
  }
  return nullptr;
}

// A console form's handler of a server code: the header's role field, then the payload.
template <class Form>
using TServerHandler = void (Form::*)(const std::string& role, const std::string& payload);

// Runs the form's handler of the code; a code its table does not hold does nothing.
template <class Form, std::size_t N>
void RunServerCode(Form& form, const TServerCode<TServerHandler<Form>> (&codes)[N],
                   std::string_view code, const std::string& role, const std::string& payload) {
  if (const TServerHandler<Form>* handle = FindServerCode(codes, code))
    (form.**handle)(role, payload);
}

// The score a confirmation shows, as the server gets it on Accept, and the withdrawal Cancel sends
// once the server has received it.
struct TConfirmedScore {
  std::string Payload;
  std::string Withdrawal;
};

// What sets a console apart where the consoles otherwise work alike.
struct TConsoleTraits {
  // As the status bar and the window's caption show it.
  std::string_view Version;
  // What follows the battery percentage in its read-out.
  std::string_view PercentSign;
  // The fractions the keyboard's score keys enter.
  TFractionKeys Fractions;
  // The page whose keys the console takes itself rather than as score keys.
  int OwnKeysPage;
  // Whether Enter sends the referee's page.
  bool EnterSendsRefereePage;
  // The send buttons' caption before any receipt.
  std::string_view SendCaption;
};

// What the main windows of both consoles share: the Opening page with the connection and its
// details, the athlete strip, the right-hand score panel and its confirmation, the time and
// penalty fields, and the console's state. Each console's main form adds its own pages and rules.
class TConsoleForm : public TForm {
public:
  // roleCodes and roleKinds: the console's role table by role index, without the server.
  TConsoleForm(TComponent* owner, const TConsoleTraits& traits,
               std::span<const std::string_view> roleCodes, std::span<const TRoleKind> roleKinds);
  // Makes the shared components and handlers known to form data.
  static void Register();

  // Start-up, settings and shut-down.
  // The base folder, the version shown and the first role chosen.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Timer1Timer(TObject* Sender);
  void TimerPowerMeterTimer(TObject* Sender);
  // The battery read-out for a percentage as the system reports it.
  void ShowBatteryPercentage(int percentage);
  void ButtonRefreshClick(TObject* Sender);
  void ButtonExitClick(TObject* Sender);
  void ClientChoiceChange(TObject* Sender, int ButtonIndex);
  virtual void DisciplineSelectionChange(TObject* Sender, int ButtonIndex) = 0;
  // The discipline an event names, chosen and its change run when it differs, a score not yet
  // accepted closed first; none when the event names no discipline the consoles know.
  std::optional<int> FollowEventDiscipline(const std::string& disciplineCode);
  void RefreshIPList();
  void SaveSettings();

  // The connection, its reader thread and the traffic log (ConsoleFormConnection.cpp).
  void ConnectConsolesClick(TObject* Sender);
  void DisconnectConsolesClick(TObject* Sender);
  void clientConnected(TObject* Sender);
  void clientDisconnected(TObject* Sender);
  void ButtonSendMessageClick(TObject* Sender);
  void ReconnectTimerTimer(TObject* Sender);
  // The server named no athlete on the new connection: it is on the one shown.
  void AthleteTimerTimer(TObject* Sender);
  void ButtonHomeClick(TObject* Sender);
  void StatusBar1DblClick(TObject* Sender);
  // Builds the frame from the console's discipline and role and writes it; false when the write
  // failed. A failed write is absorbed (a failed SD, DS or MV starts the reconnect).
  bool SendFrame(const std::string& code, const std::string& payload);
  void LogTraffic(const std::string& text);
  void AddChatLine(const std::string& text);
  void ShowRetryCount();

  // Logs the frame (EOT included), answers CC, CD, TP and CE, and hands the rest to
  // HandleServerMessage.
  void DispatchFrame(const std::string& frame);
  // Acts on the codes both consoles handle alike (CM, IP, CN, CS, XX, PR) and hands every other
  // code to the console's own table.
  void HandleServerMessage(const std::string& header, const std::string& payload);
  // role: the header's role field. A code the console does not know does nothing.
  virtual void HandleOwnServerCode(const std::string& code, const std::string& role,
                                   const std::string& payload) = 0;

  // The role's scoring page, after a connect or a reconnect.
  virtual void ShowRolePage() = 0;
  // Lays out the page shown: its own panels, then what every page shares.
  void ArrangePage();
  virtual void ArrangeConfirmButtons();
  // Shows the page and moves the score panel and the confirmation onto it, unless it is shown.
  void ShowScoringPage(int page, TPanel& panel);
  void MoveTimeSelection(int step);
  // F5 shows the connection details, F9 goes home; off the Opening page Enter sends, Esc declines
  // the confirmation, Page Up and Page Down move between times and the score keys enter. A key
  // acted on is consumed: the control that has the focus must not act on the same press again.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  // A value of the score keypad, from its buttons or the keyboard.
  virtual void KeypadEntry(int value) = 0;
  // After the server's times the next entry starts from the walk-on time.
  void SelectWalkOnTime();
  // The time keeper's three times and the referee's two penalties, in a frame's order.
  void ShowTimes(const std::vector<std::string>& times);
  void ShowPenalties(const std::vector<std::string>& penalties);
  // Another console's times or penalties, by the kind of its role; any other kind shows nothing.
  void ShowRelayedTimesOrPenalties(std::optional<TRoleKind> sender,
                                   const std::vector<std::string>& items);
  void FormResize(TObject* Sender);
  void _NotebookPageChanged(TObject* Sender);
  void TestTimerTimer(TObject* Sender);
  void ActiveEditLabelClick(TObject* Sender);
  void ButtonSendTimeClick(TObject* Sender);
  void ButtonNextClick(TObject* Sender);
  void ButtonPrevClick(TObject* Sender);
  // Sends the score the confirmation shows, whatever the entries hold now.
  void ScoreConfirmAcceptClick(TObject* Sender);
  // Closes the confirmation; once the server has received its score, withdraws it.
  void ScoreConfirmDeclineClick(TObject* Sender);
  // The confirmation put away, the keypad shown and Send enabled.
  void HideConfirmation();
  // A send button as before any receipt: the caption given, in silver.
  void ResetSendButton(TMVWSpeedButton& button, const std::string& caption);
  // Takes back a receipt: the send buttons with the given caption in silver, the confirmation
  // hidden, the keypad shown and Send enabled.
  void ResetSendButtons(const std::string& caption);
  // A receipt (TX payload): when it is for this role, the entry that went out first is received,
  // and thanks the official where the page shows it. The kind of entry thanked for, if any.
  std::optional<TEntryKind> TakeReceipt(const std::string& payload);
  // Another routine or event: a score not yet accepted is not the one to send now.
  void CloseUnsentConfirmation();
  // AI: start order, club and athletes shown; for another athlete the send buttons as before any
  // receipt.
  void ShowAthletes(const std::string& role, const std::string& payload);
  // An athlete or team other than the one shown starts every entry afresh; the one shown again,
  // as after a reconnect, keeps them.
  void FollowAthlete(const TAthletes& athletes);

  void WndProc(TMessage& message) override;

  // The kind of the role chosen; none when no role is.
  std::optional<TRoleKind> OwnRoleKind() const;
  // The judge number of the role chosen, as payloads give it.
  int OwnNumber() const;
  // The role chosen, counted among the roles of its kind from 1.
  int OwnNumberInKind() const;

  // The shared components, in the order of the form data.
  TMVWSimpleLabel* LabelStart = nullptr;
  TMVWSimpleLabel* LabelClub = nullptr;
  TMVWSimpleLabel* LabelAthlete = nullptr;
  TMVWSimpleLabel* LabelEvent = nullptr;
  TMVWSimpleLabel* LabelPower = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TNotebook* _Notebook = nullptr;
  TMVWRadioGroup* ClientChoice = nullptr;
  TListBox* HostIP = nullptr;
  TMVWButton* ConnectConsoles = nullptr;
  // A speed button in Tessaline, a push button in Corvella.
  TControl* DisconnectConsoles = nullptr;
  TMVWSpeedButton* ButtonExit = nullptr;
  TPanel* PanelMain = nullptr;
  TImage* ZELLogo = nullptr;
  TMVWCheckBox* CheckBoxTest = nullptr;
  TMVWRadioGroup* DisciplineSelection = nullptr;
  TPanel* PanelDetails = nullptr;
  TMemo* LogFile = nullptr;
  TListBox* ConnectedClients = nullptr;
  TStringGrid* GridConnections = nullptr;
  TMemo* ChatFile = nullptr;
  TMVWEdit* EditMessage = nullptr;
  TPanel* PanelDET = nullptr;
  TPanel* PanelRight = nullptr;
  TMVWSimpleLabel* LabelScoreTitle = nullptr;
  TMVWSimpleLabel* ScoreEdit = nullptr;
  TMVWSpeedButton* ButtonSendScore = nullptr;
  TPanel* PanelScoreboard = nullptr;
  TMVWLEDLabel* ScoreboardOrder = nullptr;
  TMVWLEDLabel* Scoreboard1 = nullptr;
  TMVWLEDLabel* Scoreboard2 = nullptr;
  TMVWLEDLabel* Scoreboard3 = nullptr;
  TMVWSimpleLabel* JudgeNum = nullptr;
  TMVWSimpleLabel* LabelJudge = nullptr;
  TPanel* PanelKeypadDetailed = nullptr;
  TPanel* PanelElements = nullptr;
  TMVWSimplePanel* ScoreConfirmMain = nullptr;
  TMVWSimpleLabel* ScoreConfirmTitle = nullptr;
  TMVWSimpleLabel* ScoreConfirmScore0 = nullptr;
  TPanel* ScoreConfirmButtons = nullptr;
  TMVWSpeedButton* ScoreConfirmDecline = nullptr;
  TMVWSpeedButton* ScoreConfirmAccept = nullptr;
  TPanel* PanelIND = nullptr;
  TMVWSpeedButton* ButtonHome2 = nullptr;
  TPanel* PanelKeypad = nullptr;
  TPanel* PanelTime = nullptr;
  TPanel* PanelTimerKeypad = nullptr;
  TMVWSpeedButton* ButtonSendTime = nullptr;
  TPanel* PanelTimerNavigation = nullptr;
  TMVWLImage* Arrow = nullptr;
  TPanel* PanelTimerRight = nullptr;
  TMVWSimpleLabel* WalkOnTime = nullptr;
  TMVWSimpleLabel* DeckTime = nullptr;
  TMVWSimpleLabel* RoutineTime = nullptr;
  TMVWSimpleLabel* TimePenalty = nullptr;
  TMVWSimpleLabel* TechnicalPenalty = nullptr;
  TMVWLImage* HJArrow = nullptr;
  TMVWSpeedButton* ButtonSendHJ = nullptr;
  TImage* TestImage = nullptr;
  TTimer* Timer1 = nullptr;
  TTimer* TimerPowerMeter = nullptr;
  TTimer* ReconnectTimer = nullptr;
  TTimer* AthleteTimer = nullptr;
  TTimer* TestTimer = nullptr;
  TIdIPWatch* IdIPWatch = nullptr;
  TIdTCPClient* client = nullptr;

  // Console state kept for the life of the form.
  std::string BaseFolder;
  std::string LastIP = "This Computer";
  int LastRoleIndex = 0;
  std::string RoleCaption;
  std::string OwnRoleCode;
  std::string CurrentDisciplineCode;
  std::string OwnIP;
  std::string OwnHostName;
  int RetryCount = 0;

protected:
  std::string SettingsFileName() const;
  // Position, size, server and role as the last run left them, kept on the screen.
  void RestoreSettings();
  void SetStatusText(int index, const std::string& text);
  // RoleCaption and OwnRoleCode from the role chosen.
  void ReadRoleChoice();
  // CurrentDisciplineCode and OwnRoleCode after the discipline changed.
  void ReadDisciplineChoice();
  int RoleCount() const { return static_cast<int>(RoleCodes_.size()); }
  std::string RoleCodeOf(int index) const;
  static std::string HeaderPart(const std::string& header, std::size_t from, std::size_t count);

  // The address the connection goes to: the selected server, or the console's own address.
  std::string ServerHost();
  // The Opening page, disconnected, with no reconnect pending.
  void GoHome();
  // No reconnect comes, and nothing held back for one goes out.
  void StopReconnect();
  int Page() const;
  // Page 1's panels: the elements panel, and whatever the console shows beside it.
  virtual void ArrangeDetailedPanels(int left);
  // F9: the Opening page, each console its own way.
  virtual void F9Pressed() = 0;
  // A key other than Enter on the console's own keys page; true when the console acted on it.
  virtual bool OwnPageKey(WORD key, TShiftState shift) = 0;
  // Whether the key goes on to an edit that has the focus, as typing.
  virtual bool TypedIntoEdit(WORD) const { return false; }
  // The battery meter's picture, where the console has one: 0 (empty) to 4 (full).
  virtual void ShowBatteryLevel(int) {}
  // Pages after the head judge's, which only one console has.
  virtual void ArrangeFurtherPage(int) {}
  // The confirmation shown red for score, waiting for Accept, with the keypad and Send out of
  // the way.
  void ShowConfirmation(TConfirmedScore score);
  // After Cancel, withdrawn or not: each console shows it its own way, before any withdrawal goes.
  virtual void ConfirmationDeclined(bool withdrawn) = 0;
  // After the athlete strip shows a new AI.
  virtual void AthletesShown(const TAthletes&) {}
  // An entry of the official's for the athlete, event and role shown, into the outbox and out.
  void Post(TEntryKind kind, const std::string& code, const std::string& payload);
  // Times, penalties and the score as a new routine begins; each console empties its own entries.
  virtual void StartEntriesAfresh();
  // Another athlete: what the pages show of the one before (the grids of the others' scores and
  // decisions) is not the next one's.
  virtual void ShowNoAthleteValues() = 0;
  // Whether the role's page was set up last for this same role and page, as before a reconnect:
  // its cursor and focus stay where the official left them. Notes the page as set up now.
  bool SameRolePage(int page);
  // The control moved onto parent, in front of what is there.
  static void MoveTo(TControl& control, TWinControl& parent);
  TMVWSimpleLabel& SelectedTimeField();
  void PlaceArrow(TMVWLImage& arrow, int tag);
  void TimeEntry(int value, const std::string& digits);

private:
  // The server's connection details, score table and scoreboard.
  void ShowConnectionDetail(const std::string& code, const std::string& role,
                            const std::string& payload);
  void ShowScoreTable(const std::string& payload);
  void ShowScoreboard(const std::string& payload);
  // The lost-connection notice and the one reconnect, unless one is pending already or the
  // reconnect's own connection ended before the server said anything.
  void StartReconnect();
  // Whom an entry made now is for.
  TEntryFor EntryFor() const;
  // Writes the entry unless what goes out waits for the server to name its athlete.
  void Deliver(int id);
  // The entry the send control of the kind shows as sent; nullptr when it shows none.
  const TOutboxEntry* ShownEntry(TEntryKind kind) const;
  // On a connect after a lost connection, or with entries waiting: nothing goes out until the
  // server has named its athlete, or a second has passed without.
  void AwaitAthlete();
  // The server named its athlete: what waited for it goes out once, in order, a score offered
  // again for Accept; what was made for another athlete or role stays unsent, and a notice says
  // so.
  void SendWhatWaited();
  // A notice that stays until the official closes it, listing the entries; it shows once the
  // handler at work has returned, so that the page goes on following the server meanwhile.
  void ShowNotSent(const std::vector<TOutboxEntry>& entries);

  TConsoleTraits Traits_;
  std::span<const std::string_view> RoleCodes_;
  std::span<const TRoleKind> RoleKinds_;
  bool Confirming_ = false;
  TConfirmedScore Confirmed_;
  // Whom the confirmed score was entered for.
  TEntryFor ConfirmedFor_;
  TOutbox Outbox_;
  // By kind, the entry each send control shows as sent (decision sheets share the DATC's Send).
  std::map<TEntryKind, int> ShownEntries_;
  // The connection was lost and what was entered since has not been settled with the server.
  bool LostConnection_ = false;
  // Nothing goes out until the server names its athlete.
  bool AwaitingAthlete_ = false;
  // The reconnect's connection stands and the server has said nothing on it yet.
  bool ReconnectUnanswered_ = false;
  // The notice of what was not sent, until it shows.
  std::string NotSent_;
  std::optional<TAthletes> ShownAthlete_;
  // The role index and the page last set up for it.
  std::optional<std::pair<int, int>> RolePage_;
};

} // namespace marivo
