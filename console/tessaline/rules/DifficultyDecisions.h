#pragma once

#include <array>
#include <string>
#include <vector>

namespace marivo::tessaline {

// A difficulty controller's five decisions on one element, in the order the server reads them.
enum TDecision { dcPass, dcFail, dcRev, dcRevP, dcRevF };
constexpr int DecisionCount = 5;

// Each flag as its cell holds it: "1" is set, anything else is not.
using TDecisionFlags = std::array<std::string, DecisionCount>;

// One touch on a decision: it is set or cleared, and excludes the decisions it contradicts. Rev P
// keeps an earlier Fail and Rev F an earlier Pass: the pair records a decision changed on review.
TDecisionFlags ToggleDecision(const TDecisionFlags& flags, TDecision touched);

// Where the element's DD comes from.
enum class TDDSource { Declared, OnFailure };

// The same flags give the same DD, whether tapped or brought by the server: failed, or failed on
// review, counts at the DD on failure; passed, passed on review and undecided as declared.
TDDSource DDSourceOf(const TDecisionFlags& flags);

// One element's row as the sheet sends it.
struct TDecisionRow {
  TDecisionFlags Flags;
  std::string DD;
};

// The DS payload: the sender's number, each row's five flags and its DD, then "Working" while the
// controller is still deciding or "Done" when the sheet is sent.
std::string DecisionSheetPayload(int judgeNumber, const std::vector<TDecisionRow>& rows,
                                 bool working);

} // namespace marivo::tessaline
