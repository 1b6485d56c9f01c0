#include "list_io/list_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/unicode.h"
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
