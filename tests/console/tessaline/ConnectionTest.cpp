// The socket header must come before any header that brings in the rest of Windows.
#include <winsock2.h>

#include "console/common/NoticeForms.h"
#include "console/common/protocol/Protocol.h"
#include "console/tessaline/MainForm.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/Application.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marivo::tessaline {
namespace {

using namespace std::chrono_literals;

using test::Frame;

// The console connected to a meet server in the test process, on 127.0.0.1 only.
class Connection : public test::ConsoleTest {
protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    Console.Start();
    MainForm->Timer1Timer(MainForm);
    Console.ChooseLocalServer();
  }

  // ASSERT_TRUE in a void helper returns only from the helper on failure, so the calling test
  // keeps running and a failed connect also shows up as later expectation failures.
  void ConnectTo(test::TFakeMeetServer& server) { ASSERT_TRUE(Console.ConnectTo(server)); }
  // These helpers find the form's controls by their component names, so renaming a component on
  // the form breaks the lookup.
  TStrings& Log() { return NamedComponent<TMemo>(*MainForm, "LogFile").Lines(); }
  bool Connected() { return NamedComponent<TIdTCPClient>(*MainForm, "client").Connected(); }
  TButton& ConnectButton() { return NamedComponent<TButton>(*MainForm, "ConnectConsoles"); }
  TControl& DisconnectButton() { return NamedComponent<TControl>(*MainForm, "DisconnectConsoles"); }
};

// Frame 0 at the server is the announcement: kind CC, sender padded to four characters as "J1  ",
// and the role caption as text. No message box may appear.
TEST_F(Connection, ConnectAnnouncesTheRoleAndSwapsTheButtons) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  EXPECT_EQ(server.Frames()[0], Frame("CC", "J1  ", "Judge 1 (Elements)"));
  EXPECT_FALSE(ConnectButton().Enabled());
  EXPECT_TRUE(DisconnectButton().Enabled());
  EXPECT_EQ(MainForm->LastIP, "127.0.0.1");
  EXPECT_TRUE(Boxes.empty());
}

// The client's port is pointed at a port nothing listens on, so the click fails. It shows exactly
// one box, and the buttons and LastIP stay as they were.
TEST_F(Connection, AServerThatCannotBeReachedChangesNothing) {
  NamedComponent<TIdTCPClient>(*MainForm, "client").SetPort(test::TFakeMeetServer::UnusedPort());
  const std::string lastIP = MainForm->LastIP;
  ConnectButton().Click();
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text,
            "Could not connect\rMake sure you have the correct ip address for the ZEL "
            "VARO\rand the ZEL VARO is running");
  EXPECT_TRUE(ConnectButton().Enabled());
  EXPECT_FALSE(DisconnectButton().Enabled());
  EXPECT_EQ(MainForm->LastIP, lastIP);
}

// Two frames arrive in one send. The third arrives in four pieces 30 ms apart: bytes 0-2, 3-10,
// 11-13 and 14 to the end. Each log line must still be one whole frame, in order, with control
// bytes shown as bracketed names.
TEST_F(Connection, FramesAreLoggedWholeWhateverTheSegmentsAndInOrder) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  const int before = Log().Count();
  server.Send(Frame("CM", "ZEL ", "one") + Frame("CM", "ZEL ", "two"));
  const std::string three = Frame("CM", "ZEL ", "three");
  server.SendInPieces(
      {three.substr(0, 3), three.substr(3, 8), three.substr(11, 3), three.substr(14)}, 30ms);
  // This waits, pumping messages, for three new log lines. ASSERT ends the test if they never
  // come.
  ASSERT_TRUE(test::PumpUntil([&] { return Log().Count() >= before + 3; }));
  EXPECT_EQ(Log().Strings(before), "client:[SOH]CMFREEZEL [STX]one[EOT]");
  EXPECT_EQ(Log().Strings(before + 1), "client:[SOH]CMFREEZEL [STX]two[EOT]");
  EXPECT_EQ(Log().Strings(before + 2), "client:[SOH]CMFREEZEL [STX]three[EOT]");
  // One more message pass after the three lines leaves the count at before + 3, so no leftover
  // piece was logged as a frame of its own.
  Console.App().ProcessMessages();
  EXPECT_EQ(Log().Count(), before + 3);
}

// The junk up to the EOT is logged as one line: 0x01 shows as [SOH] and 0x7F stays raw. The TX
// frame after it makes the second line, and the connection stays open.
TEST_F(Connection, JunkBetweenFramesIsLoggedAndTheNextFrameStillCounts) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  const int before = Log().Count();
  server.Send(std::string("garbage\x01\x7F") + EOT + Frame("TX", "ZEL ", "J9  \x11"));
  ASSERT_TRUE(test::PumpUntil([&] { return Log().Count() >= before + 2; }));
  EXPECT_EQ(Log().Strings(before), "client:garbage[SOH]\x7F[EOT]");
  EXPECT_TRUE(Connected());
}

// 16385 bytes with no frame marks make the console drop the connection. The buttons swap back, the
// client is disconnected and the server sees the close.
TEST_F(Connection, AnOverlongFrameEndsTheConnectionAndTheConsoleCanConnectAgain) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  server.Send(std::string(16385, 'x'));
  ASSERT_TRUE(test::PumpUntil([&] { return ConnectButton().Enabled(); }));
  EXPECT_FALSE(DisconnectButton().Enabled());
  EXPECT_FALSE(Connected());
  EXPECT_TRUE(server.WaitForClientClose());
}

// Row 1 of GridConnections (columns 1 to 3) is filled as an active own row. The server then sends
// a frame missing its last three bytes and closes. Once the console notices, the host and IP cells
// are empty and the status reads Off.
TEST_F(Connection, TheServerClosingMidFrameResetsTheButtonsAndTheOwnRow) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  auto& connections = NamedComponent<TStringGrid>(*MainForm, "GridConnections");
  connections.SetCells(1, 1, MainForm->OwnHostName);
  connections.SetCells(2, 1, "127.0.0.1");
  connections.SetCells(3, 1, "Active");
  const std::string whole = Frame("AI", "ZEL ", "half a frame");
  server.Send(whole.substr(0, whole.size() - 3));
  server.Close();
  ASSERT_TRUE(test::PumpUntil([&] { return ConnectButton().Enabled(); }));
  EXPECT_EQ(connections.Cells(1, 1), "");
  EXPECT_EQ(connections.Cells(2, 1), "");
  EXPECT_EQ(connections.Cells(3, 1), "Off");
}

// Disconnect sends CS "Off" and then IP with empty text, as frames 1 and 2 after the CC frame 0,
// then closes. With a second connection, ButtonHome2 from page 1 returns the notebook to page 0
// and closes too.
TEST_F(Connection, DisconnectConsoleSaysOffThenClosesAndHomeDoesTheSame) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  DisconnectButton().Click();
  ASSERT_TRUE(server.WaitForFrames(3));
  EXPECT_EQ(server.Frames()[1], Frame("CS", "J1  ", "Off"));
  EXPECT_EQ(server.Frames()[2], Frame("IP", "J1  ", ""));
  EXPECT_TRUE(server.WaitForClientClose());
  EXPECT_TRUE(ConnectButton().Enabled());

  test::TFakeMeetServer second;
  ConnectTo(second);
  NamedComponent<TNotebook>(*MainForm, "_Notebook").SetPageIndex(1);
  NamedComponent<TControl>(*MainForm, "ButtonHome2").Click();
  EXPECT_EQ(NamedComponent<TNotebook>(*MainForm, "_Notebook").PageIndex(), 0);
  EXPECT_TRUE(second.WaitForClientClose());
  EXPECT_TRUE(ConnectButton().Enabled());
}

// Three blanks send nothing, so frame 1 is " hello " with its spaces kept. The edit keeps its text
// after sending.
TEST_F(Connection, ChatOfBlanksSendsNothingAndTextIsSentUntrimmed) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  auto& edit = NamedComponent<TMVWEdit>(*MainForm, "EditMessage");
  edit.SetText("   ");
  MainForm->ButtonSendMessageClick(MainForm);
  edit.SetText(" hello ");
  MainForm->ButtonSendMessageClick(MainForm);
  ASSERT_TRUE(server.WaitForFrames(2));
  EXPECT_EQ(server.Frames()[1], Frame("CM", "J1  ", " hello "));
  EXPECT_EQ(edit.GetText(), " hello ");
}

TEST_F(Connection, FailedScoreWritesShowTheNoticeOnceAndReconnectOnce) {
  test::TFakeMeetServer server;
  ConnectTo(server);
  // Off the scoring page a lost connection alone shows nothing.
  ShowPage(OpeningPage);
  // Only after the reader has seen the close does every write fail.
  ASSERT_TRUE(Console.LoseConnection(server));
  auto& reconnect = NamedComponent<TTimer>(*MainForm, "ReconnectTimer");

  // With the connection lost, writes of kinds CS and CM fail with no notice and no reconnect. Only
  // the SD score below does both.
  MainForm->SendFrame("CS", "Active");
  MainForm->SendFrame("CM", "chat");
  EXPECT_FALSE(InvalidElements->Visible());
  EXPECT_FALSE(reconnect.Enabled());

  MainForm->SendFrame("SD", "9.50\x12");
  EXPECT_TRUE(InvalidElements->Visible());
  EXPECT_TRUE(reconnect.Enabled());
  InvalidElements->Hide();
  // A second failed score after the notice was hidden does not show it again.
  MainForm->SendFrame("SD", "9.50\x12");
  EXPECT_FALSE(InvalidElements->Visible());

  test::TFakeMeetServer again;
  NamedComponent<TIdTCPClient>(*MainForm, "client").SetPort(again.Port());
  // This calls the timer handler directly instead of waiting for its interval. It disables the
  // timer, connects to again and announces CC, and RetryCount becomes 1, which status panel 5
  // shows.
  MainForm->ReconnectTimerTimer(&reconnect);
  EXPECT_FALSE(reconnect.Enabled());
  ASSERT_TRUE(again.WaitForFrames(1));
  EXPECT_EQ(again.Frames()[0], Frame("CC", "J1  ", "Judge 1 (Elements)"));
  EXPECT_EQ(MainForm->RetryCount, 1);
  EXPECT_FALSE(ConnectButton().Enabled());
  EXPECT_NE(NamedComponent<TStatusBar>(*MainForm, "StatusBar1")
                .Panels()
                .Items(5)
                ->Text()
                .find("Retry Count: 1  "),
            std::string::npos);
}

// Judge 1's score that failed must never go out under the role the official picks next.
TEST_F(Connection, EveryWayBackToTheOpeningPageStopsAPendingReconnect) {
  // There are three ways home: ButtonHome2, a double click on the status bar, and F9. Each pass
  // connects, loses the connection and lets a failed score arm the reconnect before going home.
  const std::function<void()> ways[] = {[this] { Press("ButtonHome2"); },
                                        [] { MainForm->StatusBar1DblClick(MainForm); },
                                        [this] { Key(VK_F9); }};
  for (const auto& goHome : ways) {
    test::TFakeMeetServer server;
    ConnectTo(server);
    ASSERT_TRUE(Console.LoseConnection(server));
    MainForm->SendFrame("SD", "9.50\x12");
    goHome();
    test::TFakeMeetServer again;
    NamedComponent<TIdTCPClient>(*MainForm, "client").SetPort(again.Port());
    // 2000 ms on the console's clock would let an armed reconnect reach again. Connect staying
    // enabled shows it did not.
    Console.Clock().Advance(2000);
    EXPECT_TRUE(ConnectButton().Enabled());
  }
}

// A double tap on Home: by its second tap the Opening page shows, and the role button now under
// the finger is no choice of the official's.
TEST_F(Connection, TheSecondTapOfADoubleTapOnHomeChoosesNoRole) {
  // The form is shown because the taps go to real windows. Role 5 goes home by ButtonHome, role 13
  // by the grid's Home cell.
  MainForm->Show();
  for (const auto& [role, home] : {std::pair{5, "ButtonHome"}, std::pair{13, "GridDATC"}}) {
    test::TFakeMeetServer server;
    ChooseRole(role);
    ConnectTo(server);
    Receive("AE", "ZEL ", "1[DC1]0:10-0:20[DC2]TRE[DC2]TRE2a[DC2][DC2]1.5000[DC2]0.0[DC2]");
    ASSERT_TRUE(test::TakeFocus(MainForm->Handle()));
    auto& tapped = NamedComponent<TControl>(*MainForm, home);
    // The grid's Home is its "<-- Home" cell.
    const RECT area = role == 13 ? MainForm->GridDATC->CellRect(0, 0)
                                 : RECT{0, 0, tapped.Width(), tapped.Height()};
    std::optional<POINT> at;
    for (int i = 0; i < MainForm->ClientChoice->ButtonCount() && !at; ++i) {
      TControl& button = *MainForm->ClientChoice->Buttons(i);
      // The button's corner is mapped from screen into tapped's client coordinates, so both
      // rectangles share one space for IntersectRect.
      const POINT corner = tapped.ScreenToClient(button.ClientToScreen(POINT{0, 0}));
      const RECT under{corner.x, corner.y, corner.x + button.Width(), corner.y + button.Height()};
      // The tap point is the middle of the overlap with the first role button found beneath the
      // home control. The loop stops as soon as one is found.
      if (RECT both; IntersectRect(&both, &area, &under))
        at = POINT{(both.left + both.right) / 2, (both.top + both.bottom) / 2};
    }
    ASSERT_TRUE(at) << home;
    ASSERT_TRUE(test::Tap(tapped, *at, 2));
    EXPECT_EQ(Page(), OpeningPage);
    // ItemIndex still equals the role chosen before, so the second tap chose nothing.
    EXPECT_EQ(MainForm->ClientChoice->ItemIndex(), role) << home;
  }
  // Nor does the second tap of a double tap on a box's button: the first closed the box.
  ChooseRole(0);
  // The unused port makes Connect fail with its box. The double tap on its OK lies over button 14,
  // and the Close prompt's Cancel lies over button 13. Neither changes the caption, and Cancel
  // leaves the application running.
  NamedComponent<TIdTCPClient>(*MainForm, "client").SetPort(test::TFakeMeetServer::UnusedPort());
  ASSERT_TRUE(test::TapMessageBox([] { MainForm->ConnectConsoles->Click(); }, IDOK,
                                  *MainForm->ClientChoice->Buttons(14), 2));
  ASSERT_TRUE(test::TapMessageBox([] { MainForm->Close(); }, IDCANCEL,
                                  *MainForm->ClientChoice->Buttons(13), 2));
  EXPECT_EQ(MainForm->RoleCaption, "Judge 1 (Elements)");
  EXPECT_FALSE(Console.App().Terminated());
  // A tap elsewhere at once is a gesture of its own.
  TControl& judge2 = *MainForm->ClientChoice->Buttons(1);
  // A single tap on button 1 right afterwards does choose Judge 2.
  ASSERT_TRUE(test::Tap(judge2, POINT{judge2.Width() / 2, judge2.Height() / 2}, 1));
  EXPECT_EQ(MainForm->RoleCaption, "Judge 2 (Elements)");
}

// The referee never sends a score, yet sees the connection go, and the moves that could not leave
// go out after the one reconnect, each in its order. Enter meanwhile does nothing, not even after
// the window came back: the Opening page's buttons do not show.
TEST_F(Connection, ALostConnectionShowsOnTheRefereesPageAndFailedMovesGoOutAfterIt) {
  // As role 17, the notice shows as soon as the connection is lost, with no score sent. After the
  // window loses and regains focus, Enter on the referee page opens no box and does not connect.
  test::TFakeMeetServer server;
  MainForm->Show();
  ChooseRole(17);
  ASSERT_TRUE(test::TakeFocus(ConnectButton().Handle()));
  ConnectTo(server);
  ASSERT_TRUE(Console.LoseConnection(server));
  EXPECT_TRUE(InvalidElements->Visible());
  ASSERT_TRUE(test::AwayAndBack(MainForm->Handle()));
  ASSERT_EQ(Page(), RefereePage);
  ASSERT_TRUE(test::PressKeys({VK_RETURN}));
  EXPECT_TRUE(Boxes.empty());
  EXPECT_FALSE(Connected());
  // Both clicks fail to send. They go out after the reconnect as frames 1 and 2, behind CC at
  // frame 0.
  NamedComponent<TControl>(*MainForm, "ButtonNext").Click();
  NamedComponent<TControl>(*MainForm, "ButtonNext").Click();
  test::TFakeMeetServer again;
  ASSERT_TRUE(Console.ReconnectTo(again));
  Console.Clock().Advance(1000);
  ASSERT_TRUE(again.WaitForFrames(3));
  EXPECT_EQ(again.Frames()[1], Frame("MV", "HJ  ", "+1[DC1]"));
  EXPECT_EQ(again.Frames()[2], Frame("MV", "HJ  ", "+1[DC1]"));
  EXPECT_EQ(Page(), RefereePage);
}

// A server that closes each connection at once, before it said anything: that connection was the
// one reconnect, and the console waits on the Opening page for the official.
TEST_F(Connection, AConnectionThatEndsBeforeTheServerSpeaksIsTheOneReconnect) {
  // As role 16, the reconnect reaches a server that then closes. Even after 6000 ms, RetryCount
  // stays 1, the timer stays off and the Opening page shows.
  test::TFakeMeetServer server;
  ChooseRole(16);
  ConnectTo(server);
  ASSERT_TRUE(Console.LoseConnection(server));
  test::TFakeMeetServer refusing;
  ASSERT_TRUE(Console.ReconnectTo(refusing));
  ASSERT_TRUE(Console.LoseConnection(refusing));
  Console.Clock().Advance(6000);
  EXPECT_EQ(MainForm->RetryCount, 1);
  EXPECT_FALSE(NamedComponent<TTimer>(*MainForm, "ReconnectTimer").Enabled());
  EXPECT_EQ(Page(), OpeningPage);
}

TEST_F(Connection, AFailedReconnectShowsTheErrorAndStaysOnTheOpeningPage) {
  NamedComponent<TIdTCPClient>(*MainForm, "client").SetPort(test::TFakeMeetServer::UnusedPort());
  // With no connection made and an unused port, the handler shows one box containing "Socket
  // Error". Connect stays enabled and the page stays 0.
  MainForm->ReconnectTimerTimer(MainForm);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].Text.find("Socket Error"), std::string::npos) << Boxes[0].Text;
  EXPECT_TRUE(ConnectButton().Enabled());
  EXPECT_EQ(NamedComponent<TNotebook>(*MainForm, "_Notebook").PageIndex(), 0);
}

// The server resets while a CE box holds the reader, and the console's next write fails: the
// write closes the connection, so the reader stops with no read error of its own.
TEST_F(Connection, AWriteThatFailsWhileAFrameIsHandledStillEndsTheConnection) {
  // The first pass leaves the close to the reader. The second clicks Disconnect inside the box,
  // where Connect being enabled right after the click shows the reset happened there.
  for (const bool clickDisconnect : {false, true}) {
    SCOPED_TRACE(clickDisconnect ? "Disconnect clicked in the box" : "left to the reader");
    test::TFakeMeetServer server;
    ConnectTo(server);
    bool closedByWrite = false;
    bool resetInTheBox = false;
    // The test support runs WhileBoxShows while a box shows. Here the server aborts, and CM writes
    // repeat until the client reports it is disconnected.
    WhileBoxShows = [&] {
      server.Abort();
      closedByWrite = test::PumpUntil([&] {
        MainForm->SendFrame("CM", "still there?");
        return !Connected();
      });
      if (clickDisconnect) {
        DisconnectButton().Click();
        resetInTheBox = ConnectButton().Enabled();
      }
    };
    server.Send(Frame("CE", "ZEL ", "Server error"));
    ASSERT_TRUE(test::PumpUntil([&] { return !Boxes.empty(); }));
    // Clearing the hook keeps later boxes from running it. Boxes is emptied at the end of each
    // pass because the next pass counts boxes from empty.
    WhileBoxShows = nullptr;
    EXPECT_TRUE(closedByWrite);
    EXPECT_EQ(resetInTheBox, clickDisconnect);
    EXPECT_TRUE(test::PumpUntil([&] { return ConnectButton().Enabled(); }));
    EXPECT_FALSE(DisconnectButton().Enabled());
    Boxes.clear();
  }
  // A last connection shows the console can connect again after both passes.
  test::TFakeMeetServer again;
  ConnectTo(again);
  EXPECT_TRUE(DisconnectButton().Enabled());
}

// The program frees its notices before its main form: frames handled meanwhile find none.
TEST_F(Connection, FramesHandledAfterTheNoticesWereFreedFindNone) {
  // Deleting the forms leaves their globals null, as the two checks confirm. With no connection
  // made, the dispatched frame and the failing score find no notice, yet the score still arms
  // ReconnectTimer.
  delete ScoresForm;
  delete InvalidElements;
  EXPECT_EQ(ScoresForm, nullptr);
  EXPECT_EQ(InvalidElements, nullptr);
  MainForm->DispatchFrame(Frame("XX", "ZEL ", "#Rank^Team^tail"));
  MainForm->SendFrame("SD", "9.50\x12");
  EXPECT_TRUE(NamedComponent<TTimer>(*MainForm, "ReconnectTimer").Enabled());
}

} // namespace
} // namespace marivo::tessaline
