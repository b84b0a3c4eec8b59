// The socket header must come before any header that brings in the rest of Windows.
#include <winsock2.h>

#include "console/common/NoticeForms.h"
#include "console/common/protocol/Protocol.h"
#include "console/tessaline/MainForm.h"
#include "platform/net/TcpClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/Pictures.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/FakeMeetServer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace marivo::tessaline {
namespace {

using test::Frame;

// Page indices as ShowPage takes them and Page() reports them; index 2 has no name, and no test
// here visits it.
enum TPage { Opening = 0, Detailed = 1, Timers = 3, Referees = 4, STC = 5, DATC = 6 };

// The console after its start-up, fed the server's frames as the reader hands them over.
class ServerMessages : public test::ConsoleTest {
protected:
  // After the base SetUp, the console is started and the start-up timer's handler is called once
  // by hand, with the form as sender, so each test begins from the state that tick leaves.
  void SetUp() override {
    ConsoleTest::SetUp();
    Console.Start();
    MainForm->Timer1Timer(MainForm);
  }

  // The element list as the server announces it, and the referees' grid sized for it.
  void AnnounceElements(int count) {
    // The payload is the count, then DC1, then six DC2-terminated fields per element: its number,
    // "A", "TR", "0.5", "2.i" and "1.i". For count 3 the second element adds
    // "2[DC2]A[DC2]TR[DC2]0.5[DC2]2.2[DC2]1.2[DC2]", which the element-list test reads back as
    // cell (4,1) "2.2".
    std::string payload = std::to_string(count) + "[DC1]";
    for (int i = 1; i <= count; ++i)
      payload += std::to_string(i) + "[DC2]A[DC2]TR[DC2]0.5[DC2]2." + std::to_string(i) +
                 "[DC2]1." + std::to_string(i) + "[DC2]";
    Receive("AE", "ZEL ", payload);
    // The frame does not size this grid, so the helper does: a header row, one row per element, an
    // empty row, then two blocks of three. With 3 elements the tests find the element scores in
    // rows 1–3, row 4 empty, a judge's three values in rows 5–7 and the STC counts in rows 8–10.
    Grid("GridReferee").SetRowCount(count + 8);
  }

  TMVWRadioGroup& Roles() { return Part<TMVWRadioGroup>("ClientChoice"); }
  // Every cell keyed by (column, row), so two snapshots are equal only when the grid's size and
  // each text match.
  std::map<std::pair<int, int>, std::string> AllCells(const std::string& name) {
    std::map<std::pair<int, int>, std::string> cells;
    TStringGrid& grid = Grid(name);
    for (int row = 0; row < grid.RowCount(); ++row) {
      for (int col = 0; col < grid.ColCount(); ++col)
        cells[{col, row}] = grid.Cells(col, row);
    }
    return cells;
  }
};

TEST_F(ServerMessages, FramesAreLoggedAndUnknownCodesChangeNothing) {
  TStrings& log = Part<TMemo>("LogFile").Lines();
  const int before = log.Count();
  Receive("QQ", "ZEL ", "what?");
  // A frame handed straight to the dispatcher, with no header and only the EOT terminator, still
  // gets its own log line and raises no box.
  MainForm->DispatchFrame("no header at all" + std::string(1, EOT));
  ASSERT_EQ(log.Count(), before + 2);
  EXPECT_EQ(log.Strings(before), "client:[SOH]QQFREEZEL [STX]what?[EOT]");
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(ServerMessages, NextAthleteShowsOrderTeamAndNamesAndResetsTheSendButtons) {
  // The send buttons, confirmation and keypad are first put in a non-default state, so the checks
  // below show that the AI frame resets them.
  Part<TMVWSpeedButton>("ButtonSendScore").SetEnabled(false);
  Part<TMVWSpeedButton>("ButtonSendScore").SetCaption("Thank You");
  Part<TWinControl>("ScoreConfirmMain").Show();
  Part<TPanel>("PanelKeypad").Hide();
  // Traced: "No 12" loses "No" but keeps the space, giving " 12". The text before the first
  // semicolon is the club. The rest, without its final semicolon, becomes the athlete caption
  // after a leading space. The closing "2" is the STC panel flag.
  Receive("AI", "ZEL ", "No 12[DC1]Team Blue;Anna Lee;Bea Moss;[DC2]2");

  EXPECT_EQ(Caption("LabelStart"), " 12");
  EXPECT_EQ(Caption("LabelClub"), "Team Blue");
  EXPECT_EQ(Caption("LabelAthlete"), " Anna Lee;Bea Moss");
  // These names fit at size 22 or less, the size the long name below must go under.
  EXPECT_LE(Part<TMVWSimpleLabel>("LabelAthlete").Font().Size(), 22);
  for (const char* button : {"ButtonSendTime", "ButtonSendScore", "ButtonSendHJ"}) {
    EXPECT_EQ(Caption(button), "Send / Enter") << button;
    EXPECT_EQ(Part<TControl>(button).Color(), clSilver) << button;
  }
  EXPECT_TRUE(Part<TMVWSpeedButton>("ButtonSendScore").Enabled());
  EXPECT_EQ(Caption("ScoreConfirmTitle"), "Score Confirmation");
  EXPECT_FALSE(Part<TWinControl>("ScoreConfirmMain").Visible());
  EXPECT_TRUE(Part<TPanel>("PanelKeypad").Visible());
  // An element judge never sees the STC events.
  EXPECT_FALSE(Part<TMVWPanelFill>("GridSTCPanel").Visible());

  // A solo swimmer without a team; a long name gets a smaller font to fit.
  const std::string name = "Alexandra Konstantinopoulou-Vanderberghe Montgomery-Smythe";
  // With no semicolon there is no club, so the club caption is one space and the whole text, after
  // a space, is the athlete name.
  Receive("AI", "ZEL ", "No3[DC1]" + name + "[DC2]1");
  EXPECT_EQ(Caption("LabelClub"), " ");
  EXPECT_EQ(Caption("LabelAthlete"), " " + name);
  EXPECT_LT(Part<TMVWSimpleLabel>("LabelAthlete").Font().Size(), 22);
}

TEST_F(ServerMessages, STCEventsPanelFollowsThePanelFlagOnlyOnSynchronizationConsoles) {
  // Case by case: role 11 shows the panel for flag 2 and hides it for flag 1. Role 17 shows it
  // even for flag 1. Role 16 hides it even for flag 2.
  ChooseRole(11);
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]2");
  EXPECT_TRUE(Part<TMVWPanelFill>("GridSTCPanel").Visible());
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]1");
  EXPECT_FALSE(Part<TMVWPanelFill>("GridSTCPanel").Visible());
  ChooseRole(17);
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]1");
  EXPECT_TRUE(Part<TMVWPanelFill>("GridSTCPanel").Visible());
  ChooseRole(16);
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]2");
  EXPECT_FALSE(Part<TMVWPanelFill>("GridSTCPanel").Visible());
}

TEST_F(ServerMessages, ScoreboardShowsOrderAndValuesRightAligned) {
  Part<TPanel>("PanelScoreboard").Hide();
  // The order " 4 " and each "^"-separated value are trimmed and right-aligned to nine characters.
  // That gives "ORDER" plus "   4", "85.1234" after two spaces, "80.5" after five and "165.6234"
  // after one.
  Receive("PR", "ZEL ", " 4 [DC1]85.1234^80.5^ 165.6234 [DC2]");
  EXPECT_TRUE(Part<TPanel>("PanelScoreboard").Visible());
  EXPECT_EQ(Caption("ScoreboardOrder"), "ORDER   4");
  EXPECT_EQ(Caption("Scoreboard1"), "  85.1234");
  EXPECT_EQ(Caption("Scoreboard2"), "     80.5");
  EXPECT_EQ(Caption("Scoreboard3"), " 165.6234");
}

// The read-outs are LED rows: each sizes itself to the server's text, the order's digit lights
// its cell while the blanks before it stay dark, and the values light in red.
TEST_F(ServerMessages, ScoreboardLEDsShowTheServersTextInLitCells) {
  Receive("PR", "ZEL ", " 4 [DC1]85.1234^80.5^ 165.6234 [DC2]");
  const int cellWidth = 19;
  const int cellHeight = 28;
  const struct {
    const char* Name;
    TColor Lit;
  } readOuts[] = {{"ScoreboardOrder", clLime},
                  {"Scoreboard1", clRed},
                  {"Scoreboard2", clRed},
                  {"Scoreboard3", clRed}};
  for (const auto& readOut : readOuts) {
    auto& led = Part<TMVWLEDLabel>(readOut.Name);
    // Each caption is nine characters, so each row is nine 19-pixel cells plus one pixel: 9 × 19 +
    // 1 = 172 wide, one cell high.
    EXPECT_EQ(led.Width(), 9 * cellWidth + 1) << readOut.Name;
    EXPECT_EQ(led.Height(), cellHeight) << readOut.Name;
    EXPECT_EQ(led.LED().ActiveColor(), readOut.Lit) << readOut.Name;
  }

  auto& order = Part<TMVWLEDLabel>("ScoreboardOrder");
  TBitmap picture;
  picture.SetSize(order.Width(), order.Height());
  // The order row is drawn into an off-screen bitmap of its own size so its pixels can be counted
  // cell by cell.
  order.LED().DrawText(&picture.Canvas(), RECT{0, 0, order.Width(), order.Height()}, true,
                       order.Enabled(), order.GetLEDText());
  // Counts the lime pixels in one cell, the 19 × 28 block starting at x = cell × 19.
  const auto litInCell = [&](int cell) {
    int count = 0;
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < cellWidth; ++x)
        count += picture.Pixels(cell * cellWidth + x, y) == clLime;
    return count;
  };
  // In "ORDER   4" the digit is cell 8, the last, and cells 6 and 7 are two of the three blanks
  // before it.
  EXPECT_GT(litInCell(8), 0) << "the order's digit";
  EXPECT_EQ(litInCell(6) + litInCell(7), 0) << "the blanks before the digit";
}

TEST_F(ServerMessages, ElementListFillsTheHiddenElementGridAndRefusesAbsurdCounts) {
  AnnounceElements(3);
  TStringGrid& elements = Grid("JudgeGrid");
  // Three rows, one per element; the third element's "1.3" comes back as "1.30" in column 5.
  ASSERT_EQ(elements.RowCount(), 3);
  EXPECT_EQ(elements.Cells(0, 0), "1");
  EXPECT_EQ(elements.Cells(4, 1), "2.2");
  EXPECT_EQ(elements.Cells(5, 2), "1.30");

  const auto before = AllCells("JudgeGrid");
  // A count of 100 arriving with one element's data is refused. One error box appears, with the
  // application's caption, and neither the cells nor the row count change.
  Receive("AE", "ZEL ", "100[DC1]1[DC2]");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Caption, "Marivo");
  EXPECT_NE(Boxes[0].Flags & MB_ICONERROR, 0u);
  EXPECT_EQ(AllCells("JudgeGrid"), before);
  EXPECT_EQ(elements.RowCount(), 3);
}

TEST_F(ServerMessages, PreviousScoresForTheOwnNumberOrOnTheRefereesPage) {
  // In these tests role index n answers to judge number n+1 and to the code "J(n+1)" padded to
  // four characters, so role 2 is judge 3.
  ChooseRole(2);
  AnnounceElements(4);
  ShowPage(Detailed);
  // Judge 3's own previous scores go into row 1, one column per value, trimmed, so " 8.0" reads
  // "8.0".
  Receive("FP", "ZEL ", "3[DC1]7.5[DC2]0.00[DC2] 8.0[DC2]6.5[DC2]");
  TStringGrid& previous = Grid("GridPreviousScores");
  EXPECT_EQ(previous.ColCount(), 4);
  // "0.00" stays a score here.
  EXPECT_EQ(previous.Cells(0, 1), "7.5");
  EXPECT_EQ(previous.Cells(1, 1), "0.00");
  EXPECT_EQ(previous.Cells(2, 1), "8.0");
  EXPECT_EQ(previous.Cells(3, 1), "6.5");

  // Judge 6's scores are ignored on the Detailed page, and judge 3's values stay.
  Receive("FP", "ZEL ", "6[DC1]1.0[DC2]2.0[DC2]3.0[DC2]");
  EXPECT_EQ(previous.ColCount(), 4) << "another judge's scores on page 1";
  EXPECT_EQ(previous.Cells(0, 1), "7.5");

  ShowPage(Referees);
  Receive("FP", "ZEL ", "6[DC1]1.0[DC2]2.0[DC2]3.0[DC2]");
  // On the referees' page any judge's scores are taken, and the column count follows the number of
  // values, here 3.
  EXPECT_EQ(previous.ColCount(), 3);
  EXPECT_EQ(previous.Cells(2, 1), "3.0");
}

TEST_F(ServerMessages, FinalScoresOfTheOwnElementJudgeFillBothGridsWithNoScoreEmpty) {
  ChooseRole(1);
  AnnounceElements(4);
  ShowPage(Detailed);
  // The cursor is set to a non-zero value so that the frame's reset to 0 can be seen.
  MainForm->ScoreCursor = 3;
  // Role 1 is judge 2, so these are its own final scores. Four fill the element rows and the fifth
  // goes to the row after them.
  Receive("FS", "ZEL ", "2[DC1]7.5[DC2]0.00[DC2]8.1[DC2]6.0[DC2]5.5[DC2]");

  TStringGrid& detailed = Grid("GridDetailedScores");
  EXPECT_EQ(detailed.RowCount(), 4);
  // "0.00" shows as an empty cell here and in the referees' grid, while the previous-scores grid
  // keeps it.
  EXPECT_EQ(Column(Grid("GridDetailedScores"), 1),
            (std::vector<std::string>{"7.5", "", "8.1", "6.0"}));
  // The item after the last element lands in the empty row before the impression rows only.
  EXPECT_EQ(
      Column(Grid("GridReferee"), 5),
      (std::vector<std::string>{"Jd 2", "7.5", "", "8.1", "6.0", "5.5", "", "", "", "", "", ""}));
  EXPECT_EQ(MainForm->ScoreCursor, 0);
}

TEST_F(ServerMessages, FinalScoresOfOtherJudgesOnlyOnTheRefereesPage) {
  ChooseRole(5);
  AnnounceElements(4);
  ShowPage(Detailed);
  // Judge 7's scores on the Detailed page reach neither the impression fields nor the referees'
  // grid.
  Receive("FS", "ZEL ", "7[DC1]7.5[DC2]8.0[DC2]6.5[DC2]");
  EXPECT_EQ(Part<TMVWEdit>("DETJ1AI").GetText(), "");
  std::vector<std::string> untouched(12, "");
  untouched[0] = "Jd 2";
  EXPECT_EQ(Column(Grid("GridReferee"), 5), untouched);

  Receive("FS", "ZEL ", "6[DC1]7.5[DC2]0.00[DC2]6.5[DC2]");
  // Judge 6's three values fill DETJ1AI to DETJ3AI, and "0.00" leaves its field empty. With 4
  // elements, the values also go to rows 6–8 of referee column 4.
  EXPECT_EQ(Part<TMVWEdit>("DETJ1AI").GetText(), "7.5");
  EXPECT_EQ(Part<TMVWEdit>("DETJ2AI").GetText(), "");
  EXPECT_EQ(Part<TMVWEdit>("DETJ3AI").GetText(), "6.5");
  EXPECT_EQ(Grid("GridReferee").Cells(4, 6), "7.5");
  EXPECT_EQ(Grid("GridReferee").Cells(4, 8), "6.5");

  ShowPage(Referees);
  Receive("FS", "ZEL ", "12[DC1]0[DC2]2[DC2]1[DC2]");
  // Code 12 on the referees' page carries three STC counts. Each one sets its count caption, the
  // matching label's Tag and a cell in rows 9–11 of column 5.
  EXPECT_EQ(Caption("STCCount1"), "0");
  EXPECT_EQ(Caption("STCCount2"), "2");
  EXPECT_EQ(Caption("STCCount3"), "1");
  EXPECT_EQ(Part<TMVWSimpleLabel>("STCLabel2").Tag(), 2);
  EXPECT_EQ(Part<TMVWSimpleLabel>("STCLabel3").Tag(), 1);
  EXPECT_EQ(Caption("ScoreEdit"), "4.0");
  EXPECT_EQ(Grid("GridReferee").Cells(5, 9), "0");
  EXPECT_EQ(Grid("GridReferee").Cells(5, 10), "2");
  EXPECT_EQ(Grid("GridReferee").Cells(5, 11), "1");

  Receive("FS", "ZEL ", "17[DC1]0:00[DC2]0:12.4[DC3]0:00[DC4]");
  // The times are split at DC2, DC3 and DC4. A bare "0:00" gains tenths as "0:00.0", while
  // "0:12.4" is kept.
  EXPECT_EQ(Caption("WalkOnTime"), "0:00.0");
  EXPECT_EQ(Caption("DeckTime"), "0:12.4");
  EXPECT_EQ(Caption("RoutineTime"), "0:00.0");

  Receive("FS", "ZEL ", "19[DC1]0.00[DC2]0.5[DC3]");
  // A "0.00" penalty shows as empty text, "0.5" is kept, and neither raises a box.
  EXPECT_EQ(Caption("TimePenalty"), "");
  EXPECT_EQ(Caption("TechnicalPenalty"), "0.5");
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(ServerMessages, EventChangesTheDisciplineAndTakesEachJudgeToItsPage) {
  ChooseRole(0);
  ShowPage(Opening);
  Receive("EI", "ZEL ", "TECH[DC1] Senior Team [DC2]");
  // "TECH" sets the discipline index to 1, stores the code and renames role item 5. Role 0 lands
  // on the Detailed page, with the right panel and the score confirmation moved onto PanelDET. The
  // event name keeps its outer spaces.
  EXPECT_EQ(Part<TMVWRadioGroup>("DisciplineSelection").ItemIndex(), 1);
  EXPECT_EQ(MainForm->CurrentDisciplineCode, "TECH");
  EXPECT_EQ(Roles().Items().Strings(5), "Judge 1\r(Impression)");
  EXPECT_EQ(Page(), Detailed);
  EXPECT_EQ(Part<TPanel>("PanelRight").Parent(), &Part<TPanel>("PanelDET"));
  EXPECT_EQ(Part<TWinControl>("ScoreConfirmMain").Parent(), &Part<TPanel>("PanelDET"));
  EXPECT_EQ(Caption("LabelEvent"), " Senior Team ");

  ChooseRole(11);
  Receive("EI", "ZEL ", "FREE[DC1]Junior Duet[DC2]");
  EXPECT_EQ(MainForm->CurrentDisciplineCode, "FREE");
  // Role 11 goes to the STC page, and the same two controls move onto PanelSTC.
  EXPECT_EQ(Page(), STC);
  EXPECT_EQ(Part<TPanel>("PanelRight").Parent(), &Part<TPanel>("PanelSTC"));
  EXPECT_EQ(Part<TWinControl>("ScoreConfirmMain").Parent(), &Part<TPanel>("PanelSTC"));

  // An unknown discipline keeps the judge where it is but still names the event.
  ChooseRole(3);
  Receive("EI", "ZEL ", "SOLO[DC1]Open Solo[DC2]");
  EXPECT_EQ(Page(), STC);
  EXPECT_EQ(MainForm->CurrentDisciplineCode, "FREE");
  EXPECT_EQ(Caption("LabelEvent"), "Open Solo");

  ChooseRole(18);
  Receive("EI", "ZEL ", "SOLO[DC1]Open Solo[DC2]");
  // The same unknown discipline still moves role 18 to the referees' page, so role 3 staying put
  // is not the rule for every role.
  EXPECT_EQ(Page(), Referees);
}

TEST_F(ServerMessages, ReceiptForThisRoleTurnsTheConfirmationGreenAndOthersChangeNothing) {
  ChooseRole(2);
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]");
  // Padded codes only: "J3" is not this console.
  Receive("TX", "ZEL ", "J3[DC1]");
  // Neither receipt names this console, so the title, the time button's caption and the
  // confirmation colour keep what AI set.
  Receive("TX", "ZEL ", "J4  [DC1]");
  EXPECT_EQ(Caption("ScoreConfirmTitle"), "Score Confirmation");
  EXPECT_EQ(Caption("ButtonSendTime"), "Send / Enter");
  EXPECT_NE(Part<TWinControl>("ScoreConfirmMain").Color(), clGreen);

  ShowPage(DATC);
  // The lower-case "tx" carries this console's padded code on the DATC page. No score was sent, so
  // every default stays.
  Receive("tx", "ZEL ", "J3  [DC1]");
  EXPECT_EQ(Caption("ScoreConfirmTitle"), "Score Confirmation") << "no score went out";
  EXPECT_NE(Part<TWinControl>("ScoreConfirmMain").Color(), clGreen);
  for (const char* button : {"ButtonSendTime", "ButtonSendHJ", "ButtonSendScore"})
    EXPECT_EQ(Caption(button), "Send / Enter") << button << ": nothing went out";
}

TEST_F(ServerMessages, ReceiptOffTheDifficultyPageLeavesTheScoreButton) {
  ChooseRole(2);
  Receive("AI", "ZEL ", "No1[DC1]Solo[DC2]");
  ShowPage(Detailed);
  // On the Detailed page this console's receipt leaves the score button's caption and silver
  // colour as AI set them.
  Receive("TX", "ZEL ", "J3  [DC1]");
  EXPECT_EQ(Caption("ButtonSendScore"), "Send / Enter");
  EXPECT_EQ(Part<TMVWSpeedButton>("ButtonSendScore").Color(), clSilver);
}

TEST_F(ServerMessages, OtherConsolesScoresGoToTheirPlacesOnTheRefereesGrid) {
  ChooseRole(17);
  AnnounceElements(3);
  const auto cleared = AllCells("GridReferee");
  // With 3 elements, J2's values fill rows 1–3 of column 5 under "Jd 2". They are trimmed, so "
  // 0.00" reads "0.00", and here "0.00" is kept as text.
  Receive("SD", "J2  ", "7.5[DC2] 0.00[DC2]8.0[DC2]");
  EXPECT_EQ(Column(Grid("GridReferee"), 5),
            (std::vector<std::string>{"Jd 2", "7.5", "0.00", "8.0", "", "", "", "", "", "", ""}));
  // J7's values go to rows 5–7, after the empty row 4. J12's text before DC1 is not placed, and
  // its three counts go to rows 8–10.
  Receive("SD", "J7  ", "7.1[DC2]7.2[DC2]7.3[DC2]");
  Receive("SD", "J12 ", "0.6[DC1]1[DC2]1[DC3]0[DC4][DC4][DC4][DC4]");
  EXPECT_EQ(Column(Grid("GridReferee"), 5),
            (std::vector<std::string>{"Jd 2", "7.5", "0.00", "8.0", "", "7.1", "7.2", "7.3", "1",
                                      "1", "0"}));
  ShowPage(Referees);
  // With the referees' page shown, code 14's flag strings fill column 9, one per element row.
  Receive("FD", "ZEL ", "14[DC1]10000[DC2]01000[DC2]00100[DC2]");
  // The scores survive both announcements of team "0001". After "0002" the grid equals the
  // snapshot taken right after the element list.
  for (const char* team : {"0001", "0001", "0002"}) {
    EXPECT_EQ(Grid("GridReferee").Cells(5, 1), "7.5") << "before team " << team;
    EXPECT_EQ(Grid("GridReferee").Cells(9, 2), "01000") << "before team " << team;
    Receive("AI", "ZEL ", std::string(team) + "[DC1]Team;[DC2]");
  }
  EXPECT_EQ(AllCells("GridReferee"), cleared) << "the next team's grid shows no score";
  AnnounceElements(2);
  // Two elements give ten rows, and no earlier score returns beside the new labels.
  EXPECT_EQ(Column(Grid("GridReferee"), 5),
            (std::vector<std::string>{"Jd 2", "", "", "", "", "", "", "", "", ""}))
      << "no score beside the labels of a list of another length";
  // "TIME" fills the three time captions in DC1, DC2, DC3 order; "HJ2 " fills the time penalty,
  // then the technical penalty.
  Receive("SD", "TIME", "0:10.1[DC1]0:12.0[DC2]2:50.0[DC3]");
  EXPECT_EQ(Caption("WalkOnTime"), "0:10.1");
  EXPECT_EQ(Caption("DeckTime"), "0:12.0");
  EXPECT_EQ(Caption("RoutineTime"), "2:50.0");
  Receive("SD", "HJ2 ", "1.0[DC1]0.5[DC2]");
  EXPECT_EQ(Caption("TimePenalty"), "1.0");
  EXPECT_EQ(Caption("TechnicalPenalty"), "0.5");
}

TEST_F(ServerMessages, ScoresFromAnUnknownRoleChangeNothing) {
  ChooseRole(17);
  AnnounceElements(3);
  TStrings& log = Part<TMemo>("LogFile").Lines();
  const int lines = log.Count();
  const auto before = AllCells("GridReferee");
  const std::string penalty = Caption("TimePenalty");
  // These are the server's own code, a lower-case code, an unpadded code and an unknown code. Each
  // frame is logged but changes nothing else.
  for (const char* role : {"ZEL ", "j1  ", "J1", "XYZW"})
    Receive("SD", role, "7.5[DC2]8.0[DC2]9.0[DC2]");
  EXPECT_EQ(AllCells("GridReferee"), before);
  EXPECT_EQ(Caption("TimePenalty"), penalty);
  EXPECT_EQ(log.Count(), lines + 4) << "ignored frames are still logged";
}

TEST_F(ServerMessages, DecisionsOfDifficultyControllers) {
  ChooseRole(13);
  TStringGrid& datc = Grid("GridDATC");
  // Column 12 holds the failed DD and column 11 the declared DD. Row 2's column 5 starts at "2.5"
  // so its change can be seen.
  datc.SetRowCount(4);
  datc.SetCells(12, 2, "1.1");
  datc.SetCells(5, 2, "2.5");
  datc.SetCells(12, 3, "0.9");
  datc.SetCells(11, 3, "1.9");
  ShowPage(DATC);
  // Role 13 takes code 14's decisions. Each of five flags goes to columns 6, 7, 8, 15 and 16, and
  // the short "000" is padded with "0".
  Receive("FD", "ZEL ", "14[DC1]10000[DC2]01000[DC2]000[DC2]");
  const int flagColumns[] = {6, 7, 8, 15, 16};
  const std::string expected[] = {"10000", "01000", "000"};
  for (int r = 1; r <= 3; ++r) {
    for (int i = 0; i < 5; ++i) {
      const std::string& flags = expected[r - 1];
      EXPECT_EQ(datc.Cells(flagColumns[i], r),
                i < static_cast<int>(flags.size()) ? flags.substr(i, 1) : "0")
          << r << " " << i;
    }
  }
  // A failed element counts with its failed DD, an undecided one with its declared DD.
  EXPECT_EQ(datc.Cells(5, 2), "1.1");
  // Row 2's set second flag picks column 12's "1.1" over "2.5". Row 3's padded zeros pick column
  // 11's "1.9", not column 12's "0.9".
  EXPECT_EQ(datc.Cells(5, 3), "1.9");

  // Another controller's decisions are not this console's and go nowhere off the referees' page.
  Receive("FD", "ZEL ", "15[DC1]11111[DC2]11111[DC2]11111[DC2]");
  // On the DATC page code 15 is ignored. Row 1 keeps code 14's "1", and column 10 stays empty.
  EXPECT_EQ(datc.Cells(6, 1), "1");
  EXPECT_EQ(datc.Cells(10, 1), "");

  ChooseRole(17);
  AnnounceElements(3);
  ShowPage(Referees);
  // On the referees' page role 17 writes code 15 into column 10, each row's flags as one string.
  Receive("FD", "ZEL ", "15[DC1]00100[DC2]01000[DC2]10000[DC2]");
  EXPECT_EQ(Grid("GridReferee").Cells(10, 1), "00100");
  EXPECT_EQ(Grid("GridReferee").Cells(10, 3), "10000");
  // The sheet from "J16 " numbered 16 puts its flag strings in column 11 under "DTC 3". The DD
  // values between them and the closing status are not placed.
  Receive("DS", "J16 ", "16[DC1]10000[DC2]2.4[DC2]01000[DC2]1.9[DC2]00000[DC2]3.0[DC2]Done[DC3]");
  EXPECT_EQ(
      Column(Grid("GridReferee"), 11),
      (std::vector<std::string>{"DTC 3", "10000", "01000", "00000", "", "", "", "", "", "", ""}));
}

TEST_F(ServerMessages, DecisionSheetOnTheDTCConsoleFillsTheDifficultyGrid) {
  ChooseRole(19);
  AnnounceElements(2);
  Grid("GridDATC").SetRowCount(3);
  ShowPage(DATC);
  // Role 19 on the DATC page writes sheet 14's flag strings into column 9 of the difficulty grid.
  // The referees' grid is not written.
  Receive("DS", "J14 ", "14[DC1]10000[DC2]2.4[DC2]01000[DC2]1.9[DC2]Working[DC3]");
  EXPECT_EQ(Grid("GridDATC").Cells(9, 1), "10000");
  EXPECT_EQ(Grid("GridDATC").Cells(9, 2), "01000");
  EXPECT_EQ(Grid("GridReferee").Cells(9, 1), "") << "the referees' page is not shown";
}

TEST_F(ServerMessages, ScoreTableFillsTheScoresWindowAndShowsIt) {
  // The table opens with "#", and each cell ends with "^". The 49 cells fill 7 × 7 row by row, so
  // cell i lands at column i % 7, row i / 7, and "c48" lands at (6,6).
  std::string payload = "#";
  for (int i = 0; i < 49; ++i)
    payload += "c" + std::to_string(i) + "^";
  Receive("XX", "ZEL ", payload);
  TStringGrid& scores = *ScoresForm->ScoresGrid;
  EXPECT_EQ(scores.Cells(0, 0), "c0");
  EXPECT_EQ(scores.Cells(6, 0), "c6");
  EXPECT_EQ(scores.Cells(0, 1), "c7");
  EXPECT_EQ(scores.Cells(6, 6), "c48");
  EXPECT_TRUE(ScoresForm->Visible());
  EXPECT_TRUE(ScoresForm->ScoresTimer->Enabled());

  // A shorter table empties what the last one showed.
  Receive("XX", "ZEL ", "#Rank^Team^tail");
  // Only "^"-ended pieces are placed. "tail" has none, so cell (2,0) stays empty, as does every
  // cell the previous table filled.
  EXPECT_EQ(scores.Cells(0, 0), "Rank");
  EXPECT_EQ(scores.Cells(1, 0), "Team");
  EXPECT_EQ(scores.Cells(2, 0), "");
  EXPECT_EQ(scores.Cells(6, 6), "");
}

TEST_F(ServerMessages, ConnectionTableJoinedConsolesAndChat) {
  // Each role code owns a row. The J3 frames fill row 3, with host name in column 1, address in 2
  // and status in 3, even for the lower-case "cs". "DTC " owns row 20.
  Receive("IP", "J3  ", "192.168.1.23");
  Receive("CN", "J3  ", "judge3");
  Receive("cs", "J3  ", "Active 87%");
  Receive("IP", "DTC ", "192.168.1.40");
  Receive("IP", "ZEL ", "192.168.1.1");
  TStringGrid& connections = Grid("GridConnections");
  EXPECT_EQ(connections.Cells(2, 3), "192.168.1.23");
  EXPECT_EQ(connections.Cells(1, 3), "judge3");
  EXPECT_EQ(connections.Cells(3, 3), "Active 87%");
  EXPECT_EQ(connections.Cells(2, 20), "192.168.1.40");
  EXPECT_EQ(connections.Cells(2, 21), "") << "the server has no row";

  TStrings& clients = Part<TListBox>("ConnectedClients").Items();
  // Each CC text is added as it stands, so "J4  " and "j4  " are separate entries.
  Receive("CC", "ZEL ", "Judge 3 (Elements)");
  Receive("CC", "ZEL ", "J4  ");
  Receive("CC", "ZEL ", "j4  ");
  ASSERT_EQ(clients.Count(), 3);
  // CD removes only the exact text: "j4  " goes and "J4  " stays at index 1. An absent "J9  "
  // changes nothing.
  Receive("CD", "ZEL ", "j4  ");
  ASSERT_EQ(clients.Count(), 2);
  EXPECT_EQ(clients.Strings(1), "J4  ");
  Receive("CD", "ZEL ", "J9  ");
  EXPECT_EQ(clients.Count(), 2);

  // The chat line is appended with its spaces kept.
  Receive("CM", "ZEL ", "  Start in 5 minutes  ");
  TStrings& chat = Part<TMemo>("ChatFile").Lines();
  ASSERT_GE(chat.Count(), 1);
  EXPECT_EQ(chat.Strings(chat.Count() - 1), "  Start in 5 minutes  ");
  // Answers to CC while not connected are lost without a word.
  EXPECT_TRUE(Boxes.empty());
}

TEST_F(ServerMessages, ServerDisconnectingThisRoleGoesHome) {
  ChooseRole(4);
  ShowPage(Referees);
  // Role 4 is J5. Another console's disconnect leaves the page as it is; its own disconnect sends
  // it to the Opening page.
  Receive("CD", "ZEL ", "J4  ");
  EXPECT_EQ(Page(), Referees);
  Receive("CD", "ZEL ", "J5  ");
  EXPECT_EQ(Page(), Opening);
}

TEST_F(ServerMessages, ServerErrorShowsAnErrorBox) {
  // The text goes into the box unchanged, with an error icon and only an OK button.
  Receive("CE", "ZEL ", "Judge 3 is already connected");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "Judge 3 is already connected");
  EXPECT_EQ(Boxes[0].Flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
  EXPECT_EQ(Boxes[0].Flags & MB_TYPEMASK, static_cast<unsigned>(MB_OK));
}

TEST_F(ServerMessages, ConversionErrorIsReportedAndTheNextFrameIsHandled) {
  ChooseRole(0);
  ShowPage(Referees);
  // A judge number that is not an integer puts the conversion message in one box. The next frame
  // is still handled and raises no box.
  Receive("FP", "ZEL ", "x[DC1]7.5[DC2]");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "'x' is not a valid integer value");
  EXPECT_EQ(Boxes[0].Caption, "Marivo");
  Receive("PR", "ZEL ", "7[DC1]1^2^3[DC2]");
  EXPECT_EQ(Caption("ScoreboardOrder"), "ORDER   7");
  EXPECT_EQ(Boxes.size(), 1u);

  // An STC count that is no number stops the handling where it stands.
  Receive("FS", "ZEL ", "11[DC1]1[DC2]two[DC2]7[DC2]");
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Caption("STCCount1"), "1");
  EXPECT_EQ(Caption("STCCount2"), "two");
  // "two" reaches the second caption before the conversion fails, so the third count is never set.
  EXPECT_NE(Caption("STCCount3"), "7");
}

TEST_F(ServerMessages, RoutineClockStartsOnlyForAnotherController) {
  // Role 10 answers to "J11 ", whose start is echoed back below.
  ChooseRole(10);
  Part<TMemo>("STCLog").Lines().Add("s 0:01.0 add");
  TStringGrid& events = Grid("GridSTC");
  events.SetRowCount(4);
  events.SetCells(1, 1, "0:01.0");
  // The own start echoed back clears the log and grid but leaves the clock.
  Receive("ST", "J11 ", "[DC1]46000.5[DC2]");
  EXPECT_EQ(Part<TMemo>("STCLog").Lines().Count(), 0);
  // The grid shrinks to the header row plus one empty row, and the header text stays.
  EXPECT_EQ(events.RowCount(), 2);
  EXPECT_EQ(events.Cells(1, 1), "");
  EXPECT_EQ(events.Cells(1, 0), "Time");
  EXPECT_FALSE(Part<TTimer>("TimerRoutine").Enabled());

  // A judge or the server starting a clock is not a controller.
  Receive("ST", "J3  ", "[DC1]46000.5[DC2]");
  Receive("ST", "ZEL ", "[DC1]46000.5[DC2]");
  EXPECT_FALSE(Part<TTimer>("TimerRoutine").Enabled());

  // The offset is the time from the start to its handling: between the clock readings taken
  // around it (whole seconds here, hence one second more).
  const auto now = [] {
    SYSTEMTIME local;
    GetLocalTime(&local);
    double days = 0;
    SystemTimeToVariantTime(&local, &days);
    return days;
  };
  const double today = now();
  char start[32];
  // Ten decimals of a day is about 9 microseconds, inside the 1e-9-day tolerance below.
  std::snprintf(start, sizeof start, "%.10f", today);
  Receive("ST", "J12 ", "[DC1]" + std::string(start) + "[DC2]");
  const double handled = now();
  EXPECT_TRUE(Part<TTimer>("TimerRoutine").Enabled());
  EXPECT_NEAR(MainForm->RoutineStartTime, today, 1e-9);
  EXPECT_GE(MainForm->ClockOffset, -1e-9);
  // 1.001 / 86400 is one second plus a millisecond, written in days, the offset's unit.
  EXPECT_LE(MainForm->ClockOffset, handled - today + 1.001 / 86400);
  const std::string label = Caption("STCClockLabel");
  EXPECT_EQ(label.rfind("Time: Offset=", 0), 0u) << label;
  EXPECT_EQ(label.substr(label.size() - 2), "ms") << label;
  // The length check needs at least two characters between "Time: Offset=" and "ms".
  EXPECT_GE(label.size(), std::string("Time: Offset=00ms").size()) << label;
  Part<TTimer>("TimerRoutine").SetEnabled(false);

  // "soon" fails to parse as a float, so a box reports it and the stopped timer stays off.
  Receive("ST", "HJ  ", "[DC1]soon[DC2]");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, "'soon' is not a valid floating point value");
  EXPECT_FALSE(Part<TTimer>("TimerRoutine").Enabled());
}

// The server hears the console's answers to its join and presence messages, in order.
TEST_F(ServerMessages, AnswersToJoinAndPresenceReachTheServer) {
  // The console reaches this local fake server through the added host entry and the client's port.
  test::TFakeMeetServer server;
  auto& hosts = Part<TListBox>("HostIP");
  hosts.Items().Add("127.0.0.1");
  hosts.SetItemIndex(hosts.Items().Count() - 1);
  Part<TIdTCPClient>("client").SetPort(server.Port());
  Part<TButton>("ConnectConsoles").Click();
  // Connecting yields a first frame; the test waits for it but does not check its content.
  ASSERT_TRUE(server.WaitForFrames(1));
  // The power caption is set before the presence query, so the last answer carries it.
  Part<TMVWSimpleLabel>("LabelPower").SetCaption("87%");
  Receive("CC", "ZEL ", "Judge 2 (Elements)");
  Receive("TP", "ZEL ", "");
  // Five frames in all: the connect frame, then IP, CN and two CS answers, all under "J1  ".
  ASSERT_TRUE(server.WaitForFrames(5));
  const auto frames = server.Frames();
  EXPECT_EQ(frames[1], Frame("IP", "J1  ", MainForm->OwnIP));
  EXPECT_EQ(frames[2], Frame("CN", "J1  ", MainForm->OwnHostName));
  EXPECT_EQ(frames[3], Frame("CS", "J1  ", "Active"));
  EXPECT_EQ(frames[4], Frame("CS", "J1  ", "Active 87%"));
  // The console disconnects while the fake server is still in scope.
  Part<TControl>("DisconnectConsoles").Click();
}

} // namespace
} // namespace marivo::tessaline
