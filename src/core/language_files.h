#pragma once

// The three language files and the folder they ship in, as start-up checks them before the first
// window needs a text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file name of a language as SetLanguage chooses it ("english.ini" for an unknown index).
std::string_view LanguageFileName(int16_t langIndex);
// The folder the language files are looked for in: "language" in the program folder.
std::filesystem::path LanguageFolder();
// Why a language file cannot give a single text.
enum class LanguageFileFault { Missing, Unreadable, NoTexts };
std::optional<LanguageFileFault> FindLanguageFileFault(int16_t langIndex);
// Why the language's file cannot give a single text ("is missing", "cannot be read", "holds no
// texts"), or nothing when it can. Every window would show without its texts from such a file.
std::optional<std::string> LanguageFileProblem(int16_t langIndex);
