/*
 * Keeps a difficulty controller's five decision flags per element consistent and derives from them
 * where the DD comes from. Flags are strings, set as "1" and cleared as "0". ToggleDecision works
 * on a copy, so the caller's flags are unchanged. DecisionSheetPayload joins the rows into one DS
 * text, using DC1 after the judge's number, DC2 around each DD, and DC3 at the end.
 */
#include "console/tessaline/rules/DifficultyDecisions.h"

#include "console/common/protocol/Protocol.h"

namespace marivo::tessaline {

namespace {

bool IsSet(const TDecisionFlags& flags, TDecision decision) {
  return flags[decision] == "1";
}

void Set(TDecisionFlags& flags, TDecision decision) {
  flags[decision] = "1";
}

void Clear(TDecisionFlags& flags, std::initializer_list<TDecision> decisions) {
  for (TDecision decision : decisions)
    flags[decision] = "0";
}

} // namespace

TDecisionFlags ToggleDecision(const TDecisionFlags& flags, TDecision touched) {
  TDecisionFlags f = flags;
  // The touched flag's state is read from the flags as given, before any change in the copy.
  const bool wasSet = IsSet(flags, touched);
  switch (touched) {
  case dcPass:
    if (wasSet)
      Clear(f, {dcPass});
    else {
      Set(f, dcPass);
      Clear(f, {dcFail, dcRev, dcRevP, dcRevF});
    }
    break;
  case dcFail:
    if (wasSet)
      Clear(f, {dcFail});
    else {
      Set(f, dcFail);
      Clear(f, {dcPass, dcRev, dcRevP, dcRevF});
    }
    break;
  case dcRev:
    if (wasSet) {
      // Clearing Review also clears its two review verdicts.
      Clear(f, {dcRev, dcRevP, dcRevF});
    } else {
      Set(f, dcRev);
      Clear(f, {dcPass, dcFail});
    }
    break;
  case dcRevP:
    if (wasSet) {
      Clear(f, {dcRevP});
    } else {
      Set(f, dcRevP);
      Clear(f, {dcRevF});
      // With Fail set, Rev P keeps it (F-->P). With Pass set, Rev P moves to Review and clears
      // Pass, giving Review with Rev P.
      if (!IsSet(f, dcFail)) {
        Set(f, dcRev);
        Clear(f, {dcPass, dcFail});
      }
    }
    break;
  case dcRevF:
    if (wasSet) {
      Clear(f, {dcRevF});
    } else {
      Set(f, dcRevF);
      Clear(f, {dcRevP});
      if (!IsSet(f, dcPass)) {
        Set(f, dcRev);
        Clear(f, {dcPass, dcFail});
      }
    }
    break;
  }
  return f;
}

TDDSource DDSourceOf(const TDecisionFlags& flags) {
  const bool failed = IsSet(flags, dcRevF) || IsSet(flags, dcFail);
  // Fail with Rev P counts as declared; Pass with Rev F, Fail alone and Rev F alone count at the
  // DD on failure.
  return failed && !IsSet(flags, dcRevP) ? TDDSource::OnFailure : TDDSource::Declared;
}

std::string DecisionSheetPayload(int judgeNumber, const std::vector<TDecisionRow>& rows,
                                 bool working) {
  // Judge 3 with one row of flags 1,0,0,0,0 and DD "2.1" gives "3" DC1 "10000" DC2 "2.1" DC2
  // "Done" DC3.
  std::string payload = std::to_string(judgeNumber) + DC1;
  for (const TDecisionRow& row : rows) {
    for (const std::string& flag : row.Flags)
      payload += flag;
    payload += std::string(1, DC2) + row.DD + DC2;
  }
  return payload + (working ? "Working" : "Done") + DC3;
}

} // namespace marivo::tessaline
