// Arbitrary bytes as a picture file opened for the power-on picture: the size check, the decode (at
// a reduced size for a large JPEG) and the conversion. The decode may take 64 MB here, so that a
// header declaring a large picture is refused quickly instead of decoded over and over.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz_config_folder.h"
#include "tools/boot_image.h"
#include "tools/ui/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        QImageReader::setAllocationLimit(64);
        return UseTemporaryConfigFolder("picture-file-fuzz");
    }();
    // No suffix: the reader tells the format from the bytes.
    const std::filesystem::path file = folder / "picture";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const LoadedPicture loaded = LoadPicture(QString::fromStdString(file.string()));
    if (loaded.image.isNull()) return 0;
    const QImage& image = loaded.image;
    PictureToBin({image.width(), image.height(), static_cast<int>(image.bytesPerLine()), 4,
                  {image.constBits(), static_cast<std::size_t>(image.sizeInBytes())}});
    return 0;
}
