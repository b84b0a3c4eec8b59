/*
 * Tests the pure rules that turn keystrokes into judges' scores: one-decimal entry by shifting
 * digits in, element scores built from keypad presses or typed and then acted on at key-up, and
 * the check that decides whether typed element text is blank, valid or invalid. Each test is a
 * table of starting text and key or text, run through one rule function. The expected result is
 * the new text plus, where the rule gives one, whether the score is complete, the action to take
 * or the verdict. KeyClear and KeyTen are keypad values used alongside the digits.
 */
#include "console/corvella/rules/OneDecimalScores.h"
#include "console/common/rules/ScoreEntry.h"

#include <gtest/gtest.h>

namespace marivo::corvella {
namespace {

TEST(OneDecimalEntry, KeysShiftDigitsInFromTheRight) {
  struct TRow {
    const char* Text;
    int Value;
    const char* Expected;
  };
  // The old last digit becomes the units and the new key the tenth, so 0.7 then 5 gives 7.5, 10.0
  // then 7 gives 0.7, and 5. then 2 gives 0.2. Blank text clears to 0.0, and a value of 20 leaves
  // the text unchanged.
  const TRow rows[] = {
      {"0.0", 7, "0.7"},  {"0.7", 5, "7.5"},        {"7.5", 0, "5.0"},     {"", 4, "0.4"},
      {"  ", 4, "0.4"},   {"9.9", KeyClear, "0.0"}, {"", KeyClear, "0.0"}, {"3.2", KeyTen, "10.0"},
      {"10.0", 7, "0.7"}, {"8", 3, "8.3"},          {"5.", 2, "0.2"},      {"4.4", 20, "4.4"},
  };
  for (const TRow& row : rows)
    EXPECT_EQ(OneDecimalAfterKey(row.Text, row.Value), row.Expected)
        << "'" << row.Text << "' then " << row.Value;
}

TEST(ElementEntry, KeypadBuildsTwoDigitScores) {
  struct TRow {
    const char* Text;
    int Value;
    const char* Expected;
    bool Complete;
  };
  // A first digit waits alone, and a second completes a one-decimal score, so 7 then 5 gives 7.5.
  // A digit after a complete score starts a new one, ten completes at once, and 0 on empty text
  // stays incomplete.
  const TRow rows[] = {
      {"", 7, "7", false},          {"7", 5, "7.5", true},  {"", KeyTen, "10.0", true},
      {"7", KeyTen, "10.0", true},  {"7.5", 3, "3", false}, {"10.0", 9, "9", false},
      {"8.1", KeyClear, "", false}, {"4", 0, "4.0", true},  {"", 0, "0", false},
  };
  for (const TRow& row : rows) {
    const TElementStep step = ElementAfterKeypad(row.Text, row.Value);
    EXPECT_EQ(step.Text, row.Expected) << "'" << row.Text << "' then " << row.Value;
    EXPECT_EQ(step.Complete, row.Complete) << "'" << row.Text << "' then " << row.Value;
  }
}

TEST(ElementEntry, KeyUpMakesTensAndPointsAndChecksWhatWasTyped) {
  constexpr unsigned Backspace = 0x08, Enter = 0x0D, Shift = 0x10, Plus = 0xBB, Digit7 = '7';
  struct TRow {
    const char* Text;
    unsigned Key;
    const char* Expected;
    TKeyUpAction Action;
  };
  // Plus on + or =, and the key in the 7- row, give 10.0. Two bare digits get their point, so 75
  // becomes 7.5. Empty text asks for select-all. Backspace, Shift, Enter and the key in the 8. row
  // change nothing.
  const TRow rows[] = {
      {"+", Plus, "10.0", TKeyUpAction::Validate},  {"7-", 0xBD, "10.0", TKeyUpAction::Validate},
      {"=", Plus, "10.0", TKeyUpAction::Validate},  {"75", Digit7, "7.5", TKeyUpAction::Validate},
      {"7", Digit7, "7", TKeyUpAction::Validate},   {"7.5", Digit7, "7.5", TKeyUpAction::Validate},
      {"", Backspace, "", TKeyUpAction::SelectAll}, {"", Digit7, "", TKeyUpAction::SelectAll},
      {"75", Backspace, "75", TKeyUpAction::None},  {"75", Shift, "75", TKeyUpAction::None},
      {"75", Enter, "75", TKeyUpAction::None},      {"8.", 0xBE, "8.", TKeyUpAction::None},
      {"8.2", '2', "8.2", TKeyUpAction::Validate},
  };
  for (const TRow& row : rows) {
    const TElementKeyUp result = ElementAfterKeyUp(row.Text, row.Key);
    EXPECT_EQ(result.Text, row.Expected) << "'" << row.Text << "' key " << row.Key;
    EXPECT_EQ(result.Action, row.Action) << "'" << row.Text << "' key " << row.Key;
  }
}

TEST(ElementEntry, OnlyScoresUpToTenAreValidWhateverTheLocale) {
  struct TRow {
    const char* Text;
    TElementState State;
    const char* Text_;
  };
  // Text is trimmed first. Only numbers up to 10 with at most one decimal digit after a leading
  // digit pass, so 10.01, 7., .5, 7,5 and -1 fail. A valid score comes back trimmed, while an
  // invalid one is returned as typed.
  const TRow rows[] = {
      {"", TElementState::Blank, ""},
      {"   ", TElementState::Blank, ""},
      {"7.5", TElementState::Valid, "7.5"},
      {" 7.5 ", TElementState::Valid, "7.5"},
      {"10.0", TElementState::Valid, "10.0"},
      {"10", TElementState::Valid, "10"},
      {"0", TElementState::Valid, "0"},
      {".5", TElementState::Invalid, ".5"},
      {"7.", TElementState::Invalid, "7."},
      {"10.5", TElementState::Invalid, "10.5"},
      {"10.01", TElementState::Invalid, "10.01"},
      {"1e1", TElementState::Invalid, "1e1"},
      {"7,5", TElementState::Invalid, "7,5"},
      {"-1", TElementState::Invalid, "-1"},
      {"x", TElementState::Invalid, "x"},
      {".", TElementState::Invalid, "."},
      {"7 5", TElementState::Invalid, "7 5"},
      {"0x1", TElementState::Invalid, "0x1"},
  };
  for (const TRow& row : rows) {
    const TElementCheck check = CheckElementScore(row.Text);
    EXPECT_EQ(check.State, row.State) << "'" << row.Text << "'";
    EXPECT_EQ(check.Text, row.Text_) << "'" << row.Text << "'";
  }
}

} // namespace
} // namespace marivo::corvella
