#pragma once

// State words that start-up sets and that live for the whole run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Editions named by the first item of "CountryData.ini"; any other text is the default edition.
inline constexpr std::string_view kEnglishEdition = "Soft_English";
inline constexpr std::string_view kTChinaEdition = "Soft_TChina";

// The first item of "CountryData.ini", "" without one.
extern std::string EditionName;
// True in the default edition, false in the English and Traditional Chinese editions.
extern bool FreeLanguage;
// The user's locale identifier; nothing on our platform needs it, so it stays 0.
extern int32_t UserLcid;
// Our platform is never the one system whose port list had to be guessed.
extern bool IsVista;
// The serial port as a device path ("/dev/ttyUSB0"), "" when none (key "comPort").
extern std::string CommPort;
// The port handle noted in "mysetup.ini" (key "CommHandle"); never used as a live handle.
extern int32_t CommPortHandle;
// Greater than 0 lets names repeat (key "SameName").
extern int16_t AllowSameName;
// "TestData.ini" holds the factory marker: the production export is reachable.
extern bool FactoryTestMode;
extern bool CommLogOn;
// Transfer objects: index 0 the contact database, index 1 the codeplug.
extern std::array<int16_t, 2> CommObjects;
// The programming password typed in this run.
extern std::string TypedPassWord;

// The values above as they are before start-up has run.
void ResetProgramState();
