/*
 * Drives the Tessaline main form, its notices, the scores window and the difficulty editor into
 * chosen states, then passes each to ExpectSnapshot with a picture name, a control name and a
 * colour. Each test gets a console started in its own temporary current folder. States are reached
 * by calling handlers directly (Timer1Timer, FormKeyDown, ShowRolePage, DispatchFrame, the timer
 * handlers) instead of waiting for timers or input, so the order of calls in a test is what builds
 * each picture. Each test also asserts a few values on screen, so a picture taken in the wrong
 * state fails an assertion as well.
 */
#include <winsock2.h>

#include "console/common/NoticeForms.h"
#include "console/common/protocol/Protocol.h"
#include "console/tessaline/EditorForm.h"
#include "console/tessaline/MainForm.h"
#include "platform/ui/Application.h"
#include "tests/support/CoachCardText.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace marivo::tessaline {
namespace {

// Pictures of what the official sees at start-up, for a person to look at after `make test`.
class Snapshots : public test::ConsoleTest {
protected:
  // The base SetUp runs before Console.Start(), so whatever ConsoleTest prepares is already in
  // place when the console is created.
  void SetUp() override {
    ConsoleTest::SetUp();
    Console.Start();
  }

  // As a member, the folder is made in the fixture's constructor, before SetUp, so Console.Start()
  // already runs inside the fresh current folder.
  test::TTemporaryCurrentFolder Folder{"marivo-snapshots-"};
};

TEST_F(Snapshots, OpeningPageDetailsPanelAndNotices) {
  MainForm->Show();
  // Calling the Timer1 handler directly runs the step Timer1 would take after Show at once,
  // without advancing the console's clock.
  MainForm->Timer1Timer(MainForm);
  auto& notebook = NamedComponent<TNotebook>(*MainForm, "_Notebook");
  ASSERT_TRUE(notebook.Visible());
  ASSERT_EQ(notebook.PageIndex(), 0);
  ExpectSnapshot(*MainForm, "opening-page", "LabelOpeningTitle", clNavy);

  auto& details = NamedComponent<TPanel>(*MainForm, "PanelDetails");
  // The visibility is recorded before F5, so the picture's name follows the way F5 toggled the
  // panel: shown before gives "opening-page-without-details", hidden before gives "details-panel".
  const bool detailsShown = details.Visible();
  WORD key = VK_F5;
  MainForm->FormKeyDown(MainForm, key, 0);
  EXPECT_NE(details.Visible(), detailsShown);
  ExpectSnapshot(*MainForm, detailsShown ? "opening-page-without-details" : "details-panel",
                 "LabelOpeningTitle", clNavy);

  TObtainingIPAddress* notice = nullptr;
  Console.App().CreateForm(notice);
  notice->Show();
  ExpectSnapshot(*notice, "notice-retrieving-address", "PanelTitle", clWhite);
  EXPECT_TRUE(IsWindowVisible(notice->Handle()));

  InvalidElements->ShowAgain();
  ExpectSnapshot(*InvalidElements, "notice-lost-connection", "PanelLostConnection", clWhite);
  EXPECT_TRUE(InvalidElements->Visible());

  // A heading is written into cell (1, 0) before ShowAgain, so the grid in the picture is not
  // blank; ShowAgain is then expected to place the form at Left 10 with width 1346.
  ScoresForm->ScoresGrid->SetCells(1, 0, "Rank");
  ScoresForm->ShowAgain();
  EXPECT_EQ(ScoresForm->Left(), 10);
  EXPECT_EQ(ScoresForm->Width(), 1346);
  ExpectSnapshot(*ScoresForm, "notice-scores", "ScoresGrid", clWhite);
}

// The roles as a technical routine labels them, the impression judges' on two lines.
TEST_F(Snapshots, OpeningPageOfATechnicalRoutine) {
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  MainForm->DisciplineSelection->SetItemIndex(1);
  // Setting ItemIndex in code runs no change handler, so DisciplineSelectionChange is called by
  // hand to relabel the roles; item 6 then holds a carriage return, which the picture shows as two
  // lines.
  MainForm->DisciplineSelectionChange(MainForm, 1);
  MainForm->ClientChoice->SetItemIndex(6);
  EXPECT_EQ(MainForm->ClientChoice->Items().Strings(6), "Judge 2\r(Impression)");
  ExpectSnapshot(*MainForm, "opening-page-technical", "LabelOpeningTitle", clNavy);
}

TEST_F(Snapshots, AnElementJudgesPageWithItsConfirmation) {
  test::TFakeMeetServer server;
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  Console.ChooseLocalServer();
  ASSERT_TRUE(Console.ConnectTo(server));

  // The frame body is the row count "4", DC1, then four rows of six items, each item followed by
  // DC2: 24 items in all, sent as an "AE" frame from "ZEL ".
  std::string elements = std::string("4") + DC1;
  for (int row = 1; row <= 4; ++row)
    for (const char* item : {"0:10-0:20", "TRE", "1.2", "", "1.5000", "0.0"})
      elements += std::string(item) + DC2;
  MainForm->DispatchFrame(test::Frame("AE", "ZEL ", elements));
  for (const char* key : {"DETSCORE7", "DETSCORE25", "DETSCORE10", "DETSCORE8"})
    NamedComponent<TControl>(*MainForm, key).Click();
  // After the four named buttons are clicked, the notebook is expected on page 1, the page the
  // picture is meant to show.
  EXPECT_EQ(NamedComponent<TNotebook>(*MainForm, "_Notebook").PageIndex(), 1);
  ExpectSnapshot(*MainForm, "element-judge-page", "JudgeNum", clNavy);

  NamedComponent<TMVWSpeedButton>(*MainForm, "ButtonSendScore").Click();
  // The picture is taken only after the confirmation panel is seen to be visible.
  EXPECT_TRUE(NamedComponent<TWinControl>(*MainForm, "ScoreConfirmMain").Visible());
  ExpectSnapshot(*MainForm, "element-judge-confirmation", "ScoreConfirmTitle", clWhite);
}

TEST_F(Snapshots, AnImpressionJudgesPage) {
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  NamedComponent<TMVWRadioGroup>(*MainForm, "ClientChoice").SetItemIndex(6);
  // The role is chosen through the group found by name, then ShowRolePage turns to its page before
  // the three buttons are clicked.
  MainForm->ShowRolePage();
  for (const char* key : {"DETSCORE8", "DETSCORE75", "DETSCORE10"})
    NamedComponent<TControl>(*MainForm, key).Click();
  EXPECT_EQ(MainForm->ImpressionEdits[1]->GetText(), "10.0");
  ExpectSnapshot(*MainForm, "impression-judge-page", "JudgeNum", clNavy);
}

// The time keeper's page with three times, then a judge's page with the athlete strip and the
// LED scoreboard as the server's frames fill them.
TEST_F(Snapshots, TheTimeKeepersPageAndTheScoreboard) {
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  MainForm->DispatchFrame(
      test::Frame("AI", "ZEL ", "No 12[DC1]Aqua & Sun;Anna Lee;Bea Moss;[DC2]2"));
  MainForm->DispatchFrame(test::Frame("PR", "ZEL ", " 4 [DC1]85.1234^80.5^165.6234[DC2]"));
  auto& roles = NamedComponent<TMVWRadioGroup>(*MainForm, "ClientChoice");
  roles.SetItemIndex(16);
  MainForm->ShowRolePage();
  // VK_NEXT splits the keys into three groups, 453, 12 and 3107; the last group is expected to
  // show as "3:10.7" in RoutineTime.
  const std::vector<WORD> keys = {'4', '5', '3', VK_NEXT, '1', '2', VK_NEXT, '3', '1', '0', '7'};
  for (WORD key : keys)
    MainForm->FormKeyDown(MainForm, key, 0);
  EXPECT_EQ(NamedComponent<TControl>(*MainForm, "RoutineTime").Caption(), "3:10.7");
  ExpectSnapshot(*MainForm, "time-keeper-page", "LabelRoutineTime", clNavy);

  roles.SetItemIndex(0);
  MainForm->ShowRolePage();
  // Going back to role 0 shows the scoreboard panel that the earlier "PR" frame filled.
  EXPECT_TRUE(NamedComponent<TControl>(*MainForm, "PanelScoreboard").Visible());
  ExpectSnapshot(*MainForm, "scoreboard-and-athlete", "LabelAthlete", clWhite);
}

// The referee's, a difficulty controller's and the technical controller's pages, each with
// decisions in every look they can take.
TEST_F(Snapshots, DecisionPages) {
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  // Five rows of six items, each item followed by DC2. The third item is the long hybrid string
  // for "HYBRID" rows and "TRE2a" for the others.
  std::string elements = std::string("5") + DC1;
  const char* parts[] = {"TRE", "HYBRID", "ACRO", "HYBRID", "TRE"};
  for (const char* part : parts)
    for (const std::string& item :
         {std::string("0:10-0:20"), std::string(part),
          std::string(part == std::string("HYBRID") ? "T5a C2c+ C2a+*0.5 F1 2PR S3b-4F1c 5PC"
                                                    : "TRE2a"),
          std::string("4PC"), std::string("1.5000"), std::string("0.4")})
      elements += item + DC2;
  // One five-character flag string per row; row r uses decisions[r - 1].
  const char* decisions[] = {"10000", "01000", "00100", "10001", "01010"};
  // Each entry names the role to pick, the notebook page to force, the picture's name and its
  // title control; roles 13 and 19 share page 6.
  const struct {
    int Role;
    int Page;
    const char* Name;
    const char* Title;
  } pages[] = {{17, 4, "referee-page", "LabelHJDETTitle"},
               {13, 6, "difficulty-controller-page", "JudgeNum"},
               {19, 6, "technical-controller-page", "JudgeNum"}};
  auto& notebook = NamedComponent<TNotebook>(*MainForm, "_Notebook");
  for (const auto& page : pages) {
    NamedComponent<TMVWRadioGroup>(*MainForm, "ClientChoice").SetItemIndex(page.Role);
    MainForm->ShowRolePage();
    // The page is set after ShowRolePage and before the frame, so the grids are filled on the page
    // the picture shows.
    notebook.SetPageIndex(page.Page);
    MainForm->DispatchFrame(test::Frame("AE", "ZEL ", elements));
    auto& referee = NamedComponent<TStringGrid>(*MainForm, "GridReferee");
    auto& datc = NamedComponent<TStringGrid>(*MainForm, "GridDATC");
    for (int row = 1; row <= 5; ++row) {
      const std::string flags = decisions[row - 1];
      // Columns 9 to 11 get the whole flag string in both grids for role 19, and in the referee
      // grid only for the other roles.
      for (int col = 9; col <= 11; ++col) {
        referee.SetCells(col, row, flags);
        if (page.Role == 19)
          datc.SetCells(col, row, flags);
      }
      // The score moves along a diagonal, column 3 + row: row 1 in column 4, row 2 in column 5
      // with "0.00", the others "7.50".
      referee.SetCells(3 + row, row, row == 2 ? "0.00" : "7.50");
      // For roles other than 19, each flag goes to its own column: row 4's "10001" puts "1", "0",
      // "0", "0", "1" into the five DATCFlagColumns.
      if (page.Role != 19)
        for (int i = 0; i < 5; ++i)
          datc.SetCells(DATCFlagColumns[i], row, flags.substr(static_cast<std::size_t>(i), 1));
    }
    // Row 1's first cell is overwritten in both grids only after all rows are filled.
    datc.SetCells(0, 1, "*0:10-0:20");
    referee.SetCells(0, 1, "*0:10-0:20");
    // Checks that neither the frame nor the cell writes moved the notebook off the forced page.
    EXPECT_EQ(notebook.PageIndex(), page.Page);
    ExpectSnapshot(*MainForm, page.Name, page.Title, clNavy);
  }
}

TEST_F(Snapshots, ASynchronizationControllersPageDuringTheRoutine) {
  test::TFakeMeetServer server;
  MainForm->Show();
  MainForm->Timer1Timer(MainForm);
  Console.ChooseLocalServer();
  MainForm->ClientChoice->SetItemIndex(10);
  MainForm->ClientChoiceChange(MainForm, 10);
  ASSERT_TRUE(Console.ConnectTo(server));
  double now = 46095.5;
  // The form's clock is replaced by one that reads now, so the test moves time by hand in days:
  // 5.3 / 86400 and then 7.1 / 86400, 12.4 seconds in all, the "0:12.4" expected below.
  MainForm->Clock = [&now] { return now; };

  // Each pass advances the clock, fires the routine timer, clicks button 3 and fires the click
  // timer. The grid then holds its heading row and two more rows, three in all.
  MainForm->STCStartStop->Click();
  for (const double seconds : {5.3, 7.1}) {
    now += seconds / 86400;
    MainForm->TimerRoutineTimer(MainForm->TimerRoutine);
    MainForm->STCButton3->Click();
    MainForm->TimerClickTimer(MainForm->TimerClick);
  }
  MainForm->STCButton1->Click();
  EXPECT_EQ(MainForm->STCClock->Caption(), "0:12.4");
  EXPECT_EQ(MainForm->GridSTC->RowCount(), 3);
  EXPECT_EQ(MainForm->STCButton1->Color(), 0xC0C0C0);
  ExpectSnapshot(*MainForm, "stc-page", "LabelSTCTitle", clNavy);
}

TEST_F(Snapshots, TheDifficultyEditorWithABreakdownAndALimitMessage) {
  // The chart and the two XML files go into "Coach Card" under the temporary folder before the
  // editor is shown, so the editor reads them from there.
  const std::filesystem::path cards = Folder.Path() / "Coach Card";
  std::filesystem::create_directory(cards);
  std::ofstream(cards / DifficultyChartFile) << test::ChartText(
      {{"T", {{"T5a", "1"}}}, {"C", {{"C2c+", "0.6"}, {"C2a+", "0.4"}}}}, {{"4", {{"PC", "0.3"}}}});
  std::ofstream(cards / AcrobaticsFile) << "<?xml?>\n";
  std::ofstream(cards / MovementsFile) << "<?xml?>\n";
  EditorForm->EditBMDifficulty->SetText("T5a C2c+ C2a+*0.5 T5a T5a T5a");
  EditorForm->EditBMBonus->SetText("4PC");
  // ShowModalWith runs its steps while the editor is modal: the first takes the picture, the
  // second sets mrCancel, which is the result returned.
  const TModalResult result =
      test::ShowModalWith(*EditorForm, {[this] {
                                          ExpectSnapshot(*EditorForm, "difficulty-editor",
                                                         "LabelEditBMDifficulty", clWhite);
                                          return true;
                                        },
                                        [] {
                                          EditorForm->SetModalResult(mrCancel);
                                          return true;
                                        }});
  EXPECT_EQ(result, mrCancel);
  // The "C2a+*0.5" term appears as 0.200, half the chart's 0.4 for C2a+; the last three 1.000
  // values are the repeated T5a.
  EXPECT_EQ(EditorForm->EditBMDD->GetText(), "0.50 1.000 0.600 0.200 1.000 1.000 1.000");
  EXPECT_EQ(EditorForm->EditBMDDResults->Caption(), "5.600");
  EXPECT_TRUE(EditorForm->LabelDDError->Visible());
}

} // namespace
} // namespace marivo::tessaline
