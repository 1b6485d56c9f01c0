#include "list_io/shared/list_file_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/unicode.h"
#include "fields_with_one_odd_unit.h"
#include "platform/codepage.h"
#include "test_sinks.h"

namespace {

// One line (without its line end) built field by field in UTF-8, as the line form writes it.
class ListLineBuilder {
  public:
    ListLineBuilder() = default;
    ListLineBuilder(const ListLineBuilder&) = delete;  // the fields write into this builder's line
    ListLineBuilder& operator=(const ListLineBuilder&) = delete;

    void Add(std::string_view value) { fields_.Add(value); }
    std::string Finish(TrailingComma trailing = TrailingComma::No) {
        fields_.EndLine(trailing);
        std::string line = std::move(line_);
        line_.clear();
        return line;
    }

  private:
    std::string line_;
    ListFieldWriter fields_{line_, ListLineForm::Text};
};

TEST(ListLineBuilder, QuotesEveryFieldAndJoinsWithCommas) {
    const struct {
        const char* what;
        std::vector<std::string> values;
        TrailingComma trailing;
        std::string line;
    } cases[] = {
        {"one field", {"1"}, TrailingComma::No, "\"1\""},
        {"plain fields", {"1", "Home", "433.00000"}, TrailingComma::No, "\"1\",\"Home\",\"433.00000\""},
        {"empty fields", {"", "", ""}, TrailingComma::No, "\"\",\"\",\"\""},
        {"trailing comma", {"1", "Zone"}, TrailingComma::Yes, "\"1\",\"Zone\","},
        {"a comma stays inside the quotes", {"a,b"}, TrailingComma::No, "\"a,b\""},
        {"a quote is doubled", {"say \"hi\""}, TrailingComma::No, "\"say \"\"hi\"\"\""},
        {"a lone quote", {"\""}, TrailingComma::No, "\"\"\"\""},
        {"CR and LF become blanks", {"a\r\nb\nc\rd"}, TrailingComma::No, "\"a  b c d\""},
        {"UTF-8 passes unchanged", {"频道"}, TrailingComma::No, "\"频道\""},
        {"no field at all", {}, TrailingComma::No, ""},
    };
    for (const auto& c : cases) {
        ListLineBuilder builder;
        for (const auto& value : c.values) builder.Add(value);
        EXPECT_EQ(builder.Finish(c.trailing), c.line) << c.what;
    }
}

TEST(ListLineBuilder, StartsAfreshAfterFinish) {
    ListLineBuilder builder;
    builder.Add("a");
    EXPECT_EQ(builder.Finish(), "\"a\"");
    builder.Add("b");
    EXPECT_EQ(builder.Finish(), "\"b\"");
}

// A value reaches the file the same whether it comes as UTF-8 or as a record's UTF-16 units, and the
// file form is the text form in code page 936 with CR LF line ends.
TEST(ListFieldWriter, TextAndUnitsGiveTheSameFieldsInBothForms) {
    const std::u16string values[] = {
        u"",
        u"Plain 123",
        u"say \"hi\", ok",
        u"a\r\nb\nc\rd",
        u"频道|三",
        u"\"频\"道\"",
        u"mixed 频道 and ASCII \"quoted\" 道",
        u"Thai \u0E01 and \U0001F600",
        std::u16string{u'x', char16_t(0xDC00), u'"', char16_t(0xD800)},  // unpaired surrogates
    };
    for (const auto& value : values) {
        const std::string utf8 = Utf16ToUtf8(value);
        std::string text;
        std::string fromUtf8;
        std::string fromUnits;
        ListFieldWriter textOut(text, ListLineForm::Text);
        ListFieldWriter utf8Out(fromUtf8, ListLineForm::File);
        ListFieldWriter unitsOut(fromUnits, ListLineForm::File);
        for (ListFieldWriter* out : {&textOut, &utf8Out}) {
            out->Add(utf8);
            out->Add(-42);
            out->EndLine(TrailingComma::Yes);
        }
        unitsOut.Add(std::u16string_view(value));
        unitsOut.Add(-42);
        unitsOut.EndLine(TrailingComma::Yes);

        ListLineBuilder builder;
        builder.Add(utf8);
        builder.Add("-42");
        EXPECT_EQ(text, builder.Finish(TrailingComma::Yes)) << utf8;
        EXPECT_EQ(fromUtf8, Utf8ToCp936(text) + "\r\n") << utf8;
        EXPECT_EQ(fromUnits, fromUtf8) << utf8;
        EXPECT_EQ(unitsOut.substituted(), utf8Out.substituted()) << utf8;
        EXPECT_EQ(utf8Out.substituted(), Cp936ToUtf8(Utf8ToCp936(utf8)) != utf8) << utf8;
    }
}

// Every ASCII character at every place of texts of one to nine characters, beside a Chinese one or
// not: the units give what the UTF-8 text gives, wherever the character falls among the units read
// together.
TEST(ListFieldWriter, UnitsGiveWhatTheTextGivesForEveryAsciiCharacterAnywhere) {
    for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
        for (const char16_t tail : {u'z', u'频'}) {
            for (std::size_t size = 1; size <= 9; ++size) {
                for (std::size_t at = 0; at < size; ++at) {
                    for (char16_t c = 0; c < 0x80; ++c) {
                        std::u16string units(size, u'a');
                        units[at] = c;
                        units += tail;
                        std::string fromUnits;
                        std::string fromUtf8;
                        ListFieldWriter(fromUnits, form).Add(std::u16string_view(units));
                        ListFieldWriter(fromUtf8, form).Add(Utf16ToUtf8(units));
                        ASSERT_EQ(fromUnits, fromUtf8) << int(c) << " at " << at << " of " << size;
                    }
                }
            }
        }
    }
}

// A kept field writes what a plain field of its text writes, in both forms, and makes its text again
// only when another key has taken its place.
TEST(ListFieldWriter, AKeptFieldWritesItsTextAsMadeTheFirstTime) {
    const auto textOf = [](uint64_t key) {
        return key % 3 == 0 ? "say \"" + std::to_string(key) + "\" 频道" : "v" + std::to_string(key);
    };
    for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
        std::string kept;
        std::string plain;
        ListFieldWriter keptOut(kept, form);
        ListFieldWriter plainOut(plain, form);
        std::vector<int> made(1000);
        for (int round = 0; round < 3; ++round) {
            for (uint64_t key = 0; key < made.size(); key += 1 + round) {  // more keys than slots
                keptOut.AddKept(key, [&] {
                    ++made[key];
                    return textOf(key);
                });
                plainOut.Add(textOf(key));
            }
            keptOut.EndLine(TrailingComma::No);
            plainOut.EndLine(TrailingComma::No);
        }
        EXPECT_EQ(kept, plain);

        // A few keys, as an enumerated column has, are made once for any number of records.
        std::string line;
        ListFieldWriter out(line, form);
        int calls = 0;
        for (int record = 0; record < 100; ++record) {
            for (const uint64_t key : {7u, 1u << 20, 5u}) {
                out.AddKept(key, [&] {
                    ++calls;
                    return textOf(key);
                });
            }
        }
        EXPECT_EQ(calls, 3);
    }
}

// A channel file's enumerated cells: every value of a few dozen columns, met record after record in
// column order. Each text is made once for the whole file, whichever keys fall on one slot.
TEST(ListFieldWriter, TheEnumeratedTextsOfAFileAreEachMadeOnce) {
    std::string line;
    ListFieldWriter out(line, ListLineForm::File);
    std::map<uint64_t, int> made;
    for (int record = 0; record < 50; ++record) {
        for (uint64_t column = 4; column <= 33; ++column) {
            const uint64_t key = uint64_t{1} << 56 | column << 32 | static_cast<uint64_t>(record % (column % 3 + 2)) << 16;
            out.AddKept(key, [&] {
                ++made[key];
                return std::string("text");
            });
        }
        out.EndLine(TrailingComma::No);
    }
    for (const auto& [key, times] : made) EXPECT_EQ(times, 1) << std::hex << key;
}

// Each character of the basic plane (surrogates aside) alone and amid others, met for the first time and
// again, is written in the file form as the code page conversion writes it.
TEST(ListFieldWriter, EveryCharacterReachesTheFileAsTheCodePageWritesIt) {
    for (int pass = 0; pass < 2; ++pass) {
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const std::u16string units = {u'\u4E2D', static_cast<char16_t>(c), u'a', static_cast<char16_t>(c)};
            std::string bytes;
            ListFieldWriter out(bytes, ListLineForm::File);
            out.AppendPart(std::u16string_view(units));
            std::string expected;
            const bool complete = AppendCp936(Utf16ToUtf8(units), expected);
            ASSERT_EQ(bytes, expected) << std::hex << static_cast<uint32_t>(c);
            ASSERT_EQ(out.substituted(), !complete) << std::hex << static_cast<uint32_t>(c);
        }
    }
}

// The buffer a whole file is written into gets, byte for byte, what a string gets in the file form:
// every kind of part, Chinese and characters the code page lacks, the widest numbers, kept parts,
// and a buffer that starts too small for anything.
TEST(ListFieldWriter, ABufferGetsWhatAStringGets) {
    const std::u16string texts[] = {
        u"",
        u"Channel 1",
        u"say \"hi\",\r\nok",
        u"频道 \"三\" and more 频",
        u"Thai \u0E01, \U0001F600 and a stray \xDC00",
        std::u16string(3000, u'x') + u"频" + std::u16string(2000, u'"'),
    };
    const auto writeAll = [&](ListFieldWriter& out) {
        for (const auto& units : texts) {
            out.Add(std::u16string_view(units));
            out.Add(Utf16ToUtf8(units));
            out.BeginField();
            out.AppendPart(std::u16string_view(units));
            out.AppendMemberSeparator();
            out.AppendPart(Utf16ToUtf8(units));
            out.AppendMemberSeparator();
            out.AppendPart(INT64_MIN);
            out.EndField();
            out.AddKept(units.size(), [&] { return Utf16ToUtf8(units); });
            out.AddKept(units.size(), [&] { return std::string("never made"); });
            out.EndLine(TrailingComma::Yes);
        }
        for (const double value : {0.0, -0.0, 433.125, -1e-7, 1e308, -1.7976931348623157e308, 1e15 + 0.5}) {
            for (const int decimals : {0, 1, 5, 17}) {
                out.AddNumber(kMaxFixedChars, [&](char* at) { return PutFixed(at, value, decimals); });
                out.BeginField();
                out.AppendNumberPart(kMaxGeneralChars, [&](char* at) { return PutGeneral(at, value); });
                out.AppendMemberSeparator();
                out.AppendNumberPart(kMaxGeneralChars, [&](char* at) {
                    char* end = PutFixedAsGeneral(at, value, decimals);
                    return end != nullptr ? end : at;
                });
                out.EndField();
            }
            out.Add(INT32_MIN);
            out.Add(UINT64_MAX);
            out.Add(int16_t{-1});
            out.EndLine(TrailingComma::No);
        }
    };
    std::string expected;
    ListFieldWriter toString(expected, ListLineForm::File);
    writeAll(toString);
    for (const std::size_t start : {0, 1, 7, 1 << 20}) {
        ListFileBuffer buffer;
        buffer.Reserve(start);
        ListFieldWriter toBuffer(buffer);
        writeAll(toBuffer);
        EXPECT_EQ(buffer.bytes(), expected) << start;
        EXPECT_EQ(toBuffer.substituted(), toString.substituted());
        buffer.Clear();
        EXPECT_EQ(buffer.bytes(), "");
    }
    EXPECT_TRUE(toString.substituted());
}

// A record's fixed field is written as its text is: every field of six units drawn from letters,
// blanks, NULs, quotes, line breaks and Chinese, in both forms.
TEST(ListFieldWriter, AFixedFieldGivesWhatItsTextGives) {
    constexpr std::array<char16_t, 6> kUnits = {u'a', u' ', u'\0', u'"', u'\r', u'频'};
    FixedText<6> field;
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6 * 6; ++code) {
        for (int i = 0, rest = code; i < 6; ++i, rest /= 6) field.units()[static_cast<std::size_t>(i)] = kUnits[rest % 6];
        for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
            std::string fromField;
            std::string fromText;
            ListFieldWriter(fromField, form).Add(field);
            ListFieldWriter(fromText, form).Add(field.textUnits());
            ASSERT_EQ(fromField, fromText) << code;
        }
    }
}

// Fields as wide as the records' names, read four units at a time: one odd unit at each place of a
// field of letters, of blanks, or of a name padded with blanks, gives what the field's text gives. The
// odd units sit at the edges of what passes whole (0x1F and 0x20, 0x7F and 0x80, the quote) and carry
// a printable low byte under a high one.
TEST(ListFieldWriter, AWideFixedFieldGivesWhatItsTextGivesWhateverUnitSitsAnywhere) {
    constexpr char16_t kOddUnits[] = {u'\0', u'\x01', u'\x1F', u' ', u'!', u'"', u'#', u'\r', u'\n', u'\x7F',
                                      u'\x80', u'\u0120', u'\u2022', u'\u4122', u'频', u'\xDC00'};
    const std::u16string backgrounds[] = {std::u16string(40, u'a'), std::u16string(40, u' '), u"Name 12         "};
    const auto check = [&](auto blank) {
        constexpr std::size_t kSize = decltype(blank)::kLength;
        ForEachFieldWithOneOddUnit(blank, backgrounds, kOddUnits, [&](const auto& field, char16_t odd, std::size_t at) {
            for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
                std::string fromField;
                std::string fromText;
                ListFieldWriter(fromField, form).Add(field);
                ListFieldWriter(fromText, form).Add(field.textUnits());
                ASSERT_EQ(fromField, fromText) << kSize << " " << int(odd) << " at " << at;
            }
        });
    };
    check(FixedText<16>());
    check(FixedText<15>());
    check(FixedText<8>());
    check(FixedText<1>());
    // Wider fields, read sixteen units at a time: a whole block, and blocks that overlap at the end.
    check(FixedText<32>());
    check(FixedText<20>());
    check(FixedText<35>());
}

TEST(ListFileWriter, WritesCodePage936LinesEndedByCrLf) {
    StringSink sink;
    ListFileWriter writer(sink);
    EXPECT_TRUE(writer.WriteLine("\"No.\",\"Name\""));
    EXPECT_TRUE(writer.WriteLine("\"1\",\"频道\""));
    EXPECT_EQ(sink.bytes(), "\"No.\",\"Name\"\r\n\"1\",\"\xC6\xB5\xB5\xC0\"\r\n");
    EXPECT_FALSE(writer.substituted());
    EXPECT_FALSE(sink.finished());  // finishing the file is the caller's step
}

TEST(ListFileWriter, WritesAQuestionMarkForACharacterOutsideTheCodePageAndNotesIt) {
    StringSink sink;
    ListFileWriter writer(sink);
    EXPECT_TRUE(writer.WriteLine("\"Why?\""));  // a question mark of the text is not a substitution
    EXPECT_FALSE(writer.substituted());
    EXPECT_TRUE(
        writer.WriteLine("\"A\xE0\xB8\x81"
                         "B\""));  // Thai, which code page 936 lacks
    EXPECT_TRUE(writer.substituted());
    EXPECT_TRUE(writer.WriteLine("\"next\""));  // the file goes on
    EXPECT_EQ(sink.bytes(), "\"Why?\"\r\n\"A?B\"\r\n\"next\"\r\n");
}

TEST(ListFileWriter, StopsAtTheFirstFailedWrite) {
    auto inner = std::make_unique<StringSink>();
    const StringSink& written = *inner;
    FailingSink sink(std::move(inner), 10);
    ListFileWriter writer(sink);
    EXPECT_TRUE(writer.WriteLine("\"abc\""));  // 7 bytes
    EXPECT_FALSE(writer.WriteLine("\"defgh\""));
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.WriteLine("\"x\""));
    EXPECT_EQ(written.bytes(), "\"abc\"\r\n\"de");
}

}  // namespace
