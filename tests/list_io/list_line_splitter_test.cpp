#include "list_io/shared/list_line_splitter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "list_io/shared/list_reason_texts.h"

namespace {

using Fields = std::vector<std::string>;

TEST(SplitListLine, CutsLinesIntoFields) {
    const struct {
        std::string line;
        Fields fields;
    } cases[] = {
        {R"("1","Home","433.00000")", {"1", "Home", "433.00000"}},
        {R"("say ""hi""")", {"say \"hi\""}},  // a doubled quote gives one quote
        {R"("a,b","c")", {"a,b", "c"}},       // a quoted comma stays in its field
        {R"("a","b",)", {"a", "b", ""}},      // a trailing comma gives an empty last field
        {R"(,,,)", {"", "", "", ""}},
        {"", {""}},                            // an empty line gives one empty field
        {R"(" a ","b  ")", {" a ", "b"}},      // only the last field loses its trailing blanks
        {R"("x"y,z)", {"xy", "z"}},            // text around a quoted stretch stays in the field
        {R"(plain,text)", {"plain", "text"}},  // quotes are not required
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ListLineFields split = SplitListLine(c.line);
        EXPECT_TRUE(split.ok()) << split.problem;
        EXPECT_EQ(split.fields, c.fields);
    }
}

TEST(SplitListLine, TheLastFieldIsCutAtItsNul) {
    const std::string line("\"a\",\"b\0c\"", 9);
    EXPECT_EQ(SplitListLine(line).fields, (Fields{"a", "b"}));
    // A NUL in any other field stays.
    const std::string first("\"a\0b\",\"c\"", 9);
    EXPECT_EQ(SplitListLine(first).fields, (Fields{std::string("a\0b", 3), "c"}));
}

TEST(SplitListLine, AQuoteLeftOpenIsAProblem) {
    // The old export's single quote inside a value: the commas after it would join the fields.
    const ListLineFields split = SplitListLine(R"("1","Name,"433.0")");
    EXPECT_FALSE(split.ok());
    EXPECT_EQ(split.problemField, 2u);
    EXPECT_FALSE(SplitListLine(R"("1","open)").ok());
}

TEST(SplitListLine, AHundredFieldsAreTheMost) {
    std::string line;
    for (int i = 0; i < 100; ++i) line += (i > 0 ? "," : "") + std::to_string(i);
    const ListLineFields hundred = SplitListLine(line);
    ASSERT_TRUE(hundred.ok());
    EXPECT_EQ(hundred.fields.size(), 100u);
    EXPECT_EQ(hundred.fields.back(), "99");

    const ListLineFields more = SplitListLine(line + ",100");
    EXPECT_FALSE(more.ok());
    EXPECT_EQ(more.problemField, 101u);
    EXPECT_FALSE(SplitListLine(line + ",").ok());
}

TEST(SplitListLine, AllFieldsEmpty) {
    const auto allEmpty = [](std::string_view line) {
        ListLineCells split;
        SplitListLine(line, split);
        return AllCellsEmpty(split.cells);
    };
    EXPECT_TRUE(allEmpty(",,,"));
    EXPECT_TRUE(allEmpty(R"("","")"));
    EXPECT_FALSE(allEmpty(R"("",x)"));
}


// Plain fields (a quoted stretch alone, or text without a quote) are copied whole; every other field is
// read quote by quote. The same characters must come out either way, in any place of the line.
TEST(SplitListLine, PlainFieldsAndQuotedOnesReadAlike) {
    const struct {
        std::string line;
        Fields fields;
    } cases[] = {
        {R"("频道三","Home")", {"频道三", "Home"}},
        {R"("频道"三,"Home")", {"频道三", "Home"}},            // text after a closing quote
        {R"(频"道三","Home")", {"频道三", "Home"}},            // text before an opening quote
        {R"("频""道","Home")", {"频\"道", "Home"}},            // a doubled quote
        {R"("","",)", {"", "", ""}},                           // empty stretches
        {R"("""","x")", {"\"", "x"}},                          // a stretch of one doubled quote
        {R"("a""","b""")", {"a\"", "b\""}},                    // a doubled quote before the close
        {R"("a"",b",c)", {"a\",b", "c"}},                      // a comma after a doubled quote
        {R"("a"b"c",d)", {"ab\"c", "d"}},                      // a quote that opens a second stretch stays
        {R"(a"b,c"d,e)", {"ab,cd", "e"}},                      // a quoted comma inside plain text
        {"\"\x80\xFF\xD6\",\xA1,\"\x7F\"", {"\x80\xFF\xD6", "\xA1", "\x7F"}},  // stray bytes
        {R"("ABCDEFGHIJKLMNOP","1234567890123456")", {"ABCDEFGHIJKLMNOP", "1234567890123456"}},
        {R"("a  ", b ,"c  ")", {"a  ", " b ", "c"}},           // only the last loses its blanks
        {R"("a", "b")", {"a", " b"}},                          // a blank before the last field's quote
        {R"("a"  )", {"a"}},
        {R"(a,"b")", {"a", "b"}},
        {R"("a",b)", {"a", "b"}},
        {"\"", {""}},                                          // a lone quote is open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ListLineFields split = SplitListLine(c.line);
        EXPECT_EQ(split.ok(), c.line != "\"") << split.problem;
        EXPECT_EQ(split.fields, c.fields);
    }
}

// The splitting rule read character by character, as the header states it: a quote opens or closes
// a quoted stretch and is dropped, except that one standing where a stretch has just closed is kept
// (the second of a doubled quote) and opens the stretch again; a comma outside a stretch ends the
// field.
ListLineFields SplitByCharacters(std::string_view line) {
    ListLineFields out;
    std::string current;
    std::size_t quotes = 0;
    for (const char c : line) {
        if (c == '"') {
            if (quotes > 0 && quotes % 2 == 0) current += '"';
            ++quotes;
        } else if (c == ',' && quotes % 2 == 0) {
            out.fields.push_back(current);
            current.clear();
            quotes = 0;
        } else {
            current += c;
        }
    }
    out.fields.push_back(current);
    std::string& last = out.fields.back();
    last.resize(last.find_last_not_of(' ') == std::string::npos ? 0 : last.find_last_not_of(' ') + 1);
    last.resize(std::min(last.size(), last.find('\0')));
    if (out.fields.size() > kMaxListFields) {
        out.problem = ReasonText(reason_key::kTooManyFieldsKey, {std::to_string(kMaxListFields)});
        out.problemField = kMaxListFields + 1;
    } else if (quotes % 2 != 0) {
        out.problem = ReasonText(reason_key::kQuoteNotClosedKey);
        out.problemField = out.fields.size();
    }
    return out;
}

TEST(SplitListLine, CellsAreTheFieldsOfTheCharacterRuleOnRandomLines) {
    std::mt19937 random(20261214);
    const std::string alphabet = std::string("\"\",,,aB7 .|", 12) + std::string(1, '\0') + "\xe9\xa2\x91";
    ListLineCells cells;  // reused, as a file's lines reuse it
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        const std::size_t length = random() % (n % 50 == 0 ? 400 : 40);
        for (std::size_t i = 0; i < length; ++i) line += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(line);
        const ListLineFields expected = SplitByCharacters(line);
        SplitListLine(line, cells);
        ASSERT_EQ(cells.problem, expected.problem);
        ASSERT_EQ(cells.problemField, expected.problemField);
        if (!expected.ok()) continue;  // the fields of a refused line are not used
        ASSERT_EQ(Fields(cells.cells.begin(), cells.cells.end()), expected.fields);
        ASSERT_EQ(SplitListLine(std::string_view(line)).fields, expected.fields);
    }
}

}  // namespace

// A file's lines are split into one reused result: nothing of an earlier line may stay behind.
TEST(SplitListLine, AReusedResultHoldsOnlyTheLatestLine) {
    std::string hundredAndOne;
    for (int i = 0; i <= 100; ++i) hundredAndOne += (i > 0 ? "," : "") + std::to_string(i);
    const std::string lines[] = {
        R"("1","A rather long name of a channel","433.00000")",
        R"("2","B")",
        R"("3","open)",
        R"("4","say ""hi""",  )",
        hundredAndOne,
        "",
        std::string("\"5\",\"x\0y\"", 9),
        R"(,,,)",
    };
    ListLineFields reused;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        SplitListLine(line, reused);
        const ListLineFields fresh = SplitListLine(std::string_view(line));
        EXPECT_EQ(reused.fields, fresh.fields);
        EXPECT_EQ(reused.problem, fresh.problem);
        EXPECT_EQ(reused.problemField, fresh.problemField);
    }
}
