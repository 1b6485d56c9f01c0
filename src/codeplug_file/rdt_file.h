#pragma once

// Saving and loading ".rdt" codeplug files. A load reads into a staging copy and replaces the
// current codeplug only when the whole file is good; a save writes a complete file or nothing.

#include <filesystem>
#include <string>
#include <string_view>

// The language tag of the file last opened, trailing blanks removed.
extern std::string LoadedLangTag;

// Writes the current codeplug to CurFileName. True on success ("Save File OK" shown).
bool SaveRdtFile();
// Reads CurFileName with every check and adopts it. True on success ("Load File OK" shown).
bool LoadRdtFile();
// Reads a default codeplug and adopts it, without progress or success message and without the
// model check. Refusals still show their messages; any other failure is silent.
bool LoadInitRdtFile(const std::filesystem::path& path);
// Takes only the settings record of a file into the current codeplug (model and band stay).
bool ReadRdtHeader(const std::filesystem::path& path);

// Shows "File Version Error!" and returns true when the mark is not the version mark.
bool CheckFileVersion(std::string_view mark);

// "VR70M[<model key>:<band text>][<file label>:<file name>]".
std::string MainWindowTitle();

// Lets the data-model reset load the default codeplug of the model and band through this module.
void RegisterDefaultCodeplugLoader();
