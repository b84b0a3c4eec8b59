/*
 * Checks the five difficulty decisions, held as one-character flags. ToggleDecision flips the
 * touched flag and adjusts the flags it contradicts. DDSourceOf tells whether the declared DD or
 * the DD on failure applies. DecisionSheetPayload packs a sheet number, rows and a working state
 * into one text. Flags and Text convert between a flag array and a five-character string, so that
 * cases read as bit patterns.
 */
#include "console/tessaline/rules/DifficultyDecisions.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo::tessaline {
namespace {

// Flags written as five characters, Pass Fail Rev RevP RevF.
TDecisionFlags Flags(const std::string& text) {
  TDecisionFlags flags;
  for (int i = 0; i < DecisionCount; ++i)
    flags[static_cast<std::size_t>(i)] = text.substr(static_cast<std::size_t>(i), 1);
  return flags;
}

std::string Text(const TDecisionFlags& flags) {
  std::string text;
  for (const std::string& flag : flags)
    text += flag;
  return text;
}

// The DD is the one the flags after the touch give, as it is for flags the server brings.
TEST(DifficultyDecisions, EachTouchSetsOrClearsAndExcludesWhatItContradicts) {
  // Setting Pass or Fail clears every other flag: "10101" with Fail becomes "01000". Clearing Rev
  // also clears RevP and RevF: "00111" becomes "00000". A reversal set against a Pass can turn it
  // into a review, as "10001" with RevP becomes "00110". A reversal to pass outweighs a failure,
  // so "01010" uses the declared DD, while "01000" uses the DD on failure.
  const struct {
    const char* Before;
    TDecision Touched;
    const char* After;
    TDDSource DD;
  } cases[] = {
      {"00000", dcPass, "10000", TDDSource::Declared},
      {"10000", dcPass, "00000", TDDSource::Declared},
      {"01111", dcPass, "10000", TDDSource::Declared},
      {"00110", dcPass, "10000", TDDSource::Declared},
      {"00000", dcFail, "01000", TDDSource::OnFailure},
      {"01000", dcFail, "00000", TDDSource::Declared},
      {"10101", dcFail, "01000", TDDSource::OnFailure},
      {"11000", dcRev, "00100", TDDSource::Declared},
      {"00001", dcRev, "00101", TDDSource::OnFailure},
      {"00011", dcRev, "00111", TDDSource::Declared},
      {"00111", dcRev, "00000", TDDSource::Declared},
      {"01000", dcRevP, "01010", TDDSource::Declared},
      {"10001", dcRevP, "00110", TDDSource::Declared},
      {"00010", dcRevP, "00000", TDDSource::Declared},
      {"10000", dcRevF, "10001", TDDSource::OnFailure},
      {"01010", dcRevF, "00101", TDDSource::OnFailure},
      {"10001", dcRevF, "10000", TDDSource::Declared},
      // Cells the server filled with something else read as not set.
      {"x0000", dcPass, "10000", TDDSource::Declared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Before) + " touched " + std::to_string(c.Touched));
    const TDecisionFlags after = ToggleDecision(Flags(c.Before), c.Touched);
    EXPECT_EQ(Text(after), c.After);
    EXPECT_EQ(DDSourceOf(after), c.DD);
  }
}

TEST(DifficultyDecisions, NoTouchFromAnyStateLeavesAContradiction) {
  // All 32 states are tried, with bit i of the state giving character i; for example, 5 gives
  // "10100".
  for (int state = 0; state < 32; ++state) {
    std::string before;
    for (int bit = 0; bit < DecisionCount; ++bit)
      before += (state >> bit) & 1 ? "1" : "0";
    for (TDecision touched : {dcPass, dcFail, dcRev, dcRevP, dcRevF}) {
      SCOPED_TRACE(before + " touched " + std::to_string(touched));
      const std::string after = Text(ToggleDecision(Flags(before), touched));
      EXPECT_EQ(after.find_first_not_of("01"), std::string::npos);
      // Indexing the strings by a TDecision value relies on the enum order matching the character
      // order Pass Fail Rev RevP RevF.
      const bool setNow = after[touched] == '1';
      EXPECT_NE(setNow, before[touched] == '1') << "the touched decision flips";
      // Only a start without a contradiction has to end without one; a start that already holds
      // Pass and Fail, or RevP and RevF, may keep the pair.
      const bool consistent = !(before[dcPass] == '1' && before[dcFail] == '1') &&
                              !(before[dcRevP] == '1' && before[dcRevF] == '1');
      if (setNow && consistent) {
        EXPECT_FALSE(after[dcPass] == '1' && after[dcFail] == '1');
        EXPECT_FALSE(after[dcRevP] == '1' && after[dcRevF] == '1');
      } else if (!setNow) {
        for (int other = 0; other < DecisionCount; ++other) {
          // Clearing Rev may also change the decisions after it, RevP and RevF, so those two are
          // exempt here.
          if (other != touched && !(touched == dcRev && other > dcRev)) {
            EXPECT_EQ(after[other], before[other]) << "clearing touches only its own";
          }
        }
      }
    }
  }
}

TEST(DifficultyDecisions, TheSheetCarriesEveryRowAndTheState) {
  const std::vector<TDecisionRow> rows = {{Flags("10000"), "1.2"}, {Flags("00101"), "0.6"}};
  // The sheet number comes first, then each row's flags and DD, each followed by the same
  // separator byte. The state word comes last, Working or Done as the flag chooses, and another
  // byte ends it. With no rows, the state follows the number directly.
  EXPECT_EQ(DecisionSheetPayload(14, rows, true), "14\x11"
                                                  "10000\x12"
                                                  "1.2\x12"
                                                  "00101\x12"
                                                  "0.6\x12"
                                                  "Working\x13");
  EXPECT_EQ(DecisionSheetPayload(16, {}, false), "16\x11"
                                                 "Done\x13");
}

} // namespace
} // namespace marivo::tessaline
