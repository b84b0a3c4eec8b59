/*
 * Reads and writes the console's window bounds, last server address and role number in one INI
 * section. Width and height default to the screen size the caller passes. Saving writes nothing
 * when the file is read-only.
 */
#include "console/common/Settings.h"

#include "platform/rtl/FileAccess.h"
#include "platform/rtl/IniFile.h"

namespace marivo {

namespace {

// Load and save share this section, so each key saved is found on the next load.
constexpr const char* Section = "Synchro";

} // namespace

TConsoleSettings LoadConsoleSettings(const std::string& fileName, int screenWidth,
                                     int screenHeight) {
  TIniFile ini(fileName);
  TConsoleSettings settings;
  settings.Left = ini.ReadInteger(Section, "Left", 0);
  settings.Top = ini.ReadInteger(Section, "Top", 0);
  // The caller's screen size is the default, so a first run fills the screen.
  settings.Width = ini.ReadInteger(Section, "Width", screenWidth);
  settings.Height = ini.ReadInteger(Section, "Height", screenHeight);
  settings.LastIP = ini.ReadString(Section, "LastIP", "This Computer");
  settings.Who = ini.ReadInteger(Section, "Who", 0);
  return settings;
}

void SaveConsoleSettings(const std::string& fileName, const TConsoleSettings& settings) {
  // A venue fixes a tablet's role and server this way.
  if (FileIsReadOnly(fileName))
    return;
  // The INI is opened only after the read-only check, so none of the six keys is written to such a
  // file.
  TIniFile ini(fileName);
  ini.WriteInteger(Section, "Left", settings.Left);
  ini.WriteInteger(Section, "Top", settings.Top);
  ini.WriteInteger(Section, "Width", settings.Width);
  ini.WriteInteger(Section, "Height", settings.Height);
  ini.WriteString(Section, "LastIP", settings.LastIP);
  ini.WriteInteger(Section, "Who", settings.Who);
}

} // namespace marivo
