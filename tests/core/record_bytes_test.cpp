#include "core/record_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/record_layout.h"
#include "core/unicode.h"
#include "platform/codepage.h"

namespace {

// Stored bytes of a record type, made by walking its fields: numbers get arbitrary bytes (some
// doubles thus hold NaN or huge values), texts get valid code page 936 with ASCII, NULs, blanks and
// two-byte characters, so that decoding and encoding again must give the same bytes.
class Pattern {
  public:
    template <class T>
    void Add() {
        if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                      std::is_same_v<T, double>) {
            for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(Next());
        } else if constexpr (IsFixedText<T>::value) {
            AddText(T::kLength);
        } else if constexpr (IsStdArray<T>::value) {
            for (std::size_t i = 0; i < std::tuple_size_v<T>; ++i) Add<typename T::value_type>();
        } else {
            T probe{};
            T::ForEachField(probe, [this]<class F>(const char*, F&) { this->template Add<F>(); });
        }
    }

    std::vector<uint8_t> bytes;

  private:
    uint8_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<uint8_t>(state_ >> 16);
    }

    void AddText(std::size_t length) {
        static const uint8_t kTwoByte[][2] = {{0xD6, 0xD0}, {0xCE, 0xC4}, {0xB1, 0xB1}};  // 中 文 北
        std::size_t filled = 0;
        while (filled < length) {
            const uint8_t pick = Next() % 8;
            if (pick == 0 && length - filled >= 2) {
                const auto& pair = kTwoByte[Next() % 3];
                bytes.push_back(pair[0]);
                bytes.push_back(pair[1]);
                filled += 2;
                continue;
            }
            bytes.push_back(pick == 1 ? 0 : pick == 2 ? ' ' : static_cast<uint8_t>('!' + Next() % 94));
            ++filled;
        }
    }

    uint32_t state_ = 1;
};

template <class T>
void ExpectRoundTrip(const char* name) {
    Pattern pattern;
    pattern.Add<T>();
    ASSERT_EQ(pattern.bytes.size(), StoredSize<T>()) << name;

    T value{};
    ASSERT_TRUE(DecodeRecord(pattern.bytes, value)) << name;
    std::vector<uint8_t> encoded;
    EncodeRecord(value, encoded);
    EXPECT_EQ(encoded.size(), StoredSize<T>()) << name;
    EXPECT_TRUE(encoded == pattern.bytes) << name;
}

TEST(RecordBytes, EveryRecordTypeRoundTripsByteExactly) {
    ExpectRoundTrip<ChannelData>("ChannelData");
    ExpectRoundTrip<ZoneData>("ZoneData");
    ExpectRoundTrip<Scan>("Scan");
    ExpectRoundTrip<GpsZoneRec>("GpsZoneRec");
    ExpectRoundTrip<Wander_Channel>("Wander_Channel");
    ExpectRoundTrip<RomaZone>("RomaZone");
    ExpectRoundTrip<SelfCodeData>("SelfCodeData");
    ExpectRoundTrip<DigiContactData>("DigiContactData");
    ExpectRoundTrip<GCall>("GCall");
    ExpectRoundTrip<EMG_Code>("EMG_Code");
    ExpectRoundTrip<EMG_Code32>("EMG_Code32");
    ExpectRoundTrip<CommunicationUnit>("CommunicationUnit");
    ExpectRoundTrip<SMSData>("SMSData");
    ExpectRoundTrip<CallLogData>("CallLogData");
    ExpectRoundTrip<RecordingRecord>("RecordingRecord");
    ExpectRoundTrip<tone2_Decode>("tone2_Decode");
    ExpectRoundTrip<AlertToneNotes>("AlertToneNotes");
    ExpectRoundTrip<APRS_Information>("APRS_Information");
    ExpectRoundTrip<RadioSetData>("RadioSetData");
    ExpectRoundTrip<double>("repeater offset");
}

// The stored form field by field: little-endian integers, IEEE doubles, texts in code page 936.
TEST(RecordBytes, ChannelFieldsLandAtTheirStoredOffsets) {
    ChannelData channel;
    channel.ID = 0x1234;
    channel.Valid = -2;
    channel.RX_Fre = 430.0125;
    channel.Call_ID = 0x01020304;
    channel.Name = "中A";
    channel.Spare[86] = 0xAB;

    std::vector<uint8_t> bytes = {0x77};  // encoding appends
    EncodeRecord(channel, bytes);
    ASSERT_EQ(bytes.size(), 1 + StoredSize<ChannelData>());
    bytes.erase(bytes.begin());

    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(bytes[2], 0xFE);
    EXPECT_EQ(bytes[3], 0xFF);
    const uint64_t bits = std::bit_cast<uint64_t>(430.0125);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(bytes[4 + i], static_cast<uint8_t>(bits >> (8 * i))) << i;
    // Call_ID follows ID, Valid, RX_Fre, Dup, Offset_Fre and fourteen 16-bit fields.
    const std::size_t callId = 2 + 2 + 8 + 2 + 8 + 14 * 2;
    EXPECT_EQ(bytes[callId], 0x04);
    EXPECT_EQ(bytes[callId + 3], 0x01);
    // Name follows Call_ID and eighteen 16-bit fields.
    const std::size_t name = callId + 4 + 18 * 2;
    const std::vector<uint8_t> expectedName = {0xD6, 0xD0, 'A', ' ', ' ', ' ', ' ', ' ',
                                               ' ',  ' ',  ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + name, bytes.begin() + name + 16), expectedName);
    EXPECT_EQ(bytes.back(), 0xAB);

    ChannelData back;
    ASSERT_TRUE(DecodeRecord(bytes, back));
    EXPECT_EQ(back.Name.text(), "中A");
    EXPECT_EQ(back.RX_Fre, 430.0125);
    EXPECT_EQ(back.Valid, -2);
}

struct TextCase {
    const char* label;
    std::u16string units;  // what the field of 4 characters holds
    std::vector<uint8_t> stored;
};

// A text field is written as its characters in code page 936, cut at a character boundary to the
// field's byte length and padded with blanks; NULs are stored as they stand.
TEST(RecordBytes, TextFieldsAreCutAtCharacterBoundariesAndPadded) {
    const TextCase cases[] = {
        {"ascii padded", u"AB  ", {'A', 'B', ' ', ' '}},
        {"nul kept", std::u16string(u"A\0B ", 4), {'A', 0, 'B', ' '}},
        {"two-byte characters", u"中文  ", {0xD6, 0xD0, 0xCE, 0xC4}},
        {"a two-byte character that does not fit", u"ABC中", {'A', 'B', 'C', ' '}},
        {"more characters than bytes", u"中文北京", {0xD6, 0xD0, 0xCE, 0xC4}},
        {"a character code page 936 lacks", u"A\u0e01  ", {'A', '?', ' ', ' '}},
        {"a full field mixing both widths", u"A中B", {'A', 0xD6, 0xD0, 'B'}},
        {"blanks before a nul stay", std::u16string(u"中 \0 ", 4), {0xD6, 0xD0, ' ', 0}},
        {"a lone surrogate", std::u16string{char16_t{0xD800}, u'B', u' ', u' '}, {'?', 'B', ' ', ' '}},
    };
    for (const auto& c : cases) {
        FixedText<4> field;
        field.assignUnits(c.units);
        std::vector<uint8_t> bytes;
        EncodeRecord(field, bytes);
        EXPECT_EQ(bytes, c.stored) << c.label;
    }
}

TEST(RecordBytes, TextFieldsDecodeFromCodePage936) {
    FixedText<6> field;
    const std::vector<uint8_t> bytes = {0xB1, 0xB1, 'x', 0, 0xD6, 0xD0};
    ASSERT_TRUE(DecodeRecord(bytes, field));
    EXPECT_EQ(field.raw(), std::string("北x") + '\0' + "中  ");
    EXPECT_EQ(field.text(), "北x");

    // A lead byte cut off at the end of the field reads as one replacement character.
    FixedText<3> cut;
    const std::vector<uint8_t> cutBytes = {'a', 'b', 0xD6};
    ASSERT_TRUE(DecodeRecord(cutBytes, cut));
    EXPECT_EQ(cut.text(), "ab\uFFFD");
}

// Texts decode through a table of the characters met so far; every byte sequence must read as the
// converter reads it: each byte alone, each pair, and each high byte with every byte after it
// followed by a third that may start, end or break a character.
TEST(RecordBytes, TableDecodingReadsEveryByteSequenceAsTheConverter) {
    const auto longWay = [](const std::vector<uint8_t>& bytes) {
        return Utf8ToUtf16(Cp936ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    };
    std::vector<std::vector<uint8_t>> inputs;
    for (unsigned first = 0; first < 256; ++first) {
        inputs.push_back({static_cast<uint8_t>(first)});
        for (unsigned second = 0; second < 256; ++second) {
            inputs.push_back({static_cast<uint8_t>(first), static_cast<uint8_t>(second)});
            if (first < 0x80) continue;
            for (const uint8_t third : {0x00, 0x30, 0x41, 0x7F, 0x80, 0x81, 0xA1, 0xD6, 0xFE, 0xFF}) {
                inputs.push_back({static_cast<uint8_t>(first), static_cast<uint8_t>(second), third});
            }
        }
    }
    // Texts as files hold them: names with Chinese characters, blanks, NULs and a cut character.
    for (const std::string& text : {std::string("\xD6\xD0\xCE\xC4 ch 12\xC6\xB5\xB5\xC0  "),
                                    std::string("\xB1\xB1\0\0\xD6", 5), std::string("A\x80\xFF\xA1\x7F\xB0\xA1")}) {
        inputs.emplace_back(text.begin(), text.end());
    }
    int differing = 0;
    for (const auto& bytes : inputs) {
        if (Cp936TextUnits(bytes) == longWay(bytes)) continue;
        if (++differing <= 5) ADD_FAILURE() << "bytes " << ::testing::PrintToString(bytes);
    }
    EXPECT_EQ(differing, 0);
}

// A text field decodes straight into its units: what the whole text gives, cut to the field's
// length and padded with blanks, for fields shorter than, as long as and longer than the text.
TEST(RecordBytes, TextDecodedIntoAFieldIsTheWholeTextCutAndPadded) {
    std::vector<std::vector<uint8_t>> inputs = {{},
                                                {'a'},
                                                {'a', 'b'},
                                                {'p', 'l', 'a', 'i', 'n', ' ', 't', 'e', 'x', 't', ' ', 0},
                                                {0xD6, 0xD0, 0xCE, 0xC4},
                                                {'a', 0xD6},
                                                {0xB1, 0xB1, 0, 0, 0xD6},
                                                {'A', 0x80, 0xFF, 0xA1, 0x7F, 0xB0, 0xA1},
                                                {0xD6, 0xD0, ' ', ' '},
                                                {0xD6, 0xD0, 0xCE, 0xC4, ' ', 'c', 'h', ' ', '1', '2', 0xC6, 0xB5, 0xB5, 0xC0, ' '}};
    for (unsigned first = 0x80; first < 256; ++first) {
        for (unsigned second = 0; second < 256; second += 3) {
            inputs.push_back({static_cast<uint8_t>(first), static_cast<uint8_t>(second), 'x'});
        }
    }
    int differing = 0;
    for (const auto& bytes : inputs) {
        const std::u16string whole = Cp936TextUnits(bytes);
        for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{9}}) {
            std::u16string expected = whole.substr(0, length);
            expected.resize(length, u' ');
            std::u16string units(length, u'#');
            record_bytes_detail::GetTextInto(bytes, units);
            if (units == expected) continue;
            if (++differing <= 5) ADD_FAILURE() << "bytes " << ::testing::PrintToString(bytes) << " into " << length;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A short input never yields a half-read record, and the value keeps what it held.
TEST(RecordBytes, ShortInputFailsAndLeavesTheValueAlone) {
    std::vector<uint8_t> bytes;
    ChannelData original;
    original.ID = 7;
    original.Name = "keep";
    EncodeRecord(original, bytes);

    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, bytes.size() - 1}) {
        ChannelData value;
        value.ID = 99;
        value.Name = "mine";
        const ChannelData before = value;
        EXPECT_FALSE(DecodeRecord(std::span<const uint8_t>(bytes.data(), length), value)) << length;
        EXPECT_EQ(value, before) << length;
    }

    // Bytes after the record are not looked at.
    bytes.push_back(0xEE);
    ChannelData value;
    ASSERT_TRUE(DecodeRecord(bytes, value));
    EXPECT_EQ(value, original);
}

// Doubles keep every bit, so NaN and infinities from a file survive a save unchanged.
TEST(RecordBytes, DoublesKeepTheirBits) {
    for (const double d : {0.0, -0.0, 145.0, 1e300, -std::numeric_limits<double>::infinity(), std::nan("")}) {
        std::vector<uint8_t> bytes;
        EncodeRecord(d, bytes);
        double back = 1;
        ASSERT_TRUE(DecodeRecord(bytes, back));
        EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d));
    }
}

}  // namespace
