/*
 * TIniText splits text into lines and keeps each line's raw text next to its parsed kind, name and
 * value. Reads scan those lines: FindSection finds the first matching header, SectionEnd the next
 * header after it, and FindKey the first matching key between the two. WriteString rebuilds a
 * single TLine, inserting it if needed, then calls the virtual Modified and restores the old lines
 * if that throws. TIniFile reads the file's bytes once and picks the encoding from a leading
 * byte-order mark. It holds the text as UTF-8 and, in Modified, encodes the whole text the same
 * way again and replaces the file.
 */
#include "platform/rtl/IniFile.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAccess.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/TextUtils.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace marivo {

namespace {

bool HasLineBreak(const std::string& s) {
  return s.find_first_of("\r\n") != std::string::npos;
}

// A file that cannot be opened yields empty text, so the INI starts empty. fread returns 0 at end
// of file or on an error, and either ends the loop with what was read so far.
std::string ReadFileText(const std::string& fileName) {
  std::string text;
  std::FILE* file = OpenFile(fileName, "rb");
  if (file == nullptr) {
    return text;
  }
  char chunk[4096];
  for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    text.append(chunk, count);
  }
  std::fclose(file);
  return text;
}

// Byte-order marks for UTF-8, UTF-16 little-endian and UTF-16 big-endian, in that order;
// EncodingOf and Decoded compare the file's first bytes against them.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";

void AppendUtf8(std::string& text, std::uint32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
    return;
  }
  constexpr unsigned Leads[] = {0, 0xC0, 0xE0, 0xF0};
  // tail is the number of continuation bytes. For example, 0xE9 gives tail 1, lead 0xC0 | (0xE9 >>
  // 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
  const int tail = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  text += static_cast<char>(Leads[tail] | (point >> (6 * tail)));
  for (int i = tail - 1; i >= 0; --i)
    text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

// A byte that starts no UTF-8 sequence stands for itself.
std::uint32_t NextPoint(const std::string& text, std::size_t& at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  // Lead bytes below 0xC2 (ASCII, stray continuation bytes and 0xC0/0xC1) and from 0xF5 up take
  // one byte.
  const std::size_t length = lead < 0xC2   ? 1
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 1;
  // Keeps only the payload bits of the lead byte: for a two-byte lead the mask is 0x7F >> 2 =
  // 0x1F.
  std::uint32_t point = lead & (0x7Fu >> length);
  std::size_t i = 1;
  for (; i < length && at + i < text.size() && (byte(at + i) & 0xC0) == 0x80; ++i)
    point = point << 6 | (byte(at + i) & 0x3F);
  // A cut-off or ill-formed sequence uses up only its lead byte, whose value becomes the code
  // point. For example, "\xC3A" gives 0xC3, and 'A' is then decoded on its own.
  if (length == 1 || i < length) {
    ++at;
    return lead;
  }
  at += length;
  return point;
}

std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  const auto unit = [&bytes, bigEndian](std::size_t i) {
    const auto byte = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    return bigEndian ? byte(i) << 8 | byte(i + 1) : byte(i + 1) << 8 | byte(i);
  };
  std::string text;
  // Starts at 2 to skip the mark, and steps in whole 16-bit units, so an odd last byte is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    std::uint32_t point = unit(i);
    if (point >= 0xD800 && point < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      // A high surrogate followed by a low one combine. For example, D83D DE00 gives 0x10000 +
      // (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner is passed on as its own
      // value.
      point = 0x10000 + ((point - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    }
    AppendUtf8(text, point);
  }
  return text;
}

std::string Utf8ToUtf16(const std::string& text, bool bigEndian) {
  std::string bytes(bigEndian ? Utf16BEMark : Utf16LEMark);
  const auto append = [&bytes, bigEndian](std::uint32_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::uint32_t point = NextPoint(text, at);
    if (point < 0x10000) {
      append(point);
    } else {
      // Code points above 0xFFFF are split into a surrogate pair, the reverse of the combining
      // step in Utf16ToUtf8.
      append(0xD800 + ((point - 0x10000) >> 10));
      append(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

} // namespace

TIniText::TIniText(const std::string& text) {
  TStringList lines;
  // SetText ends lines at CRLF, LF or CR and adds no empty line after a final break. Text() writes
  // CRLF after each line, so a file with LF endings is saved with CRLF.
  lines.SetText(text);
  Lines_.reserve(static_cast<std::size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) {
    Lines_.push_back(ParseLine(lines.Strings(i)));
  }
}

std::string TIniText::Text() const {
  std::string result;
  for (const TLine& line : Lines_) {
    result += line.Raw;
    result += "\r\n";
  }
  return result;
}

std::string TIniText::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const TLine* line = FindKey(Trim(section), Trim(key));
  return line != nullptr ? line->Value : defaultValue;
}

int TIniText::ReadInteger(const std::string& section, const std::string& key,
                          int defaultValue) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, ""), value) ? value : defaultValue;
}

bool TIniText::ReadBool(const std::string& section, const std::string& key,
                        bool defaultValue) const {
  // The default is passed as 1 or 0, so a missing or non-integer value returns defaultValue. Any
  // other integer maps nonzero to true.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniText::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string sectionName = Trim(section);
  const std::string keyName = Trim(key);
  // Names are checked by parsing the line they would produce and comparing the result. A section
  // "a]b" reads back as "a". A key "a=b" reads back as "a". A key that is empty or starts with ';'
  // or '[' does not parse as a key at all. Each of these raises.
  const TLine header = ParseLine("[" + sectionName + "]");
  TLine entry = ParseLine(keyName + "=" + value);
  if (HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(value) ||
      header.Kind != TLineKind::Section || header.Name != sectionName ||
      entry.Kind != TLineKind::Key || entry.Name != keyName) {
    throw EInvalidOperation("Cannot write key \"" + keyName + "\" of section \"" + sectionName +
                            "\" to an INI file");
  }

  // A copy of every line, so the rollback below can restore the state from before the write.
  std::vector<TLine> before = Lines_;
  const std::size_t first = FindSection(sectionName);
  if (first == Lines_.size()) {
    // A new section gets a blank separator line unless the text is empty or already ends with a
    // blank line.
    if (!Lines_.empty() && !Trim(Lines_.back().Raw).empty()) {
      Lines_.push_back(ParseLine(""));
    }
    Lines_.push_back(header);
    Lines_.push_back(std::move(entry));
  } else {
    const std::size_t end = SectionEnd(first);
    // insertAt follows the line after the last key seen, so a new key goes after the section's
    // last key and before any trailing comments or blanks. In a section with no keys it goes right
    // after the header.
    std::size_t insertAt = first + 1;
    bool replaced = false;
    for (std::size_t i = first + 1; i < end && !replaced; ++i) {
      if (Lines_[i].Kind != TLineKind::Key) {
        continue;
      }
      // The first key that matches case-insensitively is replaced. Later duplicates stay, which
      // matches the rule that the first occurrence is the one read. The replaced line loses its
      // original spacing.
      if (SameText(Lines_[i].Name, keyName)) {
        // Keeps the key spelled as the file has it.
        Lines_[i] = ParseLine(Lines_[i].Name + "=" + value);
        replaced = true;
      }
      insertAt = i + 1;
    }
    if (!replaced) {
      Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
    }
  }

  try {
    Modified();
  } catch (...) {
    // Modified can throw; TIniFile's save raises when the file cannot be replaced. The lines then
    // go back to match the file as it was.
    Lines_ = std::move(before);
    throw;
  }
}

void TIniText::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TIniText::ReadSection(const std::string& section, TStrings& keys) const {
  TStringList names;
  const std::size_t first = FindSection(Trim(section));
  if (first < Lines_.size()) {
    // Lowercased names track duplicates, so keys that differ only in case are listed once in their
    // first spelling. The names are collected first, so keys gets them in a single Assign.
    std::unordered_set<std::string> seen;
    const std::size_t end = SectionEnd(first);
    for (std::size_t i = first + 1; i < end; ++i) {
      const TLine& line = Lines_[i];
      if (line.Kind == TLineKind::Key && seen.insert(LowerCase(line.Name)).second) {
        names.Add(line.Name);
      }
    }
  }
  keys.Assign(names);
}

bool TIniText::SectionExists(const std::string& section) const {
  return FindSection(Trim(section)) < Lines_.size();
}

TIniText::TLine TIniText::ParseLine(std::string raw) {
  TLine line;
  line.Raw = std::move(raw);
  const std::string text = Trim(line.Raw);
  if (text.empty() || text[0] == ';') {
    return line;
  }
  // A header is named by the text between '[' and the first ']', trimmed; anything after ']' is
  // ignored. A '[' without ']' makes an Other line.
  if (text[0] == '[') {
    const std::size_t close = text.find(']');
    if (close != std::string::npos) {
      line.Kind = TLineKind::Section;
      line.Name = Trim(text.substr(1, close - 1));
    }
    return line;
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    return line;
  }
  std::string name = Trim(text.substr(0, equals));
  if (name.empty()) {
    return line;
  }
  line.Kind = TLineKind::Key;
  line.Name = std::move(name);
  // There are no inline comments: "Size = 10 ; note" gives the value "10 ; note".
  line.Value = Trim(text.substr(equals + 1));
  return line;
}

std::size_t TIniText::FindSection(const std::string& section) const {
  for (std::size_t i = 0; i < Lines_.size(); ++i) {
    if (Lines_[i].Kind == TLineKind::Section && SameText(Lines_[i].Name, section)) {
      return i;
    }
  }
  // Not found returns Lines_.size(), which callers test against.
  return Lines_.size();
}

// Returns the index of the next header, or Lines_.size(). Comments and blank lines before it count
// as part of the section.
std::size_t TIniText::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < Lines_.size() && Lines_[i].Kind != TLineKind::Section) {
    ++i;
  }
  return i;
}

const TIniText::TLine* TIniText::FindKey(const std::string& section, const std::string& key) const {
  const std::size_t first = FindSection(section);
  if (first == Lines_.size()) {
    return nullptr;
  }
  const std::size_t end = SectionEnd(first);
  for (std::size_t i = first + 1; i < end; ++i) {
    if (Lines_[i].Kind == TLineKind::Key && SameText(Lines_[i].Name, key)) {
      return &Lines_[i];
    }
  }
  return nullptr;
}

// The file is read once, and both the encoding and the decoded text come from those same bytes.
TIniFile::TIniFile(const std::string& fileName) : TIniFile(fileName, ReadFileText(fileName)) {}

TIniFile::TIniFile(const std::string& fileName, const std::string& bytes)
    : TIniText(Decoded(bytes)), FileName_(fileName), Encoding_(EncodingOf(bytes)) {}

TIniFile::TEncoding TIniFile::EncodingOf(const std::string& bytes) {
  // Bytes without a mark are Plain. They are kept byte for byte, in whatever code page they use.
  return bytes.starts_with(Utf8Mark)      ? TEncoding::Utf8
         : bytes.starts_with(Utf16LEMark) ? TEncoding::Utf16LE
         : bytes.starts_with(Utf16BEMark) ? TEncoding::Utf16BE
                                          : TEncoding::Plain;
}

std::string TIniFile::Decoded(const std::string& bytes) {
  const TEncoding encoding = EncodingOf(bytes);
  switch (encoding) {
  case TEncoding::Utf8:
    return bytes.substr(Utf8Mark.size());
  case TEncoding::Utf16LE:
  case TEncoding::Utf16BE:
    return Utf16ToUtf8(bytes, encoding == TEncoding::Utf16BE);
  case TEncoding::Plain:
    break;
  }
  return bytes;
}

void TIniFile::Modified() {
  // The mark for UTF-8 is put back here. The UTF-16 conversion writes its own mark, and Plain text
  // is saved without one.
  std::string bytes = Text();
  switch (Encoding_) {
  case TEncoding::Utf8:
    bytes.insert(0, Utf8Mark);
    break;
  case TEncoding::Utf16LE:
  case TEncoding::Utf16BE:
    bytes = Utf8ToUtf16(bytes, Encoding_ == TEncoding::Utf16BE);
    break;
  case TEncoding::Plain:
    break;
  }
  // A failure here throws out of Modified, so WriteString restores the lines it had before.
  ReplaceFileText(FileName_, bytes);
}

} // namespace marivo
