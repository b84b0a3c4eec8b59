/*
 * Checks the coach-card readers against small charts and movement lists built in memory or written
 * to a temporary folder. ReadDifficultyChart fills the family tables of a TCoachCardTables,
 * ReadMovements fills its movement groups, and LoadCoachCardFiles reads both from disk. Two
 * Summary helpers flatten a family table or a movement group into one string, so a whole result is
 * compared in one assertion. Further cases pin TagValue, SplitTextLines and FamilyGridCells, which
 * turns a family table into grid text.
 */
#include "console/tessaline/rules/CoachCards.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/TextUtils.h"
#include "tests/support/CoachCardText.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marivo::tessaline {
namespace {

// Whole tables compared at once: "Family|Code: code=DD(description/long description) ...; ...".
std::string Summary(const TFamilyTable& table) {
  std::string text;
  for (const THybrids& family : table) {
    // The "; " separator goes only between families, so a table with a single family has no
    // leading separator.
    text += (text.empty() ? "" : "; ") + family.Family + "|" + family.Code + ":";
    for (const THybridCategory& category : family.Categories) {
      text += " " + category.CategoryCode + "=" + FloatToStr(category.DD);
      // Parentheses appear only when a category has at least one of its two descriptions, so
      // charts without descriptions keep short expectations such as "T5a=1". As the expectations
      // show, FloatToStr drops trailing zeros: 1.000 becomes 1 and 0.100 becomes 0.1.
      if (!category.CategoryDesc.empty() || !category.Description.empty())
        text += "(" + category.CategoryDesc + "/" + category.Description + ")";
    }
  }
  return text;
}

std::string Summary(const TElementsCategory& group) {
  std::string text = group.Family + "|" + group.Code + ":";
  // Each movement adds its code, description and image name separated by slashes, then its DD. An
  // empty image gives two slashes together, as in "S1//=0".
  for (const TMovement& movement : group.Movements)
    text += " " + movement.Code + "/" + movement.Description + "/" + movement.ImageName + "=" +
            FloatToStr(movement.DD);
  return text;
}

TEST(TagValue, TakesWhatLiesBetweenTheTagsOfTheTrimmedLine) {
  // Every expected value is the trimmed line with as many characters cut from the front as the tag
  // has, and one more than that cut from the back, whatever the text in those places. For example,
  // "<FAMILY>" (8) in "<FAMILY>Thrust</FAM>" (20 characters) leaves 20 - 8 - 9 = 3 characters,
  // "Thr". With the empty tag, "abc" loses nothing in front and one character at the end.
  const std::vector<std::vector<std::string>> cases = {
      {"<FAMILY>", "<FAMILY>Thrust</FAMILY>", "Thrust"},
      {"<FAMILY>", "      <FAMILY>Thrust</FAMILY>   \t\r", "Thrust"},
      {"<FAMILY>", "<family>Thrust</family>", "Thrust"},
      {"<CODE>", "<CODE> T </CODE>", " T "},
      {"<DD>", "<DD></DD>", ""},
      {"<DD>", "<DD>0</DD>", "0"},
      // Any other layout gives a shifted or cut value, as the charts' readers have always had it.
      {"<FAMILY>", "<FAMILY>Thrust</FAMILY> x", "Thrust</"},
      {"<FAMILY>", "<FAMILY>Thrust</FAM>", "Thr"},
      {"<CODE>", "<CODE>C</CODE><DD>0.6</DD>", "C</CODE><DD>0"},
      // Too short for both tags: nothing, never a piece from before the line.
      {"<FAMILY>", "<FAMILY>Thrust", ""},
      {"<A>", "<A></A>", ""},
      {"<CATEGORYDESC>", "<DD>", ""},
      {"<DD>", "", ""},
      {"", "abc", "ab"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TagValue(c[0], c[1]), c[2]) << c[0] << " in '" << c[1] << "'";

  using TLines = std::vector<std::string>;
  // Lines split at each LF, and a CR just before it is dropped. A lone CR stays inside the line,
  // as in "a\rb". A break at the very end adds no empty last line, and empty text gives no lines
  // at all.
  EXPECT_EQ(SplitTextLines("a\r\nb\nc"), (TLines{"a", "b", "c"}));
  EXPECT_EQ(SplitTextLines("a\n\nb\r\n"), (TLines{"a", "", "b"}));
  EXPECT_EQ(SplitTextLines("a\rb\n\r\n"), (TLines{"a\rb", ""}));
  EXPECT_EQ(SplitTextLines(""), TLines{});
}

// Indented and lower-case tags count; unconvertible DDs are 0; a line without its closing tag
// gives an empty value; the first line and categories before any section are not read; a
// family's end tag closes its own section's family wherever it stands; a family the file ends
// in is not stored.
TEST(CoachCards, TheChartFillsItsSectionsFamiliesAndCategories) {
  const std::string chart =
      "<?xml version=\"1.0\"?> <HYBRIDS><CODE>X</CODE>\r\n<DATE>2024-01-01</DATE>\r\n"
      "<CATEGORYCODE>Lost</CATEGORYCODE>\r\n</CATEGORY>\r\n"
      "<BASE_MARKS>\r\n  <FAMILY>Legs</FAMILY>\r\n  <CODE>L</CODE>\r\n  <CATEGORY>\r\n"
      "    <CATEGORYDESC>Leg 1</CATEGORYDESC>\r\n    <CATEGORYCODE>L1</CATEGORYCODE>\r\n"
      "    <DESCRIPTION>One leg</DESCRIPTION>\r\n    <DD>0.100</DD>\r\n  </CATEGORY>\r\n"
      "</BASE_MARK>\r\n"
      "<HYBRIDS>\r\n  <family>Thrust</family>\r\n  <Code>T</Code>   \r\n"
      "    <CATEGORYCODE>T5a</CATEGORYCODE>\r\n    <DD>1.000</DD>\r\n  </CATEGORY>\r\n"
      "    <CATEGORYCODE>T9</CATEGORYCODE>\r\n    <DD>lots</DD>\r\n  </category>\r\n"
      "    <CATEGORYDESC>Open\r\n    <DD>2,5</DD>\r\n  </CATEGORY>\r\n</HYBRID>\r\n"
      "  <FAMILY>Combined</FAMILY>\r\n  <CODE>C</CODE>\r\n"
      "    <CATEGORYCODE>C2c+</CATEGORYCODE>\r\n    <DD>0.600</DD>\r\n  </CATEGORY>\r\n"
      "<BONUSES>\r\n  <FAMILY>Pair</FAMILY>\r\n  <CODE>4</CODE>\r\n"
      "    <CATEGORYCODE>PC</CATEGORYCODE>\r\n  </CATEGORY>\r\n"
      "</HYBRID>\r\n</BONUS>\r\n</ELEMENT>\r\n"
      "<REQUIRED_ELEMENTS_MIXED_DUET>\r\n  <CODE>TRE1</CODE>\r\n"
      "    <CATEGORYCODE>R1</CATEGORYCODE>\r\n  </CATEGORY>\r\n</ELEMENT>\r\n"
      "<REQUIRED_ELEMENTS_TEAM>\r\n  <CODE>TRE2</CODE>\r\n"
      "    <CATEGORYCODE>R2</CATEGORYCODE>\r\n  </CATEGORY>\r\n";
  TCoachCardTables tables;
  ReadDifficultyChart(chart, tables);
  // L1's DD of 0.100 shows as 0.1, and both of its descriptions appear in the parentheses.
  EXPECT_EQ(Summary(tables.BaseMarkTable), "Legs|L: L1=0.1(Leg 1/One leg)");
  // Thrust's third category has no CATEGORYCODE line, and its CATEGORYDESC lacks the closing tag,
  // so it reads empty and no parentheses appear. Its DD "2,5" does not convert, so this category
  // shows as " =0". Combined is still open when BONUSES starts, takes the Family and Code read
  // there, and is stored by the </HYBRID> that stands in the bonus section.
  EXPECT_EQ(Summary(tables.HybridTable), "Thrust|T: T5a=1 T9=0 =0; Pair|4: C2c+=0.6");
  // PC has no DD line, so it reads as 0. It goes to a bonus family that never received a name or
  // code, and that family is stored when </BONUS> closes it.
  EXPECT_EQ(Summary(tables.BonusTable), "|: PC=0");
  // TRE1 is stored by its </ELEMENT>. TRE2, under REQUIRED_ELEMENTS_TEAM, has no </ELEMENT> before
  // the chart ends, so the team list stays empty.
  EXPECT_EQ(Summary(tables.RequiredElementTable[rlMixedDuet]), "|TRE1: R1=0");
  for (int list : {rlSolo, rlDuet, rlTeam})
    EXPECT_TRUE(tables.RequiredElementTable[list].empty()) << list;
  // Thrust's three categories set the largest hybrid count, and the category without a code counts
  // among them.
  EXPECT_EQ(tables.LargestHybridCategoryCount, 3);
  EXPECT_EQ(tables.LargestBonusCategoryCount, 1);
}

// A chart past every limit of the format: the excess is skipped, nothing is written beyond.
TEST(CoachCards, CountsStopAtTheLimitsOfTheFormat) {
  // There are MaxFamilies + 3 families, each with MaxCategories + 4 categories priced 1, so every
  // count goes past its limit. Family names run F1, F2 and so on, and category codes run T1, T2
  // and so on.
  std::vector<test::TCardFamily> families(MaxFamilies + 3);
  for (std::size_t f = 0; f < families.size(); ++f) {
    families[f] = {"T", {}, "F" + std::to_string(f + 1)};
    for (int c = 1; c <= MaxCategories + 4; ++c)
      families[f].Categories.push_back({"T" + std::to_string(c), "1"});
  }
  // The list gets MaxRequiredElements + 2 elements, E1 onwards, and each one is closed by its own
  // </ELEMENT>.
  std::string chart = test::ChartText(families) + "<REQUIRED_ELEMENTS_TEAM>\n";
  for (int e = 1; e <= MaxRequiredElements + 2; ++e)
    chart += "<CODE>E" + std::to_string(e) + "</CODE>\n</CATEGORY>\n</ELEMENT>\n";
  // The first line is a heading that the reader skips. POSITIONS fills group 4, and its movements
  // are also copied into group 5.
  std::string movements = "heading\n<ACRO-B>\n<POSITIONS>\n";
  for (int m = 1; m <= MaxMovements + 5; ++m)
    movements += "<MOVEMENTCODE>M" + std::to_string(m) + "</MOVEMENTCODE>\n</MOVEMENT>\n";

  TCoachCardTables tables;
  ReadDifficultyChart(chart, tables);
  ReadMovements(movements, tables);
  ASSERT_EQ(tables.HybridTable.size(), std::size_t{MaxFamilies});
  // The last stored family is F50, not F53, so the excess families were skipped rather than
  // written over the last slot.
  EXPECT_EQ(tables.HybridTable.back().Family, "F50");
  ASSERT_EQ(tables.HybridTable.back().Categories.size(), std::size_t{MaxCategories});
  // The last stored category is T50, not T54: the excess categories are dropped in the same way.
  EXPECT_EQ(tables.HybridTable.back().Categories.back().CategoryCode, "T50");
  EXPECT_EQ(tables.LargestHybridCategoryCount, MaxCategories);
  ASSERT_EQ(tables.RequiredElementTable[rlTeam].size(), std::size_t{MaxRequiredElements});
  // Here E5 is last, so the elements after the limit were dropped.
  EXPECT_EQ(tables.RequiredElementTable[rlTeam].back().Code, "E5");
  for (int group : {4, 5}) {
    const auto& stored = tables.MovementTable[asAcroB][group].Movements;
    ASSERT_EQ(stored.size(), std::size_t{MaxMovements}) << group;
    // Both the group and its copy stop at M200; the five movements after that are gone.
    EXPECT_EQ(stored.back().Code, "M200") << group;
  }
  // One column for the family plus one per category gives 51 cells per row. The last cell holds
  // the 50th category's price of 1 with three decimals, and no text comes before it because the
  // category has none.
  const auto cells = FamilyGridCells(tables.HybridTable, tables.LargestHybridCategoryCount + 1);
  ASSERT_EQ(cells.size(), 50u);
  EXPECT_EQ(cells[0].size(), 51u);
  EXPECT_EQ(cells[0][50], "1.000");
}

// The current movement's values carry over to the next one; groups 5 and 9 are copied into 6
// and 10 and the codes tell them apart; only the pairs keep their pictures.
TEST(CoachCards, MovementsFillTheirGroupsAndTheCopiedGroupsGetTheirCodes) {
  // The opening line and DATE are not stored. After ACRO-A, each group tag picks the group that
  // the following movements go to.
  std::string movements = "<?xml?>\n<DATE>2024</DATE>\n<ACRO-A>\n";
  for (const char* line : {"<GROUP_SUBGROUP>",
                           "<FAMILY>Groups</FAMILY>",
                           "<CODE>G</CODE>",
                           "<MOVEMENTCODE>G1</MOVEMENTCODE>",
                           "<DESCRIPTION>Stack</DESCRIPTION>",
                           "<IMAGE>g1.png</IMAGE>",
                           "<DD>0.25</DD>",
                           "</MOVEMENT>",
                           "<MOVEMENTCODE>G2</MOVEMENTCODE>",
                           "</MOVEMENT>",
                           "<POSITIONS>",
                           "<CODE>P</CODE>",
                           "<MOVEMENTCODE>P1</MOVEMENTCODE>",
                           "<DD>x</DD>",
                           "</MOVEMENT>",
                           "<ROTATION_BASE>",
                           "<CODE>RB</CODE>",
                           "<ROTATION>",
                           "<CODE>R</CODE>",
                           "<BONUS>",
                           "<CODE>B</CODE>",
                           "<MOVEMENTCODE>B1</MOVEMENTCODE>",
                           "</MOVEMENT>",
                           "<ACRO-PAIRS>",
                           "<FAMILY>Pairs</FAMILY>",
                           "<CODE>NotForPairs</CODE>",
                           "<MOVEMENTCODE>PR1</MOVEMENTCODE>",
                           "<IMAGE>pr1.png</IMAGE>",
                           "</MOVEMENT>"})
    movements += std::string(line) + "\n";
  TCoachCardTables tables;
  ReadMovements(movements, tables);
  // Description "Stack" and the DD carry from movement to movement, across groups too, while IMAGE
  // is dropped outside the pairs. P1's DD "x" reads as 0, and that 0 carries on to B1 and PR1. The
  // copied groups take the group's code with 1 and 2 appended, so P becomes P1 and P2, and B
  // becomes B1 and B2. Groups 1 to 3 have no tag and stay empty.
  const std::string expected[MaxGroups] = {"Groups|G: G1/Stack/=0.25 G2/Stack/=0.25",
                                           "|:",
                                           "|:",
                                           "|:",
                                           "|P1: P1/Stack/=0",
                                           "|P2: P1/Stack/=0",
                                           "|RB:",
                                           "|R:",
                                           "|B1: B1/Stack/=0",
                                           "|B2: B1/Stack/=0"};
  for (int group = 0; group < MaxGroups; ++group)
    EXPECT_EQ(Summary(tables.MovementTable[asAcroA][group]), expected[group]) << group;
  // ACRO-P never occurs in the text, yet its copied groups still get the codes "1" and "2": an
  // empty code with the digits appended.
  EXPECT_EQ(Summary(tables.MovementTable[asAcroP][4]), "|1:");
  EXPECT_EQ(Summary(tables.MovementTable[asAcroP][5]), "|2:");
  // The pairs table takes the family name but not the CODE line, and it is the only table here
  // that keeps the image name.
  EXPECT_EQ(Summary(tables.AcroPairsTable), "Pairs|: PR1/Stack/pr1.png=0");
}

TEST(CoachCards, FamilyGridsShowFamiliesAndPricedCategories) {
  TCoachCardTables tables;
  // The third field of T5a, "T 5a", is the text the grid shows before the price. T9 is priced 0.
  ReadDifficultyChart(test::ChartText({{"T", {{"T5a", "1", "T 5a"}, {"T9", "0"}}, "Thrust"},
                                       {"4", {{"C2c+", "0.6"}}, "Pair"}}),
                      tables);
  // Each row holds the family name with its code in parentheses, then one cell per category up to
  // the column count, here LargestHybridCategoryCount + 1 = 3. A category priced 0, or no category
  // at all, gives an empty cell.
  const std::vector<std::vector<std::string>> expected = {{"Thrust (T)", "T 5a 1.000", ""},
                                                          {"Pair (4)", "0.600", ""}};
  EXPECT_EQ(FamilyGridCells(tables.HybridTable, tables.LargestHybridCategoryCount + 1), expected);
  // An empty table gives no rows, whatever the column count.
  EXPECT_TRUE(FamilyGridCells(TFamilyTable(), 1).empty());
}

// Files on disk, LF-only, read afresh; one that cannot be read leaves every table empty.
TEST(CoachCards, FilesAreReadWholeOrLeaveTheTablesEmpty) {
  const test::TTemporaryFolder folder("marivo-coach-cards-");
  const std::string chartFile = folder.PathOf(DifficultyChartFile);
  const std::string movementsFile = folder.PathOf(MovementsFile);
  const auto write = [](const std::string& name, const std::string& text) {
    TFileStream(name, TFileMode::fmCreate).WriteBuffer(text.data(), text.size());
  };
  // Both files hold LF-only text.
  write(chartFile, test::ChartText({{"T", {{"T1", "1"}}}}));
  write(movementsFile, "h\n<ACRO-C>\n<SUPPORT>\n<MOVEMENTCODE>S1</MOVEMENTCODE>\n</MOVEMENT>\n");

  TCoachCardTables tables;
  // The tables start filled, with hybrid family X and bonus family Y, so the load has to replace
  // their contents rather than add to them.
  ReadDifficultyChart(test::ChartText({{"X", {}}}, {{"Y", {}}}), tables);
  LoadCoachCardFiles(chartFile, movementsFile, tables);
  // Only the file's family T is left, and Y's bonus family is gone.
  EXPECT_EQ(Summary(tables.HybridTable), "|T: T1=1");
  EXPECT_TRUE(tables.BonusTable.empty());
  // SUPPORT fills group 3 of ACRO-C.
  EXPECT_EQ(Summary(tables.MovementTable[asAcroC][3]), "|: S1//=0");

  // Once the movements file is gone the load throws. Even the hybrid table is left empty, though
  // its file still exists, and the largest category count is back to 0.
  std::filesystem::remove(movementsFile);
  EXPECT_THROW(LoadCoachCardFiles(chartFile, movementsFile, tables), EStreamError);
  EXPECT_TRUE(tables.HybridTable.empty());
  EXPECT_EQ(tables.LargestHybridCategoryCount, 0);
  EXPECT_TRUE(tables.MovementTable[asAcroC][3].Movements.empty());
}

} // namespace
} // namespace marivo::tessaline
