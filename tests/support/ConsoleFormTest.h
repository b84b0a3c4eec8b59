#pragma once

#include "platform/rtl/IniFile.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/MessagePump.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/ShippedForms.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace marivo::test {

// A role on the Opening page: its index in the group, its code in frames and its caption.
struct TRoleSeen {
  int Index;
  const char* Code;
  const char* Caption;
};

// An entry that goes out without a confirmation: the role, its send button, the code it goes
// out as, and its payload with the routine time at 1:23.4.
struct TSentAtOnce {
  int Role;
  const char* Button;
  const char* Code;
  const char* Payload;
};

// What the shared form does alike in both consoles, tested once over each. Traits, given by each
// console's test program, says what differs: FolderPrefix, RoleCount, StoredRole (the role a
// confirmed exit keeps), PickedRole with PickedPage and PickedLabel (the judge's label its page
// shows, or nullptr), RoutineClock (a timer of the console's own that a confirmed exit stops, or
// nullptr), SentAtOnce, TimeKeeper, PenaltiesRole (the role that gives penalties, where one
// does), and Judge with JudgeKeys (a judge with a confirmation, and keys that give the same score
// from whatever the entries hold) and JudgeWithdrawal (the payload of its withdrawal).
template <class Traits> class ConsoleForm : public MeetServerTest<> {
protected:
  void SetUp() override {
    MeetServerTest::SetUp();
    StartConsole();
  }

  // The main form shown, then its second stage 100 ms later, as after a double click.
  void StartConsole() {
    Console.Start();
    Form().Show();
    Console.Clock().Advance(100);
    ASSERT_TRUE(Form().TimerPowerMeter->Enabled()) << "the second start-up stage did not run";
  }
  std::string SettingsFile() const { return (Folder.Path() / "Settings.ini").string(); }
  // The server's next athlete or team, named for its club.
  static std::string Athlete(const std::string& club) {
    return Frame("AI", "ZEL ", "0012[DC1]" + club + ";Anna Berg;[DC2]1");
  }

  TTemporaryCurrentFolder Folder{Traits::FolderPrefix};
};

TYPED_TEST_SUITE_P(ConsoleForm);

TYPED_TEST_P(ConsoleForm, ConfirmedExitWritesTheSettingsTheNextStartReads) {
  constexpr TRoleSeen stored = TypeParam::StoredRole;
  TConsoleForm& form = this->Form();
  form.SetBounds(30, 20, 1100, 700);
  ClickWithMouse(*form.ClientChoice->Buttons(stored.Index));
  ASSERT_EQ(form.ClientChoice->ItemIndex(), stored.Index);
  if (TypeParam::RoutineClock)
    this->template Part<TTimer>(TypeParam::RoutineClock).SetEnabled(true);
  this->Answer = IDOK;
  form.Close();
  ASSERT_EQ(this->Boxes.size(), 1u);
  EXPECT_EQ(this->Boxes[0].Text, "Press OK to confirm you want to exit this program.");
  EXPECT_TRUE(this->Console.App().Terminated());
  EXPECT_FALSE(form.TimerPowerMeter->Enabled());
  if (TypeParam::RoutineClock) {
    EXPECT_FALSE(this->template Part<TTimer>(TypeParam::RoutineClock).Enabled());
  }

  ASSERT_TRUE(std::filesystem::exists(this->SettingsFile()));
  TIniFile ini(this->SettingsFile());
  const std::vector<int> bounds{30, 20, 1100, 700};
  EXPECT_EQ((std::vector<int>{
                ini.ReadInteger("Synchro", "Left", -1), ini.ReadInteger("Synchro", "Top", -1),
                ini.ReadInteger("Synchro", "Width", -1), ini.ReadInteger("Synchro", "Height", -1)}),
            bounds);
  EXPECT_EQ(ini.ReadString("Synchro", "LastIP", ""), "This Computer");
  EXPECT_EQ(ini.ReadInteger("Synchro", "Who", -1), stored.Index);

  this->Console.Close();
  this->StartConsole();
  TConsoleForm& next = this->Form();
  EXPECT_EQ((std::vector<int>{next.Left(), next.Top(), next.Width(), next.Height()}), bounds);
  EXPECT_EQ(next.ClientChoice->ItemIndex(), stored.Index);
  EXPECT_EQ(next.OwnRoleCode, stored.Code);
  EXPECT_EQ(next.RoleCaption, stored.Caption);
}

// Four columns of five roles. The official's mouse on one makes the group click, then change,
// once for each new role, and the role state follows the change, so the role picked is the one
// that connects.
TYPED_TEST_P(ConsoleForm, RolePickedWithTheMouseIsTheRoleThatConnects) {
  constexpr TRoleSeen picked = TypeParam::PickedRole;
  TConsoleForm& form = this->Form();
  TMVWRadioGroup& roles = *form.ClientChoice;
  ASSERT_EQ(roles.ButtonCount(), TypeParam::RoleCount);
  for (int index = 0; index < roles.ButtonCount(); ++index) {
    EXPECT_EQ(roles.Buttons(index)->Left(), roles.Buttons(index / 5 * 5)->Left()) << index;
    EXPECT_EQ(roles.Buttons(index)->Top(), roles.Buttons(index % 5)->Top()) << index;
  }
  TMessageRecorder recorder;
  roles.OnClick = recorder.Noting("ClientChoice", "click");
  roles.OnChange = recorder.NotingChange("ClientChoice", roles.OnChange);
  const std::vector<std::string> clickedAndChanged{
      "ClientChoice.click", "ClientChoice.change " + std::to_string(picked.Index)};
  TMVWButtonControl& button = *roles.Buttons(picked.Index);

  ClickWithMouse(button);
  EXPECT_EQ(recorder.Sequence(), clickedAndChanged);
  EXPECT_EQ(form.RoleCaption, picked.Caption);
  EXPECT_EQ(form.OwnRoleCode, picked.Code);

  recorder.Clear();
  ClickWithMouse(button);
  roles.SetItemIndex(3);
  EXPECT_TRUE(recorder.Sequence().empty()) << "the chosen role again, or a role set in code";
  EXPECT_EQ(form.OwnRoleCode, picked.Code);
  ClickWithMouse(button);
  EXPECT_EQ(recorder.Sequence(), clickedAndChanged);

  this->Console.ChooseLocalServer();
  TFakeMeetServer server;
  ASSERT_TRUE(this->Console.ConnectTo(server));
  EXPECT_EQ(server.Frames()[0], Frame("CC", picked.Code, picked.Caption));
  EXPECT_EQ(form.LastRoleIndex, picked.Index);
  EXPECT_EQ(this->Page(), TypeParam::PickedPage);
  if (TypeParam::PickedLabel) {
    EXPECT_EQ(form.JudgeNum->Caption(), TypeParam::PickedLabel);
  }
}

// Each form read from its file writes back what the file says, but for what is known to differ.
TYPED_TEST_P(ConsoleForm, EveryShippedFormWritesBackAsItsFileHasIt) {
  EXPECT_EQ(UnexplainedWriteBackDifferences(), std::vector<std::string>{});
}

// Times and penalties go out without a confirmation: those that failed go out after the
// reconnect and take their receipt as usual.
TYPED_TEST_P(ConsoleForm, TimesAndPenaltiesThatFailedToGoOutAreSentAgainAfterTheReconnect) {
  this->Console.ChooseLocalServer();
  for (const TSentAtOnce& entry : TypeParam::SentAtOnce) {
    SCOPED_TRACE(entry.Code);
    TFakeMeetServer first;
    TFakeMeetServer again;
    this->ChooseRole(entry.Role);
    ASSERT_TRUE(this->Console.ConnectTo(first));
    ASSERT_TRUE(this->Console.LoseConnection(first));
    this->Form().RoutineTime->SetCaption("1:23.4");
    this->Press(entry.Button);
    ASSERT_TRUE(this->Console.ReconnectTo(again));
    this->Console.Clock().Advance(1000);
    ASSERT_TRUE(again.WaitForFrames(2));
    EXPECT_EQ(again.Frames()[1], Frame("SD", entry.Code, entry.Payload));
    this->Receive("TX", "ZEL ", entry.Code + std::string("[DC1]"));
    EXPECT_EQ(this->Caption(entry.Button), "Thank You");
    this->Key(VK_F9);
  }
}

TYPED_TEST_P(ConsoleForm, TheTimeKeeperTypesTimesAndSendsThemAtOnce) {
  TConsoleForm& form = this->Form();
  this->Console.ChooseLocalServer();
  this->ConnectAs(TypeParam::TimeKeeper);
  this->NewFrames();
  ASSERT_EQ(this->Page(), TimersPage);
  for (const char* key : {"TIMESCORE4", "TIMESCORE5", "TIMESCORE3"})
    this->Press(key);
  this->Key(VK_NEXT);
  this->Key('2');
  this->Key(VK_NEXT);
  this->template Part<TMVWSimpleLabel>("LabelRoutineTime").Click();
  this->Press("TIMESCORE3");
  // On a time the 10 key is the digits 1 and 0.
  ASSERT_TRUE(TakeFocus(form.Handle()));
  ASSERT_TRUE(PressKeys({'X', '7'}));
  EXPECT_EQ(form.WalkOnTime->Caption(), "0:45.3");
  EXPECT_EQ(form.DeckTime->Caption(), "0:00.2");
  EXPECT_EQ(form.RoutineTime->Caption(), "3:10.7");
  this->Key(VK_RETURN);
  EXPECT_EQ(this->NewFrames(),
            std::vector<std::string>{Frame("SD", "TIME", "0:45.3[DC1]0:00.2[DC2]3:10.7[DC3]")});
  EXPECT_FALSE(form.ScoreConfirmMain->Visible());
  this->Press("ButtonSendScore");
  EXPECT_FALSE(form.ScoreConfirmMain->Visible())
      << "no confirmation panel lives on the Timers page";
}

// An arrow moves beside the time, or the penalty, chosen and is drawn there alone: no trail
// where it was.
TYPED_TEST_P(ConsoleForm, TheArrowShowsOnlyBesideTheSelectedTimeOrPenalty) {
  struct TStep {
    WORD Key;
    int Tag;
  };
  const auto expectArrowAlone = [this](TMVWLImage& arrow, std::initializer_list<TStep> steps) {
    HWND parent = arrow.Parent()->Handle();
    const RECT column{arrow.Left(), 0, arrow.Left() + arrow.Width(), arrow.Parent()->Height()};
    for (const TStep& step : steps) {
      if (step.Key)
        this->Key(step.Key);
      ASSERT_EQ(arrow.Tag(), step.Tag);
      // Only what the move itself asked to repaint is painted.
      RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      const auto green = CountColorInRows(ScreenPixels(parent, column), arrow.Width(), arrow.Top(),
                                          arrow.Top() + arrow.Height(), RGB(0, 0xA0, 0));
      EXPECT_GT(green.Inside, 500) << "no arrow beside field " << step.Tag;
      EXPECT_EQ(green.Outside, 0) << "a trail after moving to field " << step.Tag;
    }
  };
  this->ShowPage(TimersPage);
  expectArrowAlone(
      *this->Form().Arrow,
      {{0, 1}, {VK_NEXT, 2}, {VK_NEXT, 3}, {VK_NEXT, 1}, {VK_PRIOR, 3}, {VK_PRIOR, 2}});
  if (!TypeParam::PenaltiesRole)
    return;
  this->Console.ChooseLocalServer();
  this->ConnectAs(*TypeParam::PenaltiesRole);
  ASSERT_EQ(this->Page(), RefereePage);
  expectArrowAlone(*this->Form().HJArrow, {{0, 4}, {VK_NEXT, 5}, {VK_NEXT, 4}, {VK_NEXT, 5}});
}

// "Thank You" shows only while the page shows the times the server received: not beside times
// corrected since, nor beside the next athlete's. Times that could not leave go out after the
// reconnect, a failed reconnect or Home only for the athlete and role they were typed for;
// otherwise a notice says what was not sent.
TYPED_TEST_P(ConsoleForm, TimesAreThankedForAndSentOnlyForTheAthleteTheyWereTypedFor) {
  TConsoleForm& form = this->Form();
  const std::string receipt = Frame("TX", "ZEL ", "TIME[DC1]");
  const auto thanked = [&form] { return form.ButtonSendTime->Caption() == "Thank You"; };
  this->Console.ChooseLocalServer();
  this->ConnectAs(TypeParam::TimeKeeper);
  this->Receive(this->Athlete("Team A"));
  ASSERT_TRUE(TakeFocus(form.Handle()));
  ASSERT_TRUE(PressKeys({'1', '2', '3', '4', VK_RETURN, '5'}));
  this->Receive(receipt);
  EXPECT_FALSE(thanked()) << "2:34.5 never went out";
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  this->Receive(receipt);
  EXPECT_TRUE(thanked());
  EXPECT_NE(form.ButtonSendHJ->Caption(), "Thank You") << "the time keeper's receipt";
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  this->Receive(this->Athlete("Team B"));
  ASSERT_TRUE(PressKeys({'5', '1', '2'}));
  this->Receive(receipt);
  EXPECT_FALSE(thanked()) << "Team A's receipt beside Team B's 0:51.2";

  const std::string times = "0:51.2[DC1]0:00.0[DC2]0:00.0[DC3]";
  ASSERT_TRUE(this->Console.LoseConnection(this->Server));
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  TFakeMeetServer moved;
  ASSERT_TRUE(this->Console.ReconnectTo(moved));
  ASSERT_TRUE(this->Console.Receive(moved, this->Athlete("Team C")));
  EXPECT_EQ(this->SentSinceConnect(moved), std::vector<std::string>{});
  ASSERT_FALSE(this->Boxes.empty());
  EXPECT_EQ(this->Boxes.back().Text, "Not sent: times 0:51.2 0:00.0 0:00.0 for Team B");

  // The one reconnect fails, then Home: what waited goes out on the next connect as this role.
  ASSERT_TRUE(this->Console.LoseConnection(moved));
  ASSERT_TRUE(PressKeys({'5', '1', '2', VK_RETURN}));
  form.client->SetPort(TFakeMeetServer::UnusedPort());
  this->Console.Clock().Advance(2000);
  ASSERT_NE(this->Boxes.back().Text.find("Socket Error"), std::string::npos);
  for (const bool viaHome : {false, true}) {
    TFakeMeetServer back;
    ASSERT_TRUE(this->Console.ConnectTo(back));
    ASSERT_TRUE(this->Console.Receive(back, this->Athlete("Team C")));
    EXPECT_EQ(this->SentSinceConnect(back), std::vector<std::string>{Frame("SD", "TIME", times)});
    ASSERT_TRUE(this->Console.LoseConnection(back));
    ASSERT_TRUE(TakeFocus(form.Handle()));
    ASSERT_TRUE(PressKeys({VK_RETURN, VK_F9}));
    if (viaHome)
      this->ChooseRole(TypeParam::PickedRole.Index);
  }
  TFakeMeetServer another;
  ASSERT_TRUE(this->Console.ConnectTo(another));
  EXPECT_EQ(this->SentSinceConnect(another), std::vector<std::string>{});
  EXPECT_EQ(this->Boxes.back().Text, "Not sent: times 0:51.2 0:00.0 0:00.0 for Team C")
      << "another role";
}

// A judge's score: Cancel on the green panel withdraws it even after a second Accept; a
// withdrawal made while the connection is down goes out as the withdrawal; a score accepted
// while it is down is offered again and stays offered while the server re-announces the athlete.
// A re-announcement leaves the confirmation, red or green, as the official sees it.
TYPED_TEST_P(ConsoleForm, AScoreAndItsWithdrawalReachTheServerOnceWhateverTheConnectionDoes) {
  TConsoleForm& form = this->Form();
  const std::string receipt = Frame("TX", "ZEL ", "J6  [DC1]");
  const std::string withdrawal = Frame("SD", "J6  ", TypeParam::JudgeWithdrawal);
  const auto typeScore = [] {
    for (WORD key : TypeParam::JudgeKeys)
      ASSERT_TRUE(PressKeys({key}));
  };
  this->Console.ChooseLocalServer();
  this->ConnectAs(TypeParam::Judge);
  this->Receive(this->Athlete("Team A"));
  ASSERT_TRUE(TakeFocus(form.Handle()));
  typeScore();
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  this->Receive(this->Athlete("Team A"));
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  const std::string score = this->LastSent();
  this->Receive(receipt);
  this->Receive(this->Athlete("Team A"));
  ASSERT_EQ(form.ScoreConfirmMain->Color(), clGreen);
  ASSERT_TRUE(PressKeys({VK_RETURN, VK_ESCAPE}));
  EXPECT_EQ(this->NewFrames(), (std::vector<std::string>{score, withdrawal}));
  this->Receive(receipt);

  typeScore();
  ASSERT_TRUE(PressKeys({VK_RETURN, VK_RETURN}));
  this->Receive(receipt);
  EXPECT_NE(form.ScoreConfirmMain->Color(), clGreen) << "the withdrawal's receipt";
  this->Receive(receipt);
  ASSERT_EQ(form.ScoreConfirmMain->Color(), clGreen);
  ASSERT_TRUE(this->Console.LoseConnection(this->Server));
  ASSERT_TRUE(PressKeys({VK_ESCAPE}));
  TFakeMeetServer again;
  ASSERT_TRUE(this->Console.ReconnectTo(again));
  ASSERT_TRUE(this->Console.Receive(again, this->Athlete("Team A")));
  EXPECT_EQ(this->SentSinceConnect(again), std::vector<std::string>{withdrawal});
  EXPECT_FALSE(form.ScoreConfirmMain->Visible()) << "the withdrawn score offered again";

  typeScore();
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  ASSERT_TRUE(this->Console.LoseConnection(again));
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  TFakeMeetServer goneBeforeNaming;
  ASSERT_TRUE(this->Console.ReconnectTo(goneBeforeNaming));
  ASSERT_TRUE(this->Console.Receive(goneBeforeNaming, Frame("CM", "ZEL ", "hello")));
  ASSERT_TRUE(this->Console.LoseConnection(goneBeforeNaming));
  TFakeMeetServer third;
  ASSERT_TRUE(this->Console.ReconnectTo(third));
  this->Console.Clock().Advance(1000);
  EXPECT_TRUE(form.ScoreConfirmMain->Visible()) << "the server named no athlete: the same one";
  ASSERT_TRUE(this->Console.Receive(third, this->Athlete("Team A")));
  ASSERT_TRUE(form.ScoreConfirmMain->Visible()) << "closed by the server's re-announcement";
  ASSERT_TRUE(PressKeys({VK_RETURN}));
  EXPECT_EQ(this->SentSinceConnect(third), std::vector<std::string>{score});

  ASSERT_TRUE(this->Console.Receive(third, receipt));
  ASSERT_TRUE(this->Console.Receive(third, Frame("EI", "ZEL ", "FREE[DC1]Next Routine[DC2]")));
  ASSERT_TRUE(this->Console.Receive(third, this->Athlete("Team A")));
  EXPECT_FALSE(form.ScoreConfirmMain->Visible()) << "the same team in another routine";
  ASSERT_TRUE(PressKeys({VK_ESCAPE}));
  EXPECT_EQ(this->SentSinceConnect(third), std::vector<std::string>{score});
}

REGISTER_TYPED_TEST_SUITE_P(ConsoleForm, ConfirmedExitWritesTheSettingsTheNextStartReads,
                            RolePickedWithTheMouseIsTheRoleThatConnects,
                            EveryShippedFormWritesBackAsItsFileHasIt,
                            TimesAndPenaltiesThatFailedToGoOutAreSentAgainAfterTheReconnect,
                            TheTimeKeeperTypesTimesAndSendsThemAtOnce,
                            TheArrowShowsOnlyBesideTheSelectedTimeOrPenalty,
                            TimesAreThankedForAndSentOnlyForTheAthleteTheyWereTypedFor,
                            AScoreAndItsWithdrawalReachTheServerOnceWhateverTheConnectionDoes);

} // namespace marivo::test
