// Arbitrary settings files: the first line names a section, the second a key, the rest is the file.
// The parse and a lookup agree with the file-based read, and a key the writer accepts reads back as
// written, whatever lines, quotes, blanks and byte-order marks the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_config_folder.h"
#include "platform/profile.h"

namespace {

std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = UseTemporaryConfigFolder("ini-file-fuzz");
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view section = NextLine(input);
    const std::string_view key = NextLine(input);
    const std::string content(input);

    const ProfileFile parsed = ProfileFile::Parse(content);
    const auto found = parsed.Get(section, key);
    const std::filesystem::path file = folder / "settings.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    const std::string read = ProfileReadString(file, section, key, "\x01");
    if (read != (found ? std::string(*found) : std::string("\x01"))) std::abort();
    if (ProfileWriteString(file, section, key, "written") &&
        ProfileReadString(file, section, key, "") != "written") {
        std::abort();
    }
    return 0;
}
