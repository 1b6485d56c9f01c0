// Writes the seeds of the parsers of outside bytes that have no seed program of their own, each kind
// into its own folder below the one named on the command line:
//   list-set/      ".LST" index files the list-set export writes, in code page 936 and UTF-8
//   ini/           the shipped language files and a settings file the program writes, each after a
//                  section line and a key line (ini_file_fuzz reads those first)
//   embedded-info/ embedded production information areas as a radio holds them
//   picture-reply/ the picture read's block replies at the start, middle and end of the picture
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/language.h"
#include "fuzz_config_folder.h"
#include "link/memory_map.h"
#include "link/protocol.h"
#include "link/radio_information.h"
#include "list_fuzz_language.h"
#include "list_io/export/list_set_export.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "support/sample_codeplug.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ListSetSeeds(const fs::path& folder) {
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    const fs::path index = FuzzConfigFolder() / "set.LST";
    ExportListSet(*cp, index);
    const std::string bytes = Read(index);
    if (bytes.empty()) return false;
    Write(folder / "exported-cp936.LST", bytes);
    Write(folder / "exported-utf8.LST", "\xEF\xBB\xBF" + Cp936ToUtf8(bytes));
    Write(folder / "one-entry.LST", "1\r\n\"0\",\"频道.csv\"\r\n");
    return true;
}

bool IniSeeds(const fs::path& folder, const fs::path& sources) {
    int written = 0;
    for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
        const std::string text = Read(sources / "data" / "language" / name);
        if (text.empty()) continue;
        Write(folder / name, "OTHER\n99250\n" + text);
        ++written;
    }
    const fs::path settings = FuzzConfigFolder() / "mysetup.ini";
    ProfileWriteString(settings, "SETUP", "comPort", "/dev/ttyUSB0");
    ProfileWriteString(settings, "SETUP", "Language", "\"2\"");
    ProfileWriteString(settings, "Recent", "File1", "/home/user/radio 1.rdt");
    Write(folder / "mysetup.ini", "SETUP\ncomPort\n" + Read(settings));
    Write(folder / "crlf.ini", "a\nb\n\xEF\xBB\xBF[a]\r\nb = ' quoted '\r\n;c=d\r\n[a]\r\nb=second\r\n");
    return written == 3;
}

void EmbeddedInfoSeeds(const fs::path& folder) {
    std::string area(kRadioInfoAreaSize, '\xFF');
    const auto put = [&area](uint32_t address, const std::string& text) {
        std::copy(text.begin(), text.end(), area.begin() + (address - kRadioInfoArea));
    };
    put(0x2FA0010, std::string("VR70M\0", 6));
    put(0x2FA0024, "\x12\x34");
    put(0x2FA002C, std::string("CN\0", 3));
    put(0x2FA0030, std::string("SN20260101000001", 16));
    put(0x2FA0040, std::string("2026-01-01\0", 11));
    put(0x2FA0050, std::string("01-1-E-1", 8));
    put(0x2FA0060, std::string("\0", 1));
    put(0x2FA0070, std::string("D0001\0", 6));
    put(0x2FA0080, std::string("2026-02-01\0", 11));
    put(0x2FA0090, std::string("2026-03-01\0", 11));
    put(0x2FA00A0, Utf8ToCp936("张三") + std::string("\0", 1));
    put(0x2FA00B0, Utf8ToCp936("更换电池") + std::string("\0", 1));
    Write(folder / "filled", area);
    Write(folder / "erased", std::string(kRadioInfoAreaSize, '\xFF'));
    Write(folder / "zeros", std::string(kRadioInfoAreaSize, '\0'));
}

void PictureReplySeeds(const fs::path& folder) {
    const uint32_t last = kPictureSize / 16 - 1;
    for (const uint32_t block : {uint32_t{0}, last / 2, last}) {
        // The position (little-endian, one more than the block: 0 is before the first), then its reply
        // and the next block's.
        std::string seed;
        seed += static_cast<char>((block + 1) & 0xFF);
        seed += static_cast<char>((block + 1) >> 8);
        for (uint32_t b = block; b <= std::min(block + 1, last); ++b) {
            std::array<uint8_t, 16> data{};
            for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(b * 16 + i);
            const auto frame = BuildWriteFrame(kPictureArea + b * 16, data);
            seed.append(frame.begin(), frame.end());
        }
        Write(folder / ("block-" + std::to_string(block)), seed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: parser_seed_corpus <folder> <source folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    WriteListFuzzLanguageFile(UseTemporaryConfigFolder("parser-seed-corpus"));
    SetLanguage(1);
    BuildListSetTable();
    for (const char* sub : {"list-set", "ini", "embedded-info", "picture-reply"}) fs::create_directories(folder / sub);
    if (!ListSetSeeds(folder / "list-set") || !IniSeeds(folder / "ini", argv[2])) {
        std::cerr << "parser_seed_corpus: a seed could not be made\n";
        return 1;
    }
    EmbeddedInfoSeeds(folder / "embedded-info");
    PictureReplySeeds(folder / "picture-reply");
    return 0;
}
