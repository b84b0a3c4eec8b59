#include "console/common/ClientReader.h"
#include "console/common/ConsoleForm.h"
#include "console/common/ConsoleMessages.h"
#include "console/common/NoticeForms.h"
#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/TrafficLog.h"
#include "platform/net/TcpClient.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <cstdio>
#include <utility>

namespace marivo {

namespace {

// The send control that shows an entry of the kind: decision sheets share the DATC's one Send.
TEntryKind ShownBy(TEntryKind kind) {
  return kind == TEntryKind::WorkingSheet ? TEntryKind::DoneSheet : kind;
}

constexpr const char* CouldNotConnect =
    "Could not connect\rMake sure you have the correct ip address for the ZEL VARO\rand the ZEL "
    "VARO is running";

std::string SelectedText(TListBox& list) {
  return list.ItemIndex() >= 0 ? list.Items().Strings(list.ItemIndex()) : std::string();
}

void FocusIfEnabled(TButton& button) {
  if (button.Enabled() && button.CanFocus())
    button.SetFocus();
}

} // namespace

bool TConsoleForm::SendFrame(const std::string& code, const std::string& payload) {
  auto& client = *this->client;
  try {
    client.Write(BuildFrame(code, CurrentDisciplineCode, OwnRoleCode, payload));
    return true;
  } catch (const std::exception&) {
    // A score, a decision sheet or a routine move that could not leave waits in the outbox: the
    // console reconnects once. Other frames carry nothing the official would miss.
    if (code == "SD" || code == "DS" || code == "MV")
      StartReconnect();
    return false;
  }
}

void TConsoleForm::StartReconnect() {
  // The athlete awaited is named on the next connection, not on the one that ended.
  AthleteTimer->SetEnabled(false);
  auto& reconnect = *ReconnectTimer;
  if (reconnect.Enabled())
    return;
  // A server that closes every connection at once would otherwise be reconnected to without end,
  // each time resetting the page; what waits stays for the official's own connect.
  if (ReconnectUnanswered_) {
    ReconnectUnanswered_ = false;
    GoHome();
    return;
  }
  LostConnection_ = true;
  if (InvalidElements)
    InvalidElements->ShowAgain();
  reconnect.SetEnabled(true);
}

void TConsoleForm::StopReconnect() {
  ReconnectTimer->SetEnabled(false);
  AthleteTimer->SetEnabled(false);
  AwaitingAthlete_ = false;
}

TEntryFor TConsoleForm::EntryFor() const {
  return {ShownAthlete_, LabelEvent->Caption(), CurrentDisciplineCode, OwnRoleCode};
}

void TConsoleForm::Post(TEntryKind kind, const std::string& code, const std::string& payload) {
  const int id = Outbox_.Add(kind, code, payload, EntryFor()).Id;
  ShownEntries_[ShownBy(kind)] = id;
  Deliver(id);
}

void TConsoleForm::Deliver(int id) {
  const TOutboxEntry* entry = Outbox_.Find(id);
  if (!entry || AwaitingAthlete_)
    return;
  const std::string code = entry->Code;
  const std::string payload = entry->Payload;
  if (SendFrame(code, payload))
    Outbox_.MarkSent(id);
}

const TOutboxEntry* TConsoleForm::ShownEntry(TEntryKind kind) const {
  const auto shown = ShownEntries_.find(ShownBy(kind));
  return shown == ShownEntries_.end() ? nullptr : Outbox_.Find(shown->second);
}

void TConsoleForm::AwaitAthlete() {
  AwaitingAthlete_ = true;
  AthleteTimer->SetEnabled(false);
  AthleteTimer->SetEnabled(true);
}

void TConsoleForm::AthleteTimerTimer(TObject*) {
  SendWhatWaited();
}

void TConsoleForm::SendWhatWaited() {
  AwaitingAthlete_ = false;
  AthleteTimer->SetEnabled(false);
  LostConnection_ = false;
  const TEntryFor named = EntryFor();
  std::vector<TOutboxEntry> notSent;
  bool offerScore = false;
  for (const TOutboxEntry& entry : Outbox_.Waiting()) {
    if (!SameFor(entry.For, named)) {
      notSent.push_back(entry);
      Outbox_.Remove(entry.Id);
    } else if (entry.Kind == TEntryKind::Score) {
      // The official confirms it again: the server may have moved on meanwhile.
      offerScore = true;
      Outbox_.Remove(entry.Id);
    } else {
      Deliver(entry.Id);
    }
  }
  if (offerScore)
    ButtonSendScore->Click();
  ShowNotSent(notSent);
}

void TConsoleForm::ShowNotSent(const std::vector<TOutboxEntry>& entries) {
  if (entries.empty())
    return;
  if (NotSent_.empty())
    PostMessageA(Handle(), WM_SHOWNOTSENT, 0, 0);
  for (const TOutboxEntry& entry : entries)
    NotSent_ += (NotSent_.empty() ? "" : "\r") + std::string("Not sent: ") + DescribeEntry(entry);
}

void TConsoleForm::LogTraffic(const std::string& text) {
  LogFile->Lines().Add(TrafficLogLine(text));
}

// Bytes a memo line cannot hold (a NUL would cut it) are written as the traffic log names them.
void TConsoleForm::AddChatLine(const std::string& text) {
  ChatFile->Lines().Add(TrafficLogLine(text));
}

std::string TConsoleForm::ServerHost() {
  const std::string selected = SelectedText(*HostIP);
  return Pos("This Computer", selected) > 0 ? OwnIP : selected;
}

void TConsoleForm::ConnectConsolesClick(TObject*) {
  auto& client = *this->client;
  client.SetHost(ServerHost());
  // The official's own connect is no reconnect, whatever became of the last one.
  ReconnectUnanswered_ = false;
  try {
    client.Connect();
  } catch (const std::exception&) {
    ShowMessageBox(CouldNotConnect, Application ? Application->Title() : Caption(), MB_OK);
    return;
  }
  LastIP = SelectedText(*HostIP);
  // What the last role entered is not this role's to send, nor its receipts this role's.
  std::vector<TOutboxEntry> dropped;
  if (ClientChoice->ItemIndex() != LastRoleIndex) {
    dropped = Outbox_.TakeWaiting();
    LostConnection_ = false;
    StartEntriesAfresh();
    ShownEntries_.clear();
    ResetSendButtons(std::string(Traits_.SendCaption));
  }
  LastRoleIndex = ClientChoice->ItemIndex();
  ConnectConsoles->SetEnabled(false);
  DisconnectConsoles->SetEnabled(true);
  ShowRolePage();
  ShowNotSent(dropped);
}

void TConsoleForm::clientConnected(TObject*) {
  Outbox_.ForgetUnreceived();
  // After a lost connection, and a failed reconnect or Home, the server may have moved on.
  if ((LostConnection_ || Outbox_.HasWaiting()) && ClientChoice->ItemIndex() == LastRoleIndex)
    AwaitAthlete();
  SendFrame("CC", RoleCaption);
  auto* reader = new TClientReader(client->Connection(), Handle());
  reader->Start();
}

void TConsoleForm::DisconnectConsolesClick(TObject*) {
  auto& client = *this->client;
  if (client.Connected()) {
    SendFrame("CS", "Off");
    SendFrame("IP", "");
  }
  // Also a connection that a failed write closed: the buttons and tables come back.
  client.Disconnect();
}

void TConsoleForm::clientDisconnected(TObject*) {
  ConnectedClients->Items().Clear();
  ConnectConsoles->SetEnabled(true);
  DisconnectConsoles->SetEnabled(false);
  auto& connections = *GridConnections;
  for (int row = 1; row <= RoleCount(); ++row)
    if (connections.Cells(1, row) == OwnHostName) {
      connections.SetCells(1, row, "");
      connections.SetCells(2, row, "");
      connections.SetCells(3, row, "Off");
    }
}

void TConsoleForm::GoHome() {
  // The official may pick another role here, and a reconnect would send this role's entries as
  // that one's; they wait for a connect as this role.
  StopReconnect();
  _Notebook->SetPageIndex(OpeningPage);
  if (DisconnectConsoles->Enabled())
    DisconnectConsolesClick(this);
}

void TConsoleForm::ButtonHomeClick(TObject*) {
  GoHome();
  FocusIfEnabled(*ConnectConsoles);
}

void TConsoleForm::StatusBar1DblClick(TObject*) {
  GoHome();
}

void TConsoleForm::ButtonSendMessageClick(TObject*) {
  const std::string text = EditMessage->GetText();
  if (!Trim(text).empty() && client->Connected())
    SendFrame("CM", text);
}

void TConsoleForm::ShowRetryCount() {
  ++RetryCount;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char time[16];
  std::snprintf(time, sizeof time, "%02u:%02u.%02u", now.wHour, now.wMinute, now.wSecond);
  auto& status = *StatusBar1;
  if (status.Panels().Count() > 5)
    status.Panels().Items(5)->SetText("Retry Count: " + IntToStr(RetryCount) + "  " + time);
}

void TConsoleForm::ReconnectTimerTimer(TObject*) {
  ReconnectTimer->SetEnabled(false);
  ShowRetryCount();
  GoHome();
  auto& connect = *ConnectConsoles;
  FocusIfEnabled(connect);
  auto& client = *this->client;
  client.SetHost(ServerHost());
  ReconnectUnanswered_ = true;
  try {
    client.Connect();
  } catch (const std::exception& error) {
    ReconnectUnanswered_ = false;
    HandleApplicationException(error);
    return;
  }
  connect.SetEnabled(false);
  DisconnectConsoles->SetEnabled(true);
  ShowRolePage();
}

void TConsoleForm::WndProc(TMessage& message) {
  if (message.Msg == WM_SHOWNOTSENT) {
    ShowMessageBox(std::exchange(NotSent_, {}), Application ? Application->Title() : Caption(),
                   MB_OK | MB_ICONWARNING);
    return;
  }
  if (message.Msg != WM_READERLINE && message.Msg != WM_READERENDED) {
    TForm::WndProc(message);
    return;
  }
  // A reader of an earlier connection may still deliver what it read; that is stale now.
  auto& client = *this->client;
  const auto current = client.Connection();
  if (message.Msg == WM_READERLINE) {
    const auto* line = reinterpret_cast<const TReaderLine*>(message.WParam);
    if (current && current->Id() == line->ConnectionId)
      DispatchFrame(*line->Frame);
  } else if (current && current->Id() == static_cast<std::uint64_t>(message.WParam)) {
    client.Disconnect();
    // Roles that never send would otherwise watch a page that no longer changes.
    if (Page() != OpeningPage)
      StartReconnect();
  }
}

} // namespace marivo
