// What the server's frames do on the earlier rules' console, fed as the reader hands them over.
#include "tests/console/corvella/CorvellaFixture.h"

namespace marivo::corvella {
namespace {

using ServerMessages = CorvellaConsole;

// Role 2 is the console that receives judge 3's final score as its own, while role 6 belongs to
// another judge. Both consoles show the grid cell, but only role 2's ScoreEdit changes, so
// ScoreEdit is reset to 0.0 before each frame.
TEST_F(ServerMessages, FinalScoresReachTheGridEverywhereAndTheScoreOnlyOnTheirOwnConsole) {
  for (int role : {2, 6}) {
    ChooseRole(role);
    MainForm->ScoreEdit->SetCaption("0.0");
    // The score is surrounded by blanks, yet the grid and the edit show 8.5 trimmed. Judge 3 lands
    // on column 3 of row 1.
    Receive("FS", "ZEL ", "3[DC1] 8.5 [DC2]");
    EXPECT_EQ(MainForm->HJGrid->Cells(3, 1), "8.5") << role;
    EXPECT_EQ(MainForm->ScoreEdit->Caption(), role == 2 ? "8.5" : "0.0") << role;
  }
  // Artistic and free difficulty judges on their rows; the time keeper and the head judge on
  // their own consoles only.
  Receive("FS", "ZEL ", "7[DC1]7.0[DC2]");
  // Judges fill the grid five to a row. Judge 7 lands on column 2 of row 2 and judge 14 on column
  // 4 of row 3, as the next two checks show.
  Receive("FS", "ZEL ", "14[DC1]6.5[DC2]");
  EXPECT_EQ(MainForm->HJGrid->Cells(2, 2), "7.0");
  EXPECT_EQ(MainForm->HJGrid->Cells(4, 3), "6.5");
  // Judge 16 carries three times. On role 6's console, still chosen from the loop, the walk-on
  // time stays 0:00.0.
  Receive("FS", "ZEL ", "16[DC1]1:02.3[DC2]0:00[DC3]2:50.1[DC4]");
  EXPECT_EQ(MainForm->WalkOnTime->Caption(), "0:00.0");
  ChooseRole(15);
  // On role 15 the three times fill walk-on, deck and routine in payload order. The short 0:00 is
  // shown padded as 0:00.0.
  Receive("FS", "ZEL ", "16[DC1]1:02.3[DC2]0:00[DC3]2:50.1[DC4]");
  EXPECT_EQ(MainForm->WalkOnTime->Caption(), "1:02.3");
  EXPECT_EQ(MainForm->DeckTime->Caption(), "0:00.0");
  EXPECT_EQ(MainForm->RoutineTime->Caption(), "2:50.1");
  EXPECT_EQ(MainForm->Arrow->Tag(), 1);
  ChooseRole(16);
  // Judge 17 carries two penalties, time first and then technical. They are checked on role 16,
  // the head judge's console.
  Receive("FS", "ZEL ", "17[DC1]0.5[DC2]1.0[DC3]");
  EXPECT_EQ(MainForm->TimePenalty->Caption(), "0.5");
  EXPECT_EQ(MainForm->TechnicalPenalty->Caption(), "1.0");

  // The next team's grid starts empty; the same team again keeps it.
  for (const char* team : {"0001", "0001", "0002"}) {
    // The check runs before each frame, so it sees what the previous frame did. The grid still
    // holds 7.0 after both 0001 frames and is cleared only by 0002, as the check below the loop
    // shows.
    EXPECT_EQ(MainForm->HJGrid->Cells(2, 2), "7.0") << "before team " << team;
    Receive("AI", "ZEL ", std::string(team) + "[DC1]Team;[DC2]");
  }
  for (const auto& [col, row] : {std::pair{3, 1}, std::pair{2, 2}, std::pair{4, 3}})
    EXPECT_EQ(MainForm->HJGrid->Cells(col, row), "") << col << " " << row;
}

TEST_F(ServerMessages, ATechnicalElementJudgesScoresFillFiveRowsAndTheirOwnEdits) {
  // Role 16 in a technical routine gets the eight-row grid: a heading row, execution, impression
  // and five element rows.
  ChooseRole(16);
  Discipline("TECH");
  ASSERT_EQ(MainForm->HJGrid->RowCount(), 8);
  // A relayed score from J12 fills column 2 from row 3 down, the same place a final score for
  // judge 12 takes. Row 0 keeps the column heading.
  Receive("SD", "J12 ", "1.0[DC1]2.0[DC2]3.0[DC3]4.0[DC4]5.0[DC5]");
  EXPECT_EQ(GridColumn(2),
            (std::vector<std::string>{"Judge 2", "", "", "1.0", "2.0", "3.0", "4.0", "5.0"}));
  EXPECT_EQ(ElementTexts(), std::vector<std::string>(5, "")) << "another judge's scores";

  // Role 11 is the console for judge 12, so final scores for judge 12 fill its five element edits
  // as well as the shared grid.
  ChooseRole(11);
  // The last element score has no closing separator and is still read.
  Receive("FS", "ZEL ", "12[DC1]1.5[DC2]2.5[DC3]3.5[DC4]4.5[DC5]5.5");
  EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"1.5", "2.5", "3.5", "4.5", "5.5"}));
  EXPECT_EQ(MainForm->HJGrid->Cells(2, 7), "5.5");
  // A relayed frame from J12 also reaches role 11's edits and replaces the final scores there.
  Receive("SD", "J12 ", "9.0[DC1]8.0[DC2]7.0[DC3]6.0[DC4]5.0[DC5]");
  EXPECT_EQ(ElementTexts(), (std::vector<std::string>{"9.0", "8.0", "7.0", "6.0", "5.0"}));

  // In a free routine the same judge is a difficulty judge with one score on row 3.
  ChooseRole(16);
  // Switching to free rebuilds the grid with four rows, which drops the element rows and their old
  // scores.
  Discipline("FREE");
  ASSERT_EQ(MainForm->HJGrid->RowCount(), 4);
  EXPECT_EQ(GridColumn(2), (std::vector<std::string>{"Judge 2", "", "", ""}))
      << "no element score beside Difficulty";
  // In a free routine J13 relays one score, and it lands on row 3 of column 3.
  Receive("SD", "J13 ", "6.5[DC1]");
  EXPECT_EQ(GridColumn(3), (std::vector<std::string>{"Judge 3", "", "", "6.5"}));
}

// A technical element judge's five scores reach a free routine's grid in its one row; nothing is
// written below the grid, and no number outside the panel changes anything.
TEST_F(ServerMessages, ScoresBeyondTheGridOrFromNoJudgeChangeNothing) {
  ChooseRole(16);
  Discipline("TECH");
  // Going through technical to free leaves a four-row grid. The code is then forced back to TECH,
  // so the frame parses into five element scores while the grid has only one element row.
  Discipline("FREE");
  MainForm->CurrentDisciplineCode = "TECH";
  Receive("SD", "J11 ", "1.0[DC1]2.0[DC2]3.0[DC3]4.0[DC4]5.0[DC5]");
  EXPECT_EQ(GridColumn(1), (std::vector<std::string>{"Judge 1", "", "", "1.0"}));
  MainForm->HJGrid->SetRowCount(8);
  EXPECT_EQ(MainForm->HJGrid->Cells(1, 4), "") << "the rows below were never written";

  const auto before = GridColumn(1);
  const std::string penalty = MainForm->TimePenalty->Caption();
  // Judge numbers 18, 0 and -3 lie outside 1 to 17. They must leave the grid and the penalties
  // alone without raising a box.
  for (const char* payload : {"18[DC1]9.9[DC2]", "0[DC1]9.9[DC2]", "-3[DC1]9.9[DC2]"})
    Receive("FS", "ZEL ", payload);
  // These relayed frames come from senders that hold no grid place and are dropped as well.
  Receive("SD", "ZEL ", "9.9[DC1]");
  Receive("SD", "J16 ", "9.9[DC1]");
  EXPECT_EQ(GridColumn(1), before);
  EXPECT_EQ(MainForm->TimePenalty->Caption(), penalty);
  EXPECT_TRUE(Boxes.empty());

  // A judge number that is no number is reported, and the next frame is handled as usual.
  const int logged = MainForm->LogFile->Lines().Count();
  // A judge number that is not a number makes the parser throw EConvertError. The console reports
  // it in a box that names the bad text and keeps handling frames.
  Receive("FS", "ZEL ", "three[DC1]9.9[DC2]");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].Text.find("three"), std::string::npos) << Boxes[0].Text;
  Receive("FS", "ZEL ", "1[DC1]9.1[DC2]");
  EXPECT_EQ(MainForm->HJGrid->Cells(1, 1), "9.1");
  EXPECT_EQ(MainForm->LogFile->Lines().Count(), logged + 2);
}

TEST_F(ServerMessages, TheLaterRulesMessagesChangeNothing) {
  ChooseRole(16);
  Discipline("TECH");
  // A score is put in the grid and in the edit first, so any later frame that touched them would
  // show as a difference.
  Receive("SD", "J1  ", "7.5[DC1]");
  MainForm->ScoreEdit->SetCaption("4.0");
  // Column 0 and the five judge columns are flattened into one list for comparison.
  const auto grid = [this] {
    std::vector<std::string> cells;
    for (int col = 0; col < 6; ++col)
      for (const std::string& cell : GridColumn(col))
        cells.push_back(cell);
    return cells;
  };
  const auto before = grid();
  const int page = Page();
  Receive("FP", "ZEL ", "1[DC1]9.0[DC2]");
  Receive("AE", "ZEL ", "1[DC1]a[DC2]b[DC2]c[DC2]d[DC2]e[DC2]f[DC2]");
  Receive("FD", "ZEL ", "14[DC1]10000[DC2]");
  Receive("DS", "ZEL ", "14[DC1]10000[DC2]1.0[DC2]Done[DC3]");
  Receive("ST", "J11 ", "[DC1]45000.5[DC2]");
  Receive("SP", "J11 ", "[DC1]s[DC2]0:10.0[DC3]add[DC4]");
  EXPECT_EQ(grid(), before);
  EXPECT_EQ(Page(), page);
  EXPECT_EQ(MainForm->ScoreEdit->Caption(), "4.0");
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(ServerMessages, EventsChooseTheJudgesPageAndReceiptsTurnGreen) {
  struct TRow {
    int Role;
    const char* Discipline;
    int Page;
    const char* Label;
  };
  const TRow rows[] = {
      {2, "FREE", IndividualPage, ""},       {6, "FREE", IndividualPage, "A/I: 2"},
      {6, "TECH", IndividualPage, "IMP: 2"}, {12, "FREE", IndividualPage, "DIFF: 3"},
      {12, "TECH", DetailedPage, "ELEM: 3"}, {16, "TECH", RefereePage, "ELEM: 3"},
  };
  // The event relabels only the judges whose label depends on the discipline.
  for (const TRow& row : rows) {
    ChooseRole(row.Role);
    // The event payload carries the discipline code and then the event name, which fill LabelDisc
    // and LabelEvent.
    Receive("EI", "ZEL ", std::string(row.Discipline) + "[DC1]Team Free[DC2]");
    EXPECT_EQ(Page(), row.Page) << row.Role << row.Discipline;
    EXPECT_EQ(MainForm->JudgeNum->Caption(), row.Label) << row.Role << row.Discipline;
    EXPECT_EQ(MainForm->LabelDisc->Caption(), row.Discipline);
    EXPECT_EQ(MainForm->LabelEvent->Caption(), "Team Free");
    // On the detailed page PanelRight moves under PanelDET and the single ScoreEdit hides. Panel
    // placement is not checked for the referee page.
    if (row.Page != RefereePage) {
      const bool elements = row.Page == DetailedPage;
      EXPECT_EQ(MainForm->PanelRight->Parent(), elements ? MainForm->PanelDET : MainForm->PanelIND);
      EXPECT_EQ(MainForm->ScoreEdit->Visible(), !elements);
    }
  }

  ChooseRole(4);
  MainForm->ScoreConfirmMain->Show();
  // Role 4's confirmation keeps its color for a receipt naming J4 and also for one naming J5,
  // because no score was sent.
  Receive("TX", "ZEL ", "J4  [DC1]");
  EXPECT_EQ(MainForm->ScoreConfirmMain->Color(), 0x0000FF) << "another judge's receipt";
  Receive("TX", "ZEL ", "J5  [DC1]");
  EXPECT_EQ(MainForm->ScoreConfirmMain->Color(), 0x0000FF) << "no score went out to be received";
  for (TMVWSpeedButton* button : {MainForm->ButtonSendTime, MainForm->ButtonSendHJ})
    EXPECT_NE(button->Caption(), "Thank You") << "nothing went out";
  EXPECT_EQ(MainForm->ButtonSendScore->Caption(), "Send");

  // An announcement drops the No before the start number but keeps its leading blank. It takes the
  // club from the first ;-separated field, hides the confirmation and resets both send buttons.
  Receive("AI", "ZEL ", "No 12[DC1]Team Blue;Anna Lee;[DC2]1");
  EXPECT_EQ(MainForm->LabelStart->Caption(), " 12");
  EXPECT_EQ(MainForm->LabelClub->Caption(), "Team Blue");
  EXPECT_FALSE(MainForm->ScoreConfirmMain->Visible());
  for (TMVWSpeedButton* button : {MainForm->ButtonSendTime, MainForm->ButtonSendHJ}) {
    EXPECT_EQ(button->Caption(), "Send");
    EXPECT_EQ(button->Color(), 0xC0C0C0);
  }
}

} // namespace
} // namespace marivo::corvella
