#pragma once

#include <filesystem>
#include <ostream>

#include <QString>

#include "support/source_dir.h"
#include "support/temp_dir.h"

// Copies the shipped language files into the temporary program folder, so windows show real texts.
inline void CopyShippedLanguageFiles(const ScopedConfigDirs& dirs) {
    namespace fs = std::filesystem;
    const fs::path target = dirs.programDir().path() / "language";
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(SourceDir() / "data" / "language")) {
        if (entry.path().extension() == ".ini") {
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

// Test failures show QString values as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
