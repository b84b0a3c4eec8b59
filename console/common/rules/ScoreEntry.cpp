/*
 * Text rules for the scoring keypad. They give the score text after a keypress and build an m:ss.t
 * time as digits shift in. NextField and PreviousField move a cursor through a range of fields,
 * wrapping at the ends.
 */
#include "console/common/rules/ScoreEntry.h"

#include "platform/rtl/TextUtils.h"

namespace marivo {

namespace {

std::string FractionDigits(int value) {
  switch (value) {
  case KeyPoint00:
    return "00";
  case KeyPoint25:
    return "25";
  case KeyPoint50:
    return "50";
  default:
    // Only KeyPoint75 reaches here, because callers check IsFractionKey first.
    return "75";
  }
}

// Example: "7.00" with the .25 key gives "7.25"; text with no point gives "25".
std::string WithFraction(const std::string& text, int value) {
  const std::size_t point = text.find('.');
  const std::string whole = point == std::string::npos ? std::string() : text.substr(0, point + 1);
  return whole + FractionDigits(value);
}

} // namespace

bool IsFractionKey(int value) {
  return value == KeyPoint00 || value == KeyPoint25 || value == KeyPoint50 || value == KeyPoint75;
}

std::string ScoreAfterKey(const std::string& text, int value) {
  if (value >= 0 && value <= 9)
    return IntToStr(value) + ".00";
  if (value == KeyTen)
    return "10.00";
  if (IsFractionKey(value))
    return WithFraction(text, value);
  return text;
}

std::string SingleScoreAfterKey(const std::string& text, int value) {
  if (value == KeyClear)
    return "0.00";
  // A blank field counts as 0.00, so a fraction key has a whole part to attach to.
  const std::string current = Trim(text).empty() ? std::string("0.00") : text;
  if (value == 0)
    return current;
  return ScoreAfterKey(current, value);
}

std::string TimeAfterDigits(const std::string& time, const std::string& digits) {
  std::string s = time;
  if (const std::size_t point = s.find('.'); point != std::string::npos)
    s.erase(point, 1);
  if (const std::size_t colon = s.find(':'); colon != std::string::npos)
    s.erase(colon, 1);
  s += digits;
  // Example: "0:12.3" plus "4" becomes "01234", then "1234", shown as "1:23.4".
  for (int strip = 0; strip < 5 && !s.empty() && s.front() == '0'; ++strip)
    s = Trim(s.substr(1));
  // Example: "12345" keeps "2345", shown as "2:34.5".
  if (s.size() > 4)
    s = s.substr(1, 4);
  switch (s.size()) {
  case 0:
    return "0:00.0";
  case 1:
    return "0:00." + s;
  case 2:
    return "0:0" + s.substr(0, 1) + "." + s.substr(1);
  case 3:
    return "0:" + s.substr(0, 2) + "." + s.substr(2);
  default:
    return s.substr(0, 1) + ":" + s.substr(1, 2) + "." + s.substr(3);
  }
}

int NextField(int cursor, int first, int count) {
  if (count <= 0)
    return first;
  // Example: with first 3 and count 4, cursor 6 wraps to 3.
  return cursor >= first + count - 1 || cursor < first ? first : cursor + 1;
}

int PreviousField(int cursor, int first, int count) {
  if (count <= 0)
    return first;
  const int last = first + count - 1;
  // A cursor at or before first wraps to the last field.
  if (cursor > last)
    return last;
  return cursor <= first ? last : cursor - 1;
}

} // namespace marivo
