#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Owns one iconv descriptor.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (valid()) ::iconv_close(cd_);
    }

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns false with errno set where it had to stop.
    bool Convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        char* input = const_cast<char*>(in);  // iconv takes char** but does not write the input
        const auto result = ::iconv(cd_, &input, &inLeft, &out, &outLeft);
        in = input;
        return result != static_cast<std::size_t>(-1);
    }

    void Reset() { ::iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  private:
    iconv_t cd_;
};

// A descriptor carries conversion state, so each thread keeps its own.
Converter& Encoder() {
    thread_local Converter converter("CP936", "UTF-8");
    return converter;
}

Converter& Decoder() {
    thread_local Converter converter("UTF-8", "CP936");
    return converter;
}

struct Utf8Unit {
    std::size_t length;
    bool valid;
};

// The character at the start of the text; when it is malformed, the malformed part that stands for
// one replacement (the longest start that could still have begun a valid character, at least a byte).
Utf8Unit NextUtf8Unit(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) return {i, false};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high) return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

// The code page 936 form of one valid character of two to four bytes, "?" when the code page lacks it.
std::string EncodeCharacter(std::string_view character) {
    auto& encoder = Encoder();
    if (!encoder.valid()) return "?";
    encoder.Reset();
    char buffer[8];
    const char* in = character.data();
    std::size_t inLeft = character.size();
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    if (!encoder.Convert(in, inLeft, next, outLeft)) return "?";
    return {buffer, static_cast<std::size_t>(next - buffer)};
}

// Appends the code page 936 form of one unit of UTF-8 (a character or a malformed part); false when
// it became '?'. Each character goes through the converter once per thread: names repeat the same few
// characters.
bool AppendEncoded(std::string_view unit, bool valid, std::string& out) {
    if (valid && unit.size() == 1) {
        out += unit[0];
        return true;
    }
    if (!valid) {
        out += '?';
        return false;
    }
    constexpr std::size_t kMaxRemembered = 1 << 16;
    thread_local std::unordered_map<std::uint32_t, std::string> encoded;
    std::uint32_t bytes = 0;
    for (const char c : unit) bytes = bytes << 8 | static_cast<unsigned char>(c);
    auto found = encoded.find(bytes);
    if (found == encoded.end()) {
        if (encoded.size() >= kMaxRemembered) encoded.clear();
        found = encoded.emplace(bytes, EncodeCharacter(unit)).first;
    }
    out += found->second;
    // No character of two or more UTF-8 bytes is '?' itself, and 0x3F is never the second byte of a
    // double-byte character: a lone '?' is the substitute.
    return found->second != "?";
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

}  // namespace

std::string Utf8ToCp936(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendCp936(utf8, out);
    return out;
}

bool AppendCp936(std::string_view utf8, std::string& out) {
    bool complete = true;
    while (!utf8.empty()) {
        // Plain ASCII is the same in both and is copied a run at a time.
        const auto ascii = std::find_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; });
        const auto run = static_cast<std::size_t>(ascii - utf8.begin());
        out.append(utf8.substr(0, run));
        utf8.remove_prefix(run);
        if (utf8.empty()) break;
        const auto unit = NextUtf8Unit(utf8);
        complete = AppendEncoded(utf8.substr(0, unit.length), unit.valid, out) && complete;
        utf8.remove_prefix(unit.length);
    }
    return complete;
}

std::string Cp936ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    auto& decoder = Decoder();
    if (!decoder.valid()) {
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else {
                out += kReplacement;
            }
        }
        return out;
    }
    decoder.Reset();
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char chunk[1024];
    while (inLeft > 0) {
        char* next = chunk;
        std::size_t outLeft = sizeof chunk;
        const bool done = decoder.Convert(in, inLeft, next, outLeft);
        const int error = errno;
        out.append(chunk, static_cast<std::size_t>(next - chunk));
        if (done || error == E2BIG) continue;
        out += kReplacement;
        if (error == EINVAL) break;  // cut off at the end
        // A lead byte takes a trail byte with it only when that byte could have been its partner;
        // otherwise the second byte (often plain ASCII) is decoded on its own.
        const bool pair = inLeft >= 2 && IsLeadByte(static_cast<unsigned char>(in[0])) &&
                          IsTrailByte(static_cast<unsigned char>(in[1]));
        const std::size_t skip = pair ? 2 : 1;
        in += skip;
        inLeft -= skip;
        decoder.Reset();
    }
    return out;
}

std::size_t Cp936Length(std::string_view utf8) { return Utf8ToCp936(utf8).size(); }

namespace {

// Encodes character by character until the next one would pass maxBytes; returns how much of the
// UTF-8 input that took, and leaves `encoded` holding exactly its code page 936 form.
std::size_t EncodeWithin(std::string_view utf8, std::size_t maxBytes, std::string& encoded) {
    std::size_t kept = 0;
    while (kept < utf8.size()) {
        const std::size_t before = encoded.size();
        const auto unit = NextUtf8Unit(utf8.substr(kept));
        AppendEncoded(utf8.substr(kept, unit.length), unit.valid, encoded);
        if (encoded.size() > maxBytes) {
            encoded.resize(before);
            break;
        }
        kept += unit.length;
    }
    return kept;
}

}  // namespace

std::string CutToCp936Bytes(std::string_view utf8, std::size_t maxBytes) {
    std::string encoded;
    return std::string(utf8.substr(0, EncodeWithin(utf8, maxBytes, encoded)));
}

std::string Utf8ToCp936Within(std::string_view utf8, std::size_t maxBytes) {
    std::string encoded;
    encoded.reserve(std::min(utf8.size(), maxBytes));
    EncodeWithin(utf8, maxBytes, encoded);
    return encoded;
}
