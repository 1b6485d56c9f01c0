#include "platform/codepage_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/codepage.h"

namespace {

std::string Decoded(std::string_view bytes) {
    std::string out;
    AppendCp936AsUtf8(bytes, out);
    return out;
}

std::string Bytes(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (const unsigned v : values) bytes += static_cast<char>(v);
    return bytes;
}

// The table must answer as the converter does for every byte and every pair, also where a pair is
// followed by ASCII or cut off.
TEST(AppendCp936AsUtf8, MatchesTheConverterForEveryByteAndPair) {
    int differences = 0;
    for (unsigned first = 0; first < 256; ++first) {
        const std::string alone = Bytes({first});
        EXPECT_EQ(Decoded(alone), Cp936ToUtf8(alone)) << "byte " << first;
        for (unsigned second = 0; second < 256; ++second) {
            const std::string pair = Bytes({first, second, 'x'});
            if (Decoded(pair) != Cp936ToUtf8(pair) && ++differences <= 10) {
                ADD_FAILURE() << "bytes " << std::hex << first << " " << second;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(AppendCp936AsUtf8, DecodesTextsAsTheConverterDoes) {
    const std::string cases[] = {
        "",
        "CH-01,\"plain\"\r\n",
        "\xD6\xD0\xCE\xC4\xC6\xB5\xB5\xC0",      // Chinese
        "A\xD6\xD0z\xB5",                        // a lead byte cut off at the end
        "\x81\x30\xFF\x80\xFE\xFF\xA1\x7F\x41",  // lead bytes before bytes that cannot follow them
        "\xAA\xA1\xF8\xFE\xA2\xA0",              // pairs the code page leaves undefined
    };
    for (const std::string& text : cases) EXPECT_EQ(Decoded(text), Cp936ToUtf8(text)) << text;

    std::string out = "kept ";
    AppendCp936AsUtf8("\xD6\xD0", out);
    EXPECT_EQ(out, "kept 中");
}

TEST(AppendCp936AsUtf8, MatchesTheConverterOverRandomBytes) {
    std::mt19937 random(936);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution high(0.7);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k) {
            const int b = byte(random);
            text += static_cast<char>(high(random) ? (b | 0x80) : (b & 0x7F));
        }
        ASSERT_EQ(Decoded(text), Cp936ToUtf8(text)) << "case " << n;
    }
}


// ASCII is found eight bytes at a time: a character beyond ASCII must be decoded wherever it stands
// within or after such a stretch, and a stretch of any length copied whole.
TEST(AppendCp936AsUtf8, DecodesAroundLongAsciiStretches) {
    const std::string beyond[] = {"\xD6\xD0", "\x80", "\xFF", "\xA1\x7F", "\xD6"};
    for (std::size_t before = 0; before <= 19; ++before) {
        for (std::size_t after = 0; after <= 9; after += 3) {
            for (const std::string& middle : beyond) {
                const std::string text =
                    std::string(before, 'a') + middle + std::string(after, 'b') + "\xCE\xC4" + std::string(before, 'c');
                ASSERT_EQ(Decoded(text), Cp936ToUtf8(text)) << before << " " << after;
            }
        }
        const std::string ascii(before, 'x');
        ASSERT_EQ(Decoded(ascii), ascii);
    }
}

}  // namespace
