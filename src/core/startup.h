#pragma once

// Program start-up and shut-down, without the main window: app/main.cpp runs RunStartup, then
// shows the main window, and runs RunShutdown when the window has closed.

#include <cstdint>
#include <string>
#include <string_view>

// The system locale identifier as hexadecimal text for a locale name ("zh_CN.UTF-8"): Simplified
// Chinese "804", Traditional Chinese (Taiwan, Hong Kong, Macao) "404", German "407", Russian
// "419", anything else "409".
std::string SysLcidTextForLocale(std::string_view localeName);
// The same for the locale of the environment: LC_ALL, else LC_MESSAGES, else LANG (the first that
// is set and not empty).
std::string SysLcidTextFromEnvironment();

// The language index for the system locale: 2 for "804", 3 for "404", else 1. In the English and
// Traditional Chinese editions (freeLanguage false) a Simplified Chinese system gets the edition's
// language.
int16_t StartupLanguageIndex(std::string_view sysLcidText, bool freeLanguage, std::string_view editionName);

// Reads the configuration, decides edition and language, sets the model and band defaults, settles
// the serial port, asks the first-run questions and builds the initial data. A language file that
// cannot give a single text is told in English: the run goes on in English when that file gives
// texts; otherwise start-up stops there, before any file is written, and answers false: the program
// then ends without a window.
bool RunStartup();

// Stores what the run changed that outlives it: the menu flags. Only after a start-up that answered true.
void RunShutdown();
