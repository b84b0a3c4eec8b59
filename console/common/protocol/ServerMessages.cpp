/*
 * Turns server payloads into the console's structures. TPayloadWalk steps through a payload by
 * separator bytes, and each parser takes fields in a fixed order. For judge-based payloads, the
 * judge number read first picks, through JudgeKind, how many items follow and which separators end
 * them. Final scores turn "0.00" into an empty item and "0:00" into "0:00.0". Integer fields
 * reject '$', and the element count is bounded by MaxElementCount before rows are made.
 */
#include "console/common/protocol/ServerMessages.h"

#include "console/common/protocol/Protocol.h"
#include "console/common/protocol/RoleCodes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextUtils.h"

namespace marivo {

namespace {

// Walks a payload: each step takes the text before a separator and keeps the text after it, as
// Before and After do, without copying the rest at every step.
class TPayloadWalk {
public:
  explicit TPayloadWalk(std::string_view payload) : Rest_(payload) {}

  std::string_view NextView(char separator) {
    // With no separator left, the result is empty and Rest_ is unchanged. On "a\x12b",
    // NextView('\x12') returns "a" and leaves "b", and a second call returns empty, still leaving
    // "b".
    const std::size_t at = Rest_.find(separator);
    if (at == std::string_view::npos)
      return {};
    const std::string_view item = Rest_.substr(0, at);
    Rest_.remove_prefix(at + 1);
    return item;
  }
  std::string Next(char separator) { return std::string(NextView(separator)); }
  // Trimmed on the view, so an item costs one copy.
  std::string NextTrimmed(char separator) {
    std::string_view item = NextView(separator);
    // Bytes at or below a blank, control bytes included, are stripped from both ends.
    while (!item.empty() && static_cast<unsigned char>(item.front()) <= ' ')
      item.remove_prefix(1);
    while (!item.empty() && static_cast<unsigned char>(item.back()) <= ' ')
      item.remove_suffix(1);
    return std::string(item);
  }
  void Skip(char separator) { NextView(separator); }
  std::string_view Rest() const { return Rest_; }

private:
  std::string_view Rest_;
};

// "0.00" in a final score means the judge gave none.
std::string ScoreOrEmpty(std::string item) {
  // Only the exact text "0.00" is cleared, so callers trim first.
  return item == "0.00" ? std::string() : item;
}

std::string FullTime(std::string time) {
  // An empty item stays empty, so a time cleared by ScoreOrEmpty is not turned into "0:00.0".
  return time == "0:00" ? std::string("0:00.0") : time;
}

std::vector<std::string> TrimmedItems(TPayloadWalk& walk, int count) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    items.push_back(walk.NextTrimmed(DC2));
  return items;
}

TJudgeItems ReadJudgeNumber(TPayloadWalk& walk) {
  TJudgeItems result;
  result.Judge = PayloadInteger(walk.Next(DC1));
  return result;
}

} // namespace

int SenderNumber(std::string_view roleCode) {
  const std::optional<int> index = FindRoleIndex(roleCode);
  return index ? *index + 1 : 0;
}

TScoreTable ParseScoreTable(std::string_view payload) {
  // The payload's first byte is skipped. Every cell ends at '^', and cells past the last '^' come
  // out empty.
  TPayloadWalk walk(payload.empty() ? payload : payload.substr(1));
  TScoreTable table;
  for (auto& row : table) {
    for (auto& cell : row)
      cell = walk.Next('^');
  }
  return table;
}

TAthletes ParseAthletes(std::string_view payload) {
  TPayloadWalk walk(payload);
  TAthletes result;
  const std::string order = walk.Next(DC1);
  // The first two characters are dropped, so "ab12" gives "12", and an item of two or fewer
  // characters gives an empty order.
  result.StartOrder = order.size() > 2 ? order.substr(2) : std::string();
  const std::string names = walk.Next(DC2);
  if (names.find(';') != std::string::npos) {
    result.Club = Before(names, ';');
    // The server ends the athletes with ";": the last character is never shown.
    std::string rest = Trim(After(names, ';'));
    if (!rest.empty())
      rest.pop_back();
    // Athletes always start with a blank. Without ';', the club is a single blank.
    result.Athletes = " " + rest;
  } else {
    result.Club = " ";
    result.Athletes = " " + names;
  }
  // Everything after the DC2 is kept undivided as the flag.
  result.PanelFlag = std::string(walk.Rest());
  return result;
}

TScoreboard ParseScoreboard(std::string_view payload) {
  TPayloadWalk walk(payload);
  TScoreboard result;
  result.Order = walk.NextTrimmed(DC1);
  // A second walk over just the DC2 item keeps the '^' splits inside it. The third value is
  // whatever follows the second '^'.
  TPayloadWalk values(walk.NextView(DC2));
  result.Values[0] = values.Next('^');
  result.Values[1] = values.Next('^');
  result.Values[2] = std::string(values.Rest());
  return result;
}

TJudgeItems ParsePreviousScores(std::string_view payload, int elementCount) {
  TPayloadWalk walk(payload);
  TJudgeItems result = ReadJudgeNumber(walk);
  const std::optional<TRoleKind> kind = JudgeKind(result.Judge);
  // Any other kind, or a number JudgeKind does not know, leaves Items empty.
  if (kind == TRoleKind::ElementJudge)
    result.Items = TrimmedItems(walk, elementCount);
  else if (kind == TRoleKind::ImpressionJudge)
    result.Items = TrimmedItems(walk, 3);
  return result;
}

TJudgeItems ParseFinalScores(std::string_view payload, int elementCount) {
  TPayloadWalk walk(payload);
  TJudgeItems result = ReadJudgeNumber(walk);
  const std::optional<TRoleKind> kind = JudgeKind(result.Judge);
  auto& items = result.Items;
  if (kind == TRoleKind::ElementJudge || kind == TRoleKind::ImpressionJudge) {
    // Element judges send one item more than the element count, so 4 elements give 5 items.
    items = TrimmedItems(walk, kind == TRoleKind::ElementJudge ? elementCount + 1 : 3);
    for (auto& item : items)
      item = ScoreOrEmpty(item);
  } else if (kind == TRoleKind::SynchronizationController) {
    items = TrimmedItems(walk, 3);
    // Only the controller's first item has "0.00" cleared.
    items[0] = ScoreOrEmpty(items[0]);
  } else if (kind == TRoleKind::TimeKeeper) {
    // The three times end at DC2, DC3 and DC4 in turn. Only the first can be cleared, and an empty
    // one stays empty.
    items.push_back(FullTime(ScoreOrEmpty(walk.NextTrimmed(DC2))));
    items.push_back(FullTime(walk.NextTrimmed(DC3)));
    items.push_back(FullTime(walk.NextTrimmed(DC4)));
  } else if (kind == TRoleKind::Referee) {
    items.push_back(ScoreOrEmpty(walk.NextTrimmed(DC2)));
    items.push_back(walk.NextTrimmed(DC3));
  }
  return result;
}

int PayloadInteger(const std::string& text) {
  const std::string trimmed = Trim(text);
  // The runtime's own conversion also reads "$" hex, which no server sends.
  if (trimmed.find('$') != std::string::npos)
    throw EConvertError("'" + text + "' is not a valid integer value");
  return StrToInt(trimmed);
}

std::vector<TElementRow> ParseElementList(std::string_view payload) {
  TPayloadWalk walk(payload);
  const std::string countText = walk.Next(DC1);
  const int count = PayloadInteger(countText);
  // A negative or too large count throws before any row is allocated.
  if (count < 0 || count > MaxElementCount)
    throw EConvertError("'" + countText + "' is not a valid element count");
  std::vector<TElementRow> rows(static_cast<std::size_t>(count));
  for (auto& row : rows) {
    for (auto& cell : row)
      cell = walk.NextTrimmed(DC2);
    // After trimming, the sixth cell of every row gets "0" appended.
    row[5] += "0";
  }
  return rows;
}

TJudgeItems ParseDecisionFlags(std::string_view payload, int rowCount) {
  TPayloadWalk walk(payload);
  TJudgeItems result = ReadJudgeNumber(walk);
  result.Items = TrimmedItems(walk, rowCount);
  return result;
}

TJudgeItems ParseDecisionSheet(std::string_view payload, int rowCount) {
  TPayloadWalk walk(payload);
  TJudgeItems result = ReadJudgeNumber(walk);
  for (int row = 0; row < rowCount; ++row) {
    result.Items.push_back(walk.NextTrimmed(DC2));
    // Each row holds two DC2-ended items, and only the first is kept.
    walk.Skip(DC2);
  }
  return result;
}

std::string DecisionFlag(const std::string& flags, int position) {
  // Positions 1 to 5 only; any other gives an empty string. With flags "10", position 1 gives "1",
  // and positions 2 and 4 give "0".
  if (position < 1 || position > 5)
    return std::string();
  const auto at = static_cast<std::size_t>(position) - 1;
  return at < flags.size() && flags[at] == '1' ? "1" : "0";
}

TEventInfo ParseEventInfo(std::string_view payload) {
  TPayloadWalk walk(payload);
  TEventInfo result;
  result.Discipline = walk.Next(DC1);
  result.EventName = walk.Next(DC2);
  return result;
}

double ParseClockStart(std::string_view payload) {
  // The trimmed text between the first DC1 and the next DC2 is converted.
  return StrToFloat(Trim(Before(After(payload, DC1), DC2)));
}

TSTCEvent ParseSTCEvent(std::string_view payload) {
  TPayloadWalk walk(payload);
  // The item before DC1 is not used.
  walk.Skip(DC1);
  TSTCEvent result;
  result.Kind = walk.NextTrimmed(DC2);
  result.Time = walk.NextTrimmed(DC3);
  result.Action = walk.NextTrimmed(DC4);
  return result;
}

std::string ParseReceiptAddressee(std::string_view payload) {
  return Before(payload, DC1);
}

std::vector<std::string> ParseRelayedScore(int sender, std::string_view payload, int elementCount) {
  TPayloadWalk walk(payload);
  const std::optional<TRoleKind> kind = JudgeKind(sender);
  // For judges and the controller, the item before DC1 is skipped. The time keeper and referee
  // keep it, untrimmed, as their first item.
  if (kind == TRoleKind::ElementJudge || kind == TRoleKind::ImpressionJudge) {
    walk.Skip(DC1);
    return TrimmedItems(walk, kind == TRoleKind::ElementJudge ? elementCount : 3);
  }
  if (kind == TRoleKind::SynchronizationController) {
    walk.Skip(DC1);
    std::vector<std::string> items;
    items.push_back(walk.NextTrimmed(DC2));
    items.push_back(walk.NextTrimmed(DC3));
    items.push_back(walk.NextTrimmed(DC4));
    return items;
  }
  if (kind == TRoleKind::TimeKeeper) {
    std::vector<std::string> items;
    items.push_back(walk.Next(DC1));
    items.push_back(walk.NextTrimmed(DC2));
    items.push_back(walk.NextTrimmed(DC3));
    return items;
  }
  if (kind == TRoleKind::Referee) {
    std::vector<std::string> items;
    items.push_back(walk.Next(DC1));
    items.push_back(walk.NextTrimmed(DC2));
    return items;
  }
  return {};
}

} // namespace marivo
