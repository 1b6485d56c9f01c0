#pragma once

// The small configuration files of the program. Each is read from the per-user folder when it is
// there, else from the program folder, and written to the per-user folder. A missing or broken file
// never stops the program: each reader falls back as it says.

#include <string>
#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kCountryDataFile = "CountryData.ini";
inline constexpr std::string_view kTestDataFile = "TestData.ini";
inline constexpr std::string_view kInitExtFile = "Init.EXT";
inline constexpr std::string_view kSettingFile = "Setting.ini";
inline constexpr std::string_view kMySetupFile = "language/mysetup.ini";

inline constexpr std::string_view kMySetupSection = "language";
inline constexpr std::string_view kIsFirstRunKey = "IsFirstRun";
inline constexpr std::string_view kComPortKey = "comPort";
inline constexpr std::string_view kSameNameKey = "SameName";
inline constexpr std::string_view kCommHandleKey = "CommHandle";

// What "TestData.ini" holds on a factory test station.
inline constexpr std::string_view kFactoryMarker = "OB83QW_3960_Kfbsqnw_FsyyVbylFoin";

// FreeLanguage := true; then, when "CountryData.ini" can be read, its first item becomes
// EditionName and the English and Traditional Chinese editions clear FreeLanguage. The item ends at
// a comma or a line end, loses surrounding quotes, and is cut at a NUL and right-trimmed.
void ReadCountryData();

// FactoryTestMode := whether "TestData.ini", cut at its first NUL and right-trimmed, is the factory
// marker; false when the file is missing, unchanged when it cannot be read.
void ReadTestModeData();

// OptionBlock := the first 100 bytes of "Init.EXT"; all zero when the file is missing, shorter
// than the block or unreadable. Without the man-down accessory the codeplug's man-down alarm is
// cleared.
void LoadInitExt(Codeplug& codeplug);
// Writes OptionBlock as "Init.EXT" (atomically); false when the file could not be written, which
// leaves the old file in place.
bool SaveInitExt();

// ViewSetting := the four little-endian 16-bit flags of "Setting.ini". A missing file is created
// empty and a file shorter than the record reads as zeros; when the file cannot be opened, created
// or read, all four flags become 1.
void ReadViewSetting();
// Writes ViewSetting as "Setting.ini". A failure is told to the user (once a run).
void WriteViewSetting();

// A key of section "language" of "mysetup.ini", blanks around it removed; "" when the file or the
// key is missing.
std::string ReadMySetupValue(std::string_view key);
// Sets the key, keeping the other keys. The user's copy starts from the program folder's copy, so
// writing one key does not hide the others. False when the file cannot be written; the first such
// failure of the run is told to the user, naming the file and why.
bool WriteMySetupValue(std::string_view key, std::string_view value);
