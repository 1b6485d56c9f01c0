// Reads arbitrary bytes as a ".LST" index file, through the file (the decoding of its code page) and
// as text, and resolves each entry's file beside it: every count, quote and name reads within the text.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "fuzz_config_folder.h"
#include "list_io/reading/list_set_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = UseTemporaryConfigFolder("list-set-index-fuzz");
    const std::filesystem::path index = folder / "set.LST";
    {
        std::ofstream out(index, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const ListSetIndex read = ReadListSetIndex(index);
    for (const ListSetEntry& entry : read.entries) (void)ListSetFilePath(folder, entry.fileName);
    (void)ParseListSetIndex(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
