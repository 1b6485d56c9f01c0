#include "tools/boot_image_file.h"

#include <algorithm>
#include <string_view>

#include "platform/file_io.h"
#include "tools/boot_image.h"

BootFileStatus ReadBootImageFile(const std::filesystem::path& file) {
    // Read whole into a scratch buffer first: a short or failed read leaves the picture alone.
    const FileReadResult read = ReadFileBytes(file, kBootImageSize);
    if (read.status == FileReadStatus::Missing) return BootFileStatus::Missing;
    if (read.status != FileReadStatus::Ok || read.bytes.size() < kBootImageSize) return BootFileStatus::Failed;
    std::transform(read.bytes.begin(), read.bytes.begin() + kBootImageSize, BootImage.begin(),
                   [](char c) { return static_cast<uint8_t>(c); });
    BinToPicture();
    return BootFileStatus::Ok;
}

bool WriteBootImageFile(const std::filesystem::path& file, std::string& why) {
    const std::string_view bytes(reinterpret_cast<const char*>(BootImage.data()), BootImage.size());
    return WriteFileAtomically(file, bytes, why);
}
