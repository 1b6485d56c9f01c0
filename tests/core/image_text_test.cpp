#include "core/image_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Every test sets the system it needs and gets the start-up values back afterwards.
class ImageTextTest : public ::testing::Test {
  protected:
    void UseSystem(const char* lcid, int16_t osMajor) {
        SysLcidText = lcid;
        OsMajor = osMajor;
    }
    void TearDown() override { UseSystem("409", 10); }
};

TEST(ImageTextStart, AnEnglishSystemNewerThanVistaWritesCodePage936) {
    EXPECT_EQ(SysLcidText, "409");
    EXPECT_EQ(OsMajor, 10);
    EXPECT_EQ(ImageCodePage(), CodePage::Cp936);
}

TEST_F(ImageTextTest, CodePageFollowsLocaleAndSystemVersion) {
    struct Case {
        const char* lcid;
        int16_t osMajor;
        CodePage codePage;
    };
    const Case cases[] = {
        {"409", 10, CodePage::Cp936},  {"804", 10, CodePage::Cp936},  {"404", 10, CodePage::Cp936},
        {"407", 10, CodePage::Cp1252}, {"419", 10, CodePage::Cp1251}, {"409", 6, CodePage::Cp936},
        {"409", 5, CodePage::Cp1252},  {"411", 5, CodePage::Cp1252},  {"804", 5, CodePage::Cp936},
        {"404", 5, CodePage::Cp936},   {"407", 5, CodePage::Cp1252},  {"419", 5, CodePage::Cp1251},
    };
    for (const auto& c : cases) {
        UseSystem(c.lcid, c.osMajor);
        EXPECT_EQ(ImageCodePage(), c.codePage) << c.lcid << " " << c.osMajor;
    }
}

TEST_F(ImageTextTest, PutStrAnsiZeroFillsAndCutsOnlyBetweenCharacters) {
    struct Case {
        const char* name;
        const char* lcid;
        std::string text;
        std::size_t length;
        std::string bytes;  // the whole field
    };
    const Case cases[] = {
        {"short text", "409", "Zone 1", 16, "Zone 1" + std::string(10, '\0')},
        {"long text cut, no terminator", "409", "ABCDEFGHIJKLMNOPQRST", 16, "ABCDEFGHIJKLMNOP"},
        {"Chinese exactly fills", "409", "频道", 4, "\xC6\xB5\xB5\xC0"},
        {"Chinese cut at the boundary", "409", "频道名称长", 9,
         "\xC6\xB5\xB5\xC0\xC3\xFB\xB3\xC6" + std::string(1, '\0')},
        {"one byte left for a two-byte character", "409", "A频道", 4, "A\xC6\xB5" + std::string(1, '\0')},
        {"no room for the first character", "409", "频", 1, std::string(1, '\0')},
        {"character code page 936 lacks", "409", "Bär", 4, "B?r" + std::string(1, '\0')},
        {"German system", "407", "Bär", 4, "B\xE4r" + std::string(1, '\0')},
        {"German system lacks Chinese", "407", "频A", 3, "?A" + std::string(1, '\0')},
        {"Russian system", "419", "Жук", 3, "\xC6\xF3\xEA"},
        {"empty text", "409", "", 3, std::string(3, '\0')},
    };
    for (const auto& c : cases) {
        UseSystem(c.lcid, 10);
        Bytes field(c.length, 0xAA);
        PutStrAnsi(field, c.text);
        EXPECT_EQ(field, ToBytes(c.bytes)) << c.name;
    }
}

TEST_F(ImageTextTest, GetStrAnsiStopsAtZeroOrErasedBytes) {
    struct Case {
        const char* name;
        const char* lcid;
        std::string bytes;
        std::string text;  // as returned, with its one trailing NUL
    };
    const std::string nul(1, '\0');
    const Case cases[] = {
        {"zero filled", "409", "Zone 1" + std::string(10, '\0'), "Zone 1" + nul},
        {"third byte erased", "409",
         "AB\xFF"
         "CDE",
         "AB" + nul},
        {"all erased", "409", std::string(8, '\xFF'), nul},
        {"all zero", "409", std::string(8, '\0'), nul},
        {"full field", "409", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP" + nul},
        {"full field, trailing blanks go", "409", "AB  ", "AB" + nul},
        {"blanks before the zeros stay", "409", "AB  " + std::string(4, '\0'), "AB  " + nul},
        {"Chinese", "409", "\xC6\xB5\xB5\xC0" + std::string(4, '\0'), "频道" + nul},
        {"lead byte cut off at the end", "409", "A\xC6\xB5\xB5", "A频" + nul},
        {"lead byte before the terminator", "409", "A\xC6\xB5\xB5" + nul + "Z", "A频" + nul},
        {"German system", "407", "B\xE4r" + nul, "Bär" + nul},
        {"Russian system", "419", "\xC6\xF3\xEA", "Жук" + nul},
    };
    for (const auto& c : cases) {
        UseSystem(c.lcid, 10);
        EXPECT_EQ(GetStrAnsi(ToBytes(c.bytes)), c.text) << c.name;
    }
}

TEST_F(ImageTextTest, ChineseNamesSurviveARoundTripAtTheFieldBoundary) {
    const std::string names[] = {"频道名称", "频道名称长", "A频道名", "中文频道 1", "Channel 12345678"};
    for (const auto& name : names) {
        Bytes field(9);
        PutStrAnsi(field, name);
        const std::string read = GetStrAnsi(field);
        ASSERT_FALSE(read.empty());
        const std::string text = read.substr(0, read.size() - 1);
        EXPECT_EQ(name.substr(0, text.size()), text) << name;  // a whole-character start of the name
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << name;
    }
}

TEST_F(ImageTextTest, PutStrRawWritesOneByteACharacter) {
    struct Case {
        const char* name;
        const char* lcid;
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"password", "409", "1234", "1234"},
        {"short", "409", "12", std::string("12\0\0", 4)},
        {"long", "409", "123456", "1234"},
        {"Western character", "409", "é1",
         std::string("\xE9"
                     "1\0\0",
                     4)},
        {"Russian system", "419", "Ж", std::string("\xC6\0\0\0", 4)},
        {"stand-in of a byte the code page has no character for", "804", "\xEF\x9E\x81" "1", std::string("\x81" "1\0\0", 4)},
    };
    for (const auto& c : cases) {
        UseSystem(c.lcid, 10);
        Bytes field(4, 0xAA);
        PutStrRaw(field, c.text);
        EXPECT_EQ(field, ToBytes(c.bytes)) << c.name;
    }
}

// A password the radio would take with a '?' in place of a character nobody typed is refused.
TEST_F(ImageTextTest, PutStrRawRefusesACharacterWithoutAOneByteCode) {
    const std::pair<const char*, const char*> cases[] = {{"409", "频1"}, {"804", "1é"}, {"419", "1é"}};
    for (const auto& [lcid, text] : cases) {
        UseSystem(lcid, 10);
        Bytes field(4, 0xAA);
        EXPECT_THROW(PutStrRaw(field, text), std::invalid_argument) << lcid << " " << text;
    }
}

}  // namespace
