#include "platform/codepage_decode.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/codepage.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One character's UTF-8 form; length 0 where the code page defines none.
struct Utf8Char {
    std::array<char, 4> bytes{};
    uint8_t length = 0;
};

// How the converter takes a byte that starts a character.
enum class Start : uint8_t { Single, Lead, Invalid };

struct DecodeTable {
    bool usable = false;  // false: the converter was missing or answered in a way the table cannot hold
    std::array<Start, 256> start{};
    std::array<Utf8Char, 256> single;
    std::vector<Utf8Char> pairs = std::vector<Utf8Char>(256 * 256);  // by lead byte, then trail byte

    const Utf8Char& Pair(unsigned char lead, unsigned char trail) const { return pairs[lead * 256u + trail]; }
};

bool ToUtf8(char32_t code, Utf8Char& out) {
    const auto put = [&out](uint32_t byte) { out.bytes[out.length++] = static_cast<char>(byte); };
    out = {};
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else if (code <= 0x10FFFF) {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        return false;
    }
    return true;
}

char32_t CodeAt(const unsigned char* utf32le) {
    return static_cast<char32_t>(utf32le[0] | utf32le[1] << 8 | utf32le[2] << 16 | utf32le[3] << 24);
}

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// Converts `input` from character `first` on (each character `step` bytes), as far as the converter
// goes in one call; the characters it gave go to slots[first], slots[first + 1], ... Returns the errno
// where it stopped (0 at the end) and moves `first` past what it converted; -1 when a character did
// not take `step` bytes.
int ConvertRun(iconv_t cd, std::string_view input, std::size_t step, std::size_t& first, Utf8Char* const* slots) {
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::array<unsigned char, 4 * 256> output;
    char* in = const_cast<char*>(input.data() + first * step);  // iconv takes char** but does not write it
    std::size_t inLeft = input.size() - first * step;
    char* out = reinterpret_cast<char*>(output.data());
    std::size_t outLeft = std::min(output.size(), inLeft / step * 4);
    const bool done = ::iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    const int error = done ? 0 : errno;
    const std::size_t produced = static_cast<std::size_t>(out - reinterpret_cast<char*>(output.data())) / 4;
    if (in - input.data() != static_cast<std::ptrdiff_t>((first + produced) * step)) return -1;
    for (std::size_t k = 0; k < produced; ++k) {
        if (!ToUtf8(CodeAt(output.data() + 4 * k), *slots[first + k])) return -1;
    }
    first += produced;
    return error;
}

// Asks the converter about every byte alone, then about the pairs each lead byte starts, a row of
// pairs per call (resumed after each pair it refuses). A lead byte followed by a byte that cannot
// be a trail byte is no character.
DecodeTable BuildTable() {
    DecodeTable table;
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) return table;
    bool usable = true;
    for (unsigned b = 0; b < 256 && usable; ++b) {
        const char input = static_cast<char>(b);
        Utf8Char* const slot = &table.single[b];
        std::size_t first = 0;
        const int error = ConvertRun(cd, {&input, 1}, 1, first, &slot);
        table.start[b] = error == 0 ? Start::Single : error == EINVAL ? Start::Lead : Start::Invalid;
        // ASCII is copied unconverted: it must be itself.
        if (error < 0 || (b < 0x80 && !(error == 0 && table.single[b].bytes[0] == input))) usable = false;
    }
    for (unsigned lead = 0; lead < 256 && usable; ++lead) {
        if (table.start[lead] != Start::Lead) continue;
        std::string row;
        std::vector<Utf8Char*> slots;
        for (unsigned trail = 0; trail < 256; ++trail) {
            if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
            row += static_cast<char>(lead);
            row += static_cast<char>(trail);
            slots.push_back(&table.pairs[lead * 256u + trail]);
        }
        std::size_t first = 0;
        while (first < slots.size() && usable) {
            const int error = ConvertRun(cd, row, 2, first, slots.data());
            if (error == EILSEQ) {
                ++first;  // the pair is not a character: its slot stays empty
            } else if (error != 0) {
                usable = false;
            }
        }
    }
    ::iconv_close(cd);
    table.usable = usable;
    return table;
}

const DecodeTable& Table() {
    static const DecodeTable table = BuildTable();
    return table;
}

}  // namespace

void AppendCp936AsUtf8(std::string_view bytes, std::string& out) {
    const DecodeTable& table = Table();
    if (!table.usable) {
        out += Cp936ToUtf8(bytes);
        return;
    }
    out.reserve(out.size() + bytes.size() * 3 / 2);
    const auto byteAt = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        // Plain ASCII is the same in both and is copied a run at a time, found eight bytes at a time.
        std::size_t run = i;
        for (uint64_t eight = 0; run + sizeof eight <= size; run += sizeof eight) {
            std::memcpy(&eight, bytes.data() + run, sizeof eight);
            if ((eight & 0x8080808080808080u) != 0) break;
        }
        while (run < size && byteAt(run) < 0x80) ++run;
        out.append(bytes.substr(i, run - i));
        i = run;
        if (i == size) break;

        const unsigned char first = byteAt(i);
        const Utf8Char* character = nullptr;
        std::size_t length = 1;
        if (table.start[first] == Start::Single) {
            character = &table.single[first];
        } else if (table.start[first] == Start::Lead) {
            if (i + 1 == size) {  // cut off at the end
                out += kReplacement;
                break;
            }
            character = &table.Pair(first, byteAt(i + 1));
            length = 2;
        }
        if (character != nullptr && character->length > 0) {
            // A byte at a time: a call to copy two to four bytes costs more than the bytes.
            for (uint8_t k = 0; k < character->length; ++k) out.push_back(character->bytes[k]);
            i += length;
            continue;
        }
        // As the converter's caller does: a lead byte takes a trail byte with it only when that byte
        // could have been its partner; otherwise the second byte is decoded on its own.
        out += kReplacement;
        i += IsLeadByte(first) && i + 1 < size && IsTrailByte(byteAt(i + 1)) ? 2 : 1;
    }
}
