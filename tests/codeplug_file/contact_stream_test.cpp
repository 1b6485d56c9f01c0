#include <gtest/gtest.h>

#include <memory>

#include "codeplug_file/contact_stream.h"
#include "core/record_bytes.h"
#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

using Contacts = ContactSlots;

DigiContactData Contact(int32_t number, int32_t code, std::string_view name) {
    DigiContactData c;
    c.ID = number;
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = 1;
    c.Name = name;
    c.City = std::string_view("\0", 1);
    return c;
}

std::vector<uint8_t> Pack(const Contacts& contacts, ContactPacking packing) {
    auto stream = PackContacts(contacts, packing);
    EXPECT_TRUE(stream.has_value());
    return stream.value_or(std::vector<uint8_t>{});
}

TEST(ContactStream, SevenBitEntryOfAShortName) {
    auto contacts = std::make_unique<Contacts>();
    (*contacts)[0] = Contact(1000, 0xFFFFFF, "Bob");
    (*contacts)[0].Ring = 2;
    (*contacts)[0].Call_Type = 0;
    const auto stream = Pack(*contacts, ContactPacking::SevenBit);
    const std::vector<uint8_t> expected = {0xFF, 0xFF, 0xFF, 0xE8, 0x03, 0x80,                     // header
                                           0xC2, 0xB7, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00,  // texts
                                           0x00};                                           // end of stream
    EXPECT_EQ(stream, expected);
}

TEST(ContactStream, EmptyTextsAndEmptyList) {
    auto contacts = std::make_unique<Contacts>();
    EXPECT_EQ(Pack(*contacts, ContactPacking::SevenBit), std::vector<uint8_t>{0});
    (*contacts)[4] = Contact(5, 7, "");
    EXPECT_EQ(Pack(*contacts, ContactPacking::SevenBit).size(), 6u + 6u + 1u);
    EXPECT_EQ(Pack(*contacts, ContactPacking::Cp936).size(), 6u + 6u + 1u);
}

TEST(ContactStream, NonAsciiBecomesQuestionMarkInSevenBitButSurvivesCp936) {
    auto contacts = std::make_unique<Contacts>();
    (*contacts)[0] = Contact(1, 100, "Zé中");
    (*contacts)[0].Remarks = "备注";

    auto back = std::make_unique<Contacts>();
    const auto seven = Pack(*contacts, ContactPacking::SevenBit);
    ASSERT_EQ(UnpackContacts(seven, 1, ContactPacking::SevenBit, *back), UnpackStatus::Complete);
    EXPECT_EQ((*back)[0].Name.text(), "Z??");

    const auto gbk = Pack(*contacts, ContactPacking::Cp936);
    ASSERT_EQ(UnpackContacts(gbk, 1, ContactPacking::Cp936, *back), UnpackStatus::Complete);
    EXPECT_EQ((*back)[0].Name.text(), "Zé中");
    EXPECT_EQ((*back)[0].Remarks.text(), "备注");
}

// Each code page 936 text is stored as the code page form of the field's text and read back as
// what those bytes decode to, cut to the field and padded: plain, wide, blank-ended and cut texts,
// and characters the code page lacks.
TEST(ContactStream, Cp936TextsAreTheCodePageFormOfTheFieldsText) {
    const std::u16string texts[] = {u"",           u"plain name",        u"中文名字中文名字中文名字中文名字",
                                    u"Zé中  ",     u"A\u0e01B",          std::u16string(u"a\0b", 3),
                                    u"\U0001F600x", std::u16string{char16_t{0xD800}, u'q'}, std::u16string{char16_t{0xDC00}}};
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(Utf16ToUtf8(text)));
        auto contacts = std::make_unique<Contacts>();
        DigiContactData c = Contact(1, 100, "");
        c.Name.assignUnits(text);
        c.Remarks.assignUnits(text);
        (*contacts)[0] = c;
        const auto stream = Pack(*contacts, ContactPacking::Cp936);

        const std::string name = Utf8ToCp936(c.Name.text());
        const std::string remarks = Utf8ToCp936(c.Remarks.text());
        std::vector<uint8_t> stored(name.begin(), name.end());
        stored.insert(stored.end(), {0, 0, 0, 0, 0});
        stored.insert(stored.end(), remarks.begin(), remarks.end());
        stored.insert(stored.end(), {0, 0});  // the text's end and the stream's
        ASSERT_GE(stream.size(), 6u);
        EXPECT_EQ(std::vector<uint8_t>(stream.begin() + 6, stream.end()), stored);

        auto back = std::make_unique<Contacts>();
        ASSERT_EQ(UnpackContacts(stream, 1, ContactPacking::Cp936, *back), UnpackStatus::Complete);
        FixedText<16> expectedName;
        expectedName.assignUnits(Cp936TextUnits(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size())));
        EXPECT_EQ((*back)[0].Name, expectedName);
        EXPECT_EQ((*back)[0].City.units(), FixedText<15>("").units());
    }
}

TEST(ContactStream, RoundTripKeepsEveryPackedField) {
    for (const auto packing : {ContactPacking::SevenBit, ContactPacking::Cp936}) {
        auto contacts = std::make_unique<Contacts>();
        for (int i = 0; i < 1000; i += 3) {
            auto& c = (*contacts)[static_cast<std::size_t>(i)];
            c = Contact(i + 1, 1000000 + i, "Contact " + std::to_string(i + 1));
            c.Call_Type = static_cast<int16_t>(i % 3);
            c.Ring = static_cast<int16_t>(i % 4);
            c.City = "Springfield";
            c.CallSign = "AB1CDE";
            c.Prov = "State";
            c.Country = "Country";
            c.Remarks = "Remarks " + std::to_string(i);
        }
        const auto stream = Pack(*contacts, packing);
        const int count = 334;
        auto back = std::make_unique<Contacts>();
        ASSERT_EQ(UnpackContacts(stream, count, packing, *back), UnpackStatus::Complete);
        for (int k = 0; k < count; ++k) {
            const auto& in = (*contacts)[static_cast<std::size_t>(k * 3)];
            const auto& out = (*back)[static_cast<std::size_t>(k)];
            ASSERT_EQ(out.ID, in.ID);
            EXPECT_EQ(out.Code, in.Code);
            EXPECT_EQ(out.Call_Type, in.Call_Type);
            EXPECT_EQ(out.Ring, in.Ring);
            EXPECT_EQ(out.Name.text(), in.Name.text());
            EXPECT_EQ(out.City.text(), in.City.text());
            EXPECT_EQ(out.CallSign.text(), in.CallSign.text());
            EXPECT_EQ(out.Prov.text(), in.Prov.text());
            EXPECT_EQ(out.Country.text(), in.Country.text());
            EXPECT_EQ(out.Remarks.text(), in.Remarks.text());
        }
    }
}

TEST(ContactStream, ContactThatCannotBePackedRefusesTheWholeStream) {
    auto contacts = std::make_unique<Contacts>();
    (*contacts)[0] = Contact(1, 1, "Good");
    (*contacts)[1] = Contact(2, 1, "Bad");
    (*contacts)[1].Ring = 9;
    EXPECT_FALSE(PackContacts(*contacts, ContactPacking::SevenBit).has_value());
    (*contacts)[1] = Contact(2, 0x1000000, "Too big");
    EXPECT_FALSE(PackContacts(*contacts, ContactPacking::SevenBit).has_value());
}

TEST(ContactStream, LongCp936TextsOverTheCapacityAreRefused) {
    auto contacts = std::make_unique<Contacts>();
    for (std::size_t i = 0; i < 1000; ++i) {
        auto& c = (*contacts)[i];
        c = Contact(static_cast<int32_t>(i + 1), 1, "中文名字中文名字中文名字中文名字");
        c.City = "中文名字中文名字中文名字中文";
        c.Prov = c.Country = c.Remarks = "中文名字中文名字中文名字中文名字";
    }
    EXPECT_FALSE(PackContacts(*contacts, ContactPacking::Cp936).has_value());
    EXPECT_TRUE(PackContacts(*contacts, ContactPacking::SevenBit).has_value());
}

TEST(ContactStream, StreamEndingEarlyLeavesTheRestUnused) {
    auto contacts = std::make_unique<Contacts>();
    (*contacts)[0] = Contact(1, 11, "One");
    (*contacts)[1] = Contact(2, 22, "Two");
    auto stream = Pack(*contacts, ContactPacking::SevenBit);
    stream.pop_back();  // no final zero byte: the last entry reaches the end

    auto back = std::make_unique<Contacts>();
    EXPECT_EQ(UnpackContacts(stream, 2, ContactPacking::SevenBit, *back), UnpackStatus::EndedEarly);
    EXPECT_EQ((*back)[0].Valid, 1);
    EXPECT_EQ((*back)[1].Valid, 0);

    // More entries announced than the stream holds.
    const auto full = Pack(*contacts, ContactPacking::Cp936);
    EXPECT_EQ(UnpackContacts(full, 5, ContactPacking::Cp936, *back), UnpackStatus::EndedEarly);
    EXPECT_EQ((*back)[2].Valid, 0);
}

TEST(ContactStream, TextWithoutEndPastTheCapacityBreaksTheFile) {
    std::vector<uint8_t> stream(kContactStreamCapacity, 0x41);  // header and then never a zero byte
    auto back = std::make_unique<Contacts>();
    EXPECT_EQ(UnpackContacts(stream, 1, ContactPacking::Cp936, *back), UnpackStatus::Overrun);
    std::fill(stream.begin(), stream.end(), 0xFF);
    EXPECT_EQ(UnpackContacts(stream, 1, ContactPacking::SevenBit, *back), UnpackStatus::Overrun);
}

}  // namespace
