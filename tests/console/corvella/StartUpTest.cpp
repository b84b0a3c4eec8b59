// Corvella's start-up, roles, details panel and keys that leave a page.
#include "tests/console/corvella/CorvellaFixture.h"

#include "console/corvella/rules/CorvellaRoles.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ConsoleFormTest.h"

namespace marivo::corvella {
namespace {

using StartUp = CorvellaConsole;

TEST_F(StartUp, TheConsoleOpensWithItsVersionRolesAndConnectionTable) {
  EXPECT_EQ(Console.App().Title(), "Marivo");
  EXPECT_EQ(MainForm->Caption(), "Marivo v1.8.0");
  EXPECT_EQ(MainForm->StatusBar1->Panels().Items(0)->Text(), "   Version 1.8.0");
  EXPECT_EQ(MainForm->LabelPower->Caption(), "Power");
  EXPECT_EQ(Page(), OpeningPage);
  EXPECT_TRUE(MainForm->_Notebook->Visible());
  EXPECT_EQ(MainForm->CurrentElementEdit, MainForm->DETJ1Det);
  EXPECT_EQ(MainForm->OwnRoleCode, "J1  ");
  EXPECT_EQ(MainForm->RoleCaption, "Judge 1 (Execution)");

  // The connection table has a heading row, and then one row per role from row 1 on, as the loop
  // below checks.
  auto& connections = *MainForm->GridConnections;
  EXPECT_EQ(connections.RowCount(), 19);
  const char* headings[] = {"Job", "Name", "IP", "Status"};
  for (int col = 0; col < 4; ++col)
    EXPECT_EQ(connections.Cells(col, 0), headings[col]);

  // Every role, its code and its caption in both disciplines; the table's rows follow.
  auto& roles = MainForm->ClientChoice->Items();
  ASSERT_EQ(roles.Count(), RoleCount);
  // Going free, technical, then free checks that the captions switch both ways. In each pass every
  // role is chosen in turn, and its code and caption must follow the discipline.
  for (const char* discipline : {"FREE", "TECH", "FREE"}) {
    Discipline(discipline);
    const bool technical = std::string(discipline) == "TECH";
    EXPECT_EQ(MainForm->CurrentDisciplineCode, discipline);
    for (int index = 0; index < RoleCount; ++index) {
      EXPECT_EQ(roles.Strings(index), RoleCaption(index, technical)) << index;
      EXPECT_EQ(connections.Cells(0, index + 1), RoleCaption(index, technical)) << index;
      ChooseRole(index);
      EXPECT_EQ(MainForm->OwnRoleCode, RoleCodes[static_cast<std::size_t>(index)]) << index;
      EXPECT_EQ(MainForm->RoleCaption, RoleCaption(index, technical)) << index;
    }
  }
  // The loops end on the last role chosen, and the later discipline change must keep that role's
  // code.
  EXPECT_EQ(roles.Strings(5), "Judge 1 (Art. Impression)");
  Discipline("TECH");
  EXPECT_EQ(roles.Strings(14), "Judge 5 (Elements)");
  EXPECT_EQ(MainForm->OwnRoleCode, "HJ  ") << "the role is kept through a discipline change";
}

TEST_F(StartUp, F5ShowsTheWholeDetailsPanelAndTheChatGoesOut) {
  // FormKeyDown takes the key by reference and zeroes it to mark it handled.
  WORD key = VK_F5;
  MainForm->FormKeyDown(MainForm, key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_TRUE(MainForm->PanelDetails->Visible());
  for (const char* part : {"LabelConnected", "ConnectedClients", "LogFile", "GridConnections",
                           "ChatFile", "EditMessage", "ButtonSendMessage"}) {
    auto& control = NamedComponent<TControl>(*MainForm, part);
    EXPECT_TRUE(control.Showing()) << part;
  }
  EXPECT_EQ(NamedComponent<TMVWSimpleLabel>(*MainForm, "LabelConnected").Caption(),
            "Who's Connected");

  marivo::test::TFakeMeetServer server;
  Console.ChooseLocalServer();
  // Connecting to a local fake server lets the sent chat be read back. The chat is the second
  // frame the server gets, with the message's blanks kept.
  ASSERT_TRUE(Console.ConnectTo(server));
  MainForm->EditMessage->SetText(" on deck ");
  NamedComponent<TMVWSpeedButton>(*MainForm, "ButtonSendMessage").Click();
  ASSERT_TRUE(server.WaitForFrames(2));
  EXPECT_EQ(server.Frames()[1], Frame("CM", "J1  ", " on deck "));
  // The server's chat lines show whole, each on its own line, a NUL as the traffic log writes it.
  server.Send(Frame("CM", "ZEL ", "line one") +
              Frame("CM", "ZEL ", std::string("two\0hidden tail", 15)) +
              Frame("CM", "ZEL ", "line three"));
  TMemo& chat = *MainForm->ChatFile;
  // Frames arrive asynchronously, so the message loop is pumped until three lines show before the
  // window text is read.
  ASSERT_TRUE(PumpUntil([&chat] { return chat.Lines().Count() >= 3; }));
  EXPECT_TRUE(
      WindowText(chat.Handle()).ends_with("line one\r\ntwo[NUL]hidden tail\r\nline three\r\n"))
      << WindowText(chat.Handle());

  // The battery read-out is a percentage with a blank, or "??" when the system knows none; the
  // presence poll is answered with it.
  MainForm->TimerPowerMeterTimer(MainForm->TimerPowerMeter);
  const std::string power = MainForm->LabelPower->Caption();
  EXPECT_TRUE(power == "??" || power == "Power" ||
              (power.size() > 2 && power.substr(power.size() - 2) == " %"))
      << power;
  // The empty TP frame is the presence poll, and the reply is a CS frame carrying Active followed
  // by the same power caption.
  server.Send(Frame("TP", "ZEL ", ""));
  ASSERT_TRUE(PumpUntil([&server] { return server.Frames().size() >= 3; }));
  EXPECT_EQ(server.Frames()[2], Frame("CS", "J1  ", "Active " + power));
}

TEST_F(StartUp, F9ReturnsToTheOpeningPageAndNeverExits) {
  marivo::test::TFakeMeetServer server;
  Console.ChooseLocalServer();
  ChooseRole(3);
  ASSERT_TRUE(Console.ConnectTo(server));
  ASSERT_EQ(Page(), IndividualPage);
  // Pressing F9 twice shows that a second press on the opening page stays there, with no exit
  // question and without ending the application.
  for (int press = 0; press < 2; ++press) {
    WORD key = VK_F9;
    MainForm->FormKeyDown(MainForm, key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Page(), OpeningPage);
  }
  EXPECT_TRUE(Boxes.empty()) << "no exit question";
  EXPECT_FALSE(Console.App().Terminated());
  EXPECT_TRUE(MainForm->ConnectConsoles->Enabled());
  // Returning to the opening page also closes the link, which shows as the server's client
  // closing, and re-enables ConnectConsoles.
  EXPECT_TRUE(server.WaitForClientClose());
}

// What the shared form's tests need to know of Corvella.
struct CorvellaForm {
  static constexpr const char* FolderPrefix = "marivo-corvella-";
  static constexpr int RoleCount = corvella::RoleCount;
  // The stored role and the picked role are both index 16, the head judge with code HJ.
  static constexpr test::TRoleSeen StoredRole{16, "HJ  ", "Head Judge"};
  static constexpr test::TRoleSeen PickedRole{16, "HJ  ", "Head Judge"};
  static constexpr int PickedPage = RefereePage;
  static constexpr const char* PickedLabel = nullptr;
  static constexpr const char* RoutineClock = nullptr;
  // Role 15 is the time keeper, and role 16 enters penalties.
  static constexpr int TimeKeeper = 15;
  static constexpr std::optional<int> PenaltiesRole = 16;
  // Each entry names a role, the button it presses, the code it sends under and the expected
  // payload. The time keeper sends three times and the head judge sends two penalties.
  static constexpr test::TSentAtOnce SentAtOnce[] = {
      {15, "ButtonSendTime", "TIME", "0:00.0[DC1]0:00.0[DC2]1:23.4[DC3]"},
      {16, "ButtonSendHJ", "HJ  ", "0.0[DC1]0.0[DC2]"}};
  static constexpr int Judge = 5;
  // Shifted in, 8.5 from any score.
  static constexpr WORD JudgeKeys[] = {'8', '5'};
  // The withdrawal is a single 0.0 with its one separator, the same shape SingleScorePayload
  // builds.
  static constexpr const char* JudgeWithdrawal = "0.0[DC1]";
};

} // namespace
} // namespace marivo::corvella

namespace marivo::test {
// Runs the shared ConsoleForm typed tests with the Corvella values above.
INSTANTIATE_TYPED_TEST_SUITE_P(Corvella, ConsoleForm, corvella::CorvellaForm);
} // namespace marivo::test
