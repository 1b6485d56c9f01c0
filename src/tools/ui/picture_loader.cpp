#include "tools/ui/picture_loader.h"

#include <QImageReader>
#include <QSize>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/language.h"

namespace {

constexpr int32_t kUnreadableText = 99264;
constexpr int32_t kTooLargeText = 99265;
// libjpeg decodes at 1/2, 1/4 and 1/8 of the size on its own.
constexpr int kLargestReduction = 8;

int64_t Pixels(const QSize& size) { return int64_t{size.width()} * size.height(); }

// The most pixels the decoder may allocate for one picture of 32-bit pixels.
int64_t DecodablePixels() { return int64_t{QImageReader::allocationLimit()} * 1024 * 1024 / 4; }

LoadedPicture Failed(std::string message) { return {QImage(), std::move(message)}; }

LoadedPicture TooLarge(const QSize& size) {
    return Failed(FillText(GetLanguageText(kTooLargeText),
                           {std::to_string(size.width()), std::to_string(size.height()),
                            std::to_string(kMaxPictureSide), std::to_string(DecodablePixels() / 1'000'000)}));
}

}  // namespace

LoadedPicture LoadPicture(const QString& path) {
    // Only a regular file is opened: the open of a FIFO would wait for a writer without end, and a
    // device could give bytes without end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error)) {
        return Failed(GetLanguageText(kUnreadableText));
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return Failed(GetLanguageText(kUnreadableText));
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return TooLarge(size);
    // Only the JPEG decoder reduces while it decodes; the others decode whole and scale afterwards.
    if (Pixels(size) > kMaxDecodedPixels && reader.format() == "jpeg") {
        // The smallest reduction that brings the picture within bounds, at the decoder's own scale (the
        // decoder picks its scale from the whole quotient of the sizes; an odd side leaves a last pixel
        // that a second, small scaling takes out).
        int reduction = 2;
        while (reduction < kLargestReduction && Pixels(size) / (int64_t{reduction} * reduction) > kMaxDecodedPixels) {
            reduction *= 2;
        }
        const QSize reduced(std::max(1, size.width() / reduction), std::max(1, size.height() / reduction));
        if (Pixels(reduced) > DecodablePixels()) return TooLarge(size);
        reader.setScaledSize(reduced);
    } else if (Pixels(size) > DecodablePixels()) {
        return TooLarge(size);
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) return Failed(GetLanguageText(kUnreadableText));
    return {decoded.convertToFormat(QImage::Format_RGB32), {}};
}
