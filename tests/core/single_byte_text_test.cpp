// Texts of one byte per character: every byte a text can hold reads as a character that writes back
// as that byte, on each system code page; characters without a one-byte code are found and named.

#include "core/single_byte_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/image_text.h"
#include "core/unicode.h"

namespace {

class SingleByteTextTest : public ::testing::Test {
  protected:
    void TearDown() override { SysLcidText = "409"; }
};

TEST_F(SingleByteTextTest, EveryByteOfATextReadsAsACharacterThatWritesBackAsIt) {
    for (const char* lcid : {"409", "804", "404", "419"}) {
        SysLcidText = lcid;
        for (unsigned byte = 0x01; byte <= 0xFE; ++byte) {
            const std::u16string units = Utf8ToUtf16(SingleByteChar(static_cast<uint8_t>(byte)));
            ASSERT_EQ(units.size(), 1u) << lcid << " byte " << byte;
            EXPECT_EQ(SingleByteOf(units[0]), std::optional<uint8_t>(static_cast<uint8_t>(byte)))
                << lcid << " byte " << byte;
        }
    }
}

TEST_F(SingleByteTextTest, TheCodePagesOwnCharacterWhereItHasOneElseTheBytesStandIn) {
    struct Case {
        const char* lcid;
        uint8_t byte;
        std::u16string reads;
    };
    const Case cases[] = {
        {"409", 0xE9, u"é"},      {"409", 0x80, u"€"},      {"409", 0x81, u"\xF781"},
        {"804", 0x80, u"€"},      {"804", 0xD6, u"\xF7D6"}, {"804", 0xFE, u"\xF7FE"},
        {"419", 0xC6, u"Ж"},      {"419", 0x98, u"\xF798"}, {"409", 0x41, u"A"},
    };
    for (const Case& c : cases) {
        SysLcidText = c.lcid;
        EXPECT_EQ(Utf8ToUtf16(SingleByteChar(c.byte)), c.reads) << c.lcid << " " << int{c.byte};
    }
    // A double-byte character the radio holds comes back as two stand-ins, and the text ends at 0x00
    // or 0xFF.
    SysLcidText = "804";
    const std::vector<uint8_t> bytes = {'A', 0xD6, 0xD0, 'B', 0xFF, 'C'};
    EXPECT_EQ(Utf8ToUtf16(SingleByteText(bytes)), u"A\xF7D6\xF7D0" u"B");
}

TEST_F(SingleByteTextTest, CharactersWithoutAOneByteCodeAreNamedOnceInTheirOrder) {
    struct Case {
        const char* lcid;
        std::string text;
        std::string unstorable;
    };
    const Case cases[] = {
        {"409", "APRS 中文", "中文"},
        {"409", "中a文中b", "中文"},
        {"409", "café", ""},
        {"804", "café", "é"},
        {"804", "€ \xEF\x9E\x81", ""},              // the euro sign and a stand-in
        {"409", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // beyond the 16-bit units
        {"409", "ÿ", "ÿ"},                          // its byte 0xFF would end the text
        {"419", "Жé", "é"},
    };
    for (const Case& c : cases) {
        SysLcidText = c.lcid;
        EXPECT_EQ(UnstorableCharacters(c.text), c.unstorable) << c.lcid << " " << c.text;
    }
}

}  // namespace
