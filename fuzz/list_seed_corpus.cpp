// Writes the list-import fuzz target's seeds into the folder named on the command line: the list file
// of every kind of a full codeplug as the export writes it (code page 936) and as spreadsheets save it
// (UTF-8 with and without a byte-order mark, UTF-16), the channel file with a mark on code page 936
// and with CR-only line ends, each kind's record lines for the merge, and small inputs for the line
// splitter and the field setters.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/unicode.h"
#include "fuzz_config_folder.h"
#include "list_fuzz_language.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "platform/codepage.h"
#include "support/sample_codeplug.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, PortListKind kind, ListFuzzMode mode, const std::string& bytes,
               const std::string& tag) {
    const auto value = static_cast<int>(kind);
    std::ofstream out(folder / ("kind" + std::to_string(value) + "-" + tag), std::ios::binary);
    out.put(static_cast<char>(value));
    out.put(static_cast<char>(mode));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Utf16LittleEndianWithMark(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string CrOnly(std::string bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') continue;
        out += bytes[i];
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: list_seed_corpus <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    WriteListFuzzLanguageFile(UseTemporaryConfigFolder("list-seed-corpus"));
    SetLanguage(1);
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    cp->ChannelList[1].Name = "站一";  // code page 936 bytes that are valid UTF-8 too

    const auto exported = FuzzConfigFolder() / "export.csv";
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<PortListKind>(value);
        if (!HasListFile(kind)) continue;
        if (ExportListFile(*cp, kind, exported).status != ListFileStatus::Written) {
            std::cerr << "list_seed_corpus: kind " << value << " was not exported\n";
            return 1;
        }
        std::ifstream in(exported, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string utf8 = Cp936ToUtf8(bytes);
        WriteSeed(folder, kind, ListFuzzMode::FileBytes, bytes, "cp936");
        WriteSeed(folder, kind, ListFuzzMode::FileBytes, utf8, "utf8");
        WriteSeed(folder, kind, ListFuzzMode::FileBytes, "\xEF\xBB\xBF" + utf8, "utf8-mark");
        WriteSeed(folder, kind, ListFuzzMode::FileBytes, Utf16LittleEndianWithMark(utf8), "utf16");
        const std::size_t headerEnd = bytes.find("\r\n");
        if (headerEnd != std::string::npos) {
            WriteSeed(folder, kind, ListFuzzMode::MergeRecords, bytes.substr(headerEnd + 2), "records");
        }
        // Small inputs for the line splitter, the field setters and record lines after the header.
        const std::size_t firstEnd = bytes.find("\r\n", headerEnd + 2);
        if (headerEnd != std::string::npos && firstEnd != std::string::npos) {
            const std::string firstRecord = bytes.substr(headerEnd + 2, firstEnd - headerEnd - 2);
            WriteSeed(folder, kind, ListFuzzMode::SplitLine, firstRecord, "line");
            WriteSeed(folder, kind, ListFuzzMode::RecordLines, firstRecord + "\r\n", "first-record");
        }
        for (char code = 0; code < 45; ++code) {
            WriteSeed(folder, kind, ListFuzzMode::SetField, std::string{code, 1} + "12.5",
                      "field" + std::to_string(code));
        }
        if (kind == PortListKind::Channel) {
            WriteSeed(folder, kind, ListFuzzMode::FileBytes, "\xEF\xBB\xBF" + bytes, "cp936-mark");
            WriteSeed(folder, kind, ListFuzzMode::FileBytes, CrOnly(bytes), "cr-only");
        }
    }
    return 0;
}
