#include "list_io/reading/list_file_encoding.h"

#include "list_io/shared/list_reason_texts.h"
#include "platform/codepage_decode.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Utf8Scan {
    bool valid = true;           // well-formed UTF-8 throughout
    bool longCharacter = false;  // at least one 3- or 4-byte character
    bool beyondLatin1 = false;   // a 2-byte character above U+00FF (Greek, Cyrillic, Armenian, ...)
};

Utf8Scan ScanUtf8(std::string_view bytes) {
    Utf8Scan scan;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;  // the allowed range of the second byte (no overlong forms or surrogates)
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            scan.valid = false;
            return scan;
        }
        const auto second = bytes.size() - i >= length ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        bool ok = second >= low && second <= high;
        for (std::size_t k = 2; ok && k < length; ++k) ok = IsContinuation(static_cast<unsigned char>(bytes[i + k]));
        if (!ok) {
            scan.valid = false;
            return scan;
        }
        if (length >= 3) scan.longCharacter = true;
        if (length == 2 && lead > 0xC3) scan.beyondLatin1 = true;
        i += length;
    }
    return scan;
}

ListFileText Refused(ListFileEncoding encoding) {
    ListFileText result;
    result.encoding = encoding;
    result.problem = ReasonText(encoding == ListFileEncoding::Utf16BigEndian ? reason_key::kUtf16BigEndianKey
                                                                             : reason_key::kUtf16LittleEndianKey);
    return result;
}

}  // namespace

ListFileText DecodeListFileBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) return Refused(ListFileEncoding::Utf16LittleEndian);
    if (bytes.starts_with(kUtf16BigEndianMark)) return Refused(ListFileEncoding::Utf16BigEndian);
    ListFileText result;
    const bool mark = bytes.starts_with(kUtf8Mark);
    if (mark) bytes.remove_prefix(kUtf8Mark.size());
    const Utf8Scan scan = ScanUtf8(bytes);
    // After a mark any valid UTF-8 is UTF-8; a code page 936 file that only got a mark stays what it is.
    if (scan.valid && (mark || (scan.longCharacter && !scan.beyondLatin1))) {
        result.encoding = mark ? ListFileEncoding::Utf8WithMark : ListFileEncoding::Utf8;
        result.text = bytes;
    } else {
        result.encoding = mark ? ListFileEncoding::Cp936WithMark : ListFileEncoding::Cp936;
        AppendCp936AsUtf8(bytes, result.text);
    }
    return result;
}

std::string_view ListFileEncodingName(ListFileEncoding encoding) {
    switch (encoding) {
        case ListFileEncoding::Cp936:
            return "code page 936 (GBK)";
        case ListFileEncoding::Cp936WithMark:
            return "code page 936 (GBK) behind a UTF-8 byte-order mark";
        case ListFileEncoding::Utf8:
            return "UTF-8";
        case ListFileEncoding::Utf8WithMark:
            return "UTF-8 with a byte-order mark";
        case ListFileEncoding::Utf16LittleEndian:
            return "UTF-16 little-endian (\"Unicode\")";
        case ListFileEncoding::Utf16BigEndian:
            return "UTF-16 big-endian (\"Unicode\")";
    }
    return "";
}
