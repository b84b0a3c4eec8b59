/*
 * Checks that console settings survive a save and the next load: LoadConsoleSettings fills six
 * keys from section Synchro, each falling back alone to a default sized to the screen passed in,
 * and SaveConsoleSettings writes them back. Each test gets its own temporary folder with a
 * Settings.ini path in it. Results are checked through the load, through TIniFile for key names
 * and text, or through the raw bytes when layout and encoding matter.
 */
#include "console/common/Settings.h"
#include "platform/rtl/IniFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace marivo {
namespace {

class ConsoleSettings : public ::testing::Test {
protected:
  // Binary mode writes the text byte for byte, so line ends, byte-order marks and NUL bytes reach
  // the file unchanged.
  void WriteFile(const std::string& text) const {
    std::ofstream(FileName_, std::ios::binary) << text;
  }
  std::string ReadFile() const {
    std::ifstream in(FileName_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Declared before FileName_, so it is built first: members initialize in declaration order, and
  // FileName_'s initializer calls PathOf on it.
  test::TTemporaryFolder Folder_{"marivo-settings-"};
  std::string FileName_ = Folder_.PathOf("Settings.ini");
};

// Defaults for a file that gives nothing usable: window at 0,0 with the screen size passed to
// LoadConsoleSettings, LastIP "This Computer" and Who 0.
void ExpectDefaults(const TConsoleSettings& s, int screenWidth, int screenHeight) {
  EXPECT_EQ(s.Left, 0);
  EXPECT_EQ(s.Top, 0);
  EXPECT_EQ(s.Width, screenWidth);
  EXPECT_EQ(s.Height, screenHeight);
  EXPECT_EQ(s.LastIP, "This Computer");
  EXPECT_EQ(s.Who, 0);
}

TEST_F(ConsoleSettings, FirstStartWithoutAFileCoversTheWholeScreenAsTheFirstRole) {
  ExpectDefaults(LoadConsoleSettings(FileName_, 1366, 768), 1366, 768);
  // A second, different screen size shows that the defaults follow each call's arguments.
  ExpectDefaults(LoadConsoleSettings(FileName_, 1024, 600), 1024, 600);
  EXPECT_FALSE(std::filesystem::exists(FileName_)) << "reading must not create the file";
}

TEST_F(ConsoleSettings, AFolderInPlaceOfTheFileGivesTheDefaults) {
  // A directory at the file's path cannot be read as a file; the load must still give the
  // defaults.
  std::filesystem::create_directory(FileName_);
  ExpectDefaults(LoadConsoleSettings(FileName_, 1280, 800), 1280, 800);
}

TEST_F(ConsoleSettings, AFileWithoutTheSectionGivesTheDefaults) {
  WriteFile("[Other]\r\nLeft=40\r\nWho=3\r\n");
  ExpectDefaults(LoadConsoleSettings(FileName_, 1366, 768), 1366, 768);
}

TEST_F(ConsoleSettings, WhatIsWrittenAtExitIsReadAtTheNextStart) {
  TConsoleSettings written;
  written.Left = 12;
  written.Top = -4;
  written.Width = 1200;
  written.Height = 700;
  written.LastIP = "192.168.10.20";
  written.Who = 17;
  SaveConsoleSettings(FileName_, written);

  const TConsoleSettings read = LoadConsoleSettings(FileName_, 1366, 768);
  EXPECT_EQ(read.Left, 12);
  EXPECT_EQ(read.Top, -4);
  EXPECT_EQ(read.Width, 1200);
  EXPECT_EQ(read.Height, 700);
  EXPECT_EQ(read.LastIP, "192.168.10.20");
  EXPECT_EQ(read.Who, 17);
}

// cp1252 "\x8A" and "\xE1" (S with caron, a with acute): a console kept in a folder named in the
// local language, so long that the file's name passes MAX_PATH.
TEST_F(ConsoleSettings, AFolderNamedBeyondAsciiKeepsItsSettings) {
  const std::string fileName = Folder_.MakeFolder("\x8A\xE1rka", 250) + "\\Settings.ini";
  TConsoleSettings written;
  written.Left = 40;
  written.Who = 5;
  SaveConsoleSettings(fileName, written);
  const TConsoleSettings read = LoadConsoleSettings(fileName, 1366, 768);
  EXPECT_EQ(read.Left, 40);
  EXPECT_EQ(read.Who, 5);
}

// Older consoles and the officials' own copies read the same section and key names.
TEST_F(ConsoleSettings, TheSixKeysAreWrittenToSectionSynchro) {
  TConsoleSettings written;
  written.Left = 3;
  written.Top = 5;
  written.Width = 800;
  written.Height = 600;
  written.LastIP = "This Computer";
  written.Who = 9;
  SaveConsoleSettings(FileName_, written);

  // TIniFile reads the raw text of each key, checking the exact section and key names and that
  // numbers are written in decimal.
  TIniFile ini(FileName_);
  EXPECT_EQ(ini.ReadString("Synchro", "Left", ""), "3");
  EXPECT_EQ(ini.ReadString("Synchro", "Top", ""), "5");
  EXPECT_EQ(ini.ReadString("Synchro", "Width", ""), "800");
  EXPECT_EQ(ini.ReadString("Synchro", "Height", ""), "600");
  EXPECT_EQ(ini.ReadString("Synchro", "LastIP", ""), "This Computer");
  EXPECT_EQ(ini.ReadString("Synchro", "Who", ""), "9");
}

// A venue fixes each tablet's role and server by making the file read-only.
TEST_F(ConsoleSettings, AReadOnlyFileIsLeftAsItIs) {
  const std::string fixed = "[Synchro]\r\nLastIP=10.0.0.5\r\nWho=3\r\n";
  WriteFile(fixed);
  using std::filesystem::perm_options;
  // With owner_write removed the save meets a read-only file; the comparison below shows that it
  // left the bytes as they were.
  std::filesystem::permissions(FileName_, std::filesystem::perms::owner_write,
                               perm_options::remove);
  SaveConsoleSettings(FileName_, TConsoleSettings{});
  // Write permission is given back before the bytes are compared, so the file does not stay
  // read-only after the test.
  std::filesystem::permissions(FileName_, std::filesystem::perms::owner_write, perm_options::add);
  EXPECT_EQ(ReadFile(), fixed);
}

// Notepad's "Unicode" and "UTF-8" files, each with its byte-order mark and a comment in a script
// beyond the system code page, are read and written back in their own encoding.
TEST_F(ConsoleSettings, AUnicodeFileKeepsItsEncoding) {
  TConsoleSettings written;
  written.Who = 4;
  for (const bool wide : {true, false}) {
    // The wide comment is built with an explicit length of 10 because it holds NUL bytes, which
    // would end a plain C string early.
    const std::string comment =
        wide ? std::string("\xFF\xFE;\0\x1F\x04\r\0\n\0", 10) : "\xEF\xBB\xBF;\xD0\x9F\r\n";
    const auto encoded = [&](const std::string& text) {
      std::string bytes = comment;
      // Each ASCII character becomes itself plus a zero byte, its UTF-16LE form; in the UTF-8 case
      // it stays one byte.
      for (const char c : text)
        bytes += wide ? std::string{c, '\0'} : std::string{c};
      return bytes;
    };
    WriteFile(encoded("[Synchro]\r\nWho=3\r\n"));
    EXPECT_EQ(LoadConsoleSettings(FileName_, 1366, 768).Who, 3) << wide;
    SaveConsoleSettings(FileName_, written);
    // Expected after the save: Who updated in its own line and the missing keys appended as Left,
    // Top, Width, Height, LastIP, all in the file's encoding. Width and Height are 0 because only
    // Who was set on a default TConsoleSettings.
    EXPECT_EQ(ReadFile(), encoded("[Synchro]\r\nWho=4\r\nLeft=0\r\nTop=0\r\nWidth=0\r\n"
                                  "Height=0\r\nLastIP=This Computer\r\n"))
        << wide;
  }
}

// Another console in the folder holds its temporary file while it saves.
TEST_F(ConsoleSettings, TwoConsolesInOneFolderSaveTogether) {
  // Holds Settings.ini.tmp open for writing with no sharing, as another console part-way through
  // its save would. The save must not throw and must still land, as the load after CloseHandle
  // checks.
  const HANDLE other = CreateFileA((FileName_ + ".tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  TConsoleSettings written;
  written.Who = 6;
  EXPECT_NO_THROW(SaveConsoleSettings(FileName_, written));
  CloseHandle(other);
  EXPECT_EQ(LoadConsoleSettings(FileName_, 1366, 768).Who, 6);
}

TEST_F(ConsoleSettings, AGarbageValueFallsBackToItsDefaultAlone) {
  // 'left edge' and '2x' are not whole numbers and Height is empty, so Left, Height and Who take
  // 0, 768 and 0, while Top, Width and LastIP keep their values.
  WriteFile("[Synchro]\r\nLeft=left edge\r\nTop=7\r\nWidth=1000\r\nHeight=\r\n"
            "LastIP=10.0.0.5\r\nWho=2x\r\n");
  const TConsoleSettings read = LoadConsoleSettings(FileName_, 1366, 768);
  EXPECT_EQ(read.Left, 0);
  EXPECT_EQ(read.Top, 7);
  EXPECT_EQ(read.Width, 1000);
  EXPECT_EQ(read.Height, 768);
  EXPECT_EQ(read.LastIP, "10.0.0.5");
  EXPECT_EQ(read.Who, 0);
}

TEST_F(ConsoleSettings, WritingKeepsOtherSectionsAndComments) {
  // A comment line, sections before and after Synchro, and an unknown key inside it must all
  // survive the rewrite.
  WriteFile("; set up by the venue\r\n[Venue]\r\nPool=Olympic\r\n[Synchro]\r\nLeft=100\r\n"
            "Extra=kept\r\n[Scoreboard]\r\nPort=7001\r\n");
  TConsoleSettings written;
  written.Left = 20;
  written.Width = 900;
  written.Height = 500;
  written.Who = 4;
  SaveConsoleSettings(FileName_, written);

  TIniFile ini(FileName_);
  EXPECT_EQ(ini.ReadString("Venue", "Pool", ""), "Olympic");
  EXPECT_EQ(ini.ReadString("Scoreboard", "Port", ""), "7001");
  EXPECT_EQ(ini.ReadString("Synchro", "Extra", ""), "kept");
  EXPECT_EQ(ini.ReadInteger("Synchro", "Left", -1), 20);
  EXPECT_NE(ReadFile().find("; set up by the venue"), std::string::npos);
  EXPECT_EQ(LoadConsoleSettings(FileName_, 1366, 768).Who, 4);
}

} // namespace
} // namespace marivo
