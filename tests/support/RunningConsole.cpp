// The socket header must come before any header that brings in the rest of Windows.
#include <winsock2.h>

#include "tests/support/RunningConsole.h"

#include "platform/net/TcpClient.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Lists.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/MessagePump.h"

#include <windows.h>

namespace marivo::test {

// Closing here ends the console even when a test never closed it.
TRunningConsole::~TRunningConsole() {
  Close();
}

TConsoleForm& TRunningConsole::MainWindow() {
  // The main form is cast to the console's form without any check of its type.
  return static_cast<TConsoleForm&>(*App_->MainForm());
}

void TRunningConsole::ChooseLocalServer() {
  auto& hosts = NamedComponent<TListBox>(MainWindow(), "HostIP");
  hosts.Items().Add("127.0.0.1");
  // The added address becomes the selected entry, whatever the list held before.
  hosts.SetItemIndex(hosts.Items().Count() - 1);
}

bool TRunningConsole::ConnectTo(TFakeMeetServer& server) {
  NamedComponent<TIdTCPClient>(MainWindow(), "client").SetPort(server.Port());
  NamedComponent<TButton>(MainWindow(), "ConnectConsoles").Click();
  // Success means the server received the console's first frame.
  return server.WaitForFrames(1);
}

bool TRunningConsole::LoseConnection(TFakeMeetServer& server) {
  server.Close();
  // The connect button being enabled again is how the loss is seen to have been noticed.
  return PumpUntil(
      [&] { return NamedComponent<TButton>(MainWindow(), "ConnectConsoles").Enabled(); });
}

bool TRunningConsole::ReconnectTo(TFakeMeetServer& server) {
  NamedComponent<TIdTCPClient>(MainWindow(), "client").SetPort(server.Port());
  // The console tries again only once its clock has advanced by 2000; success is the server
  // receiving a first frame.
  Clock().Advance(2000);
  return server.WaitForFrames(1);
}

bool TRunningConsole::Receive(TFakeMeetServer& server, const std::string& frame) {
  auto& log = NamedComponent<TMemo>(MainWindow(), "LogFile").Lines();
  const int before = log.Count();
  server.Send(frame);
  // A frame counts as handled once the log memo gains a line, so a frame that logs nothing runs
  // out the wait and returns false.
  return PumpUntil([&] { return log.Count() > before; });
}

} // namespace marivo::test
