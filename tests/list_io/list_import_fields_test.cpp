#include "list_io/columns/list_import_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ListImportFields, NumericTestAndValue) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"433.00625", 433.00625},
        {".5", 0.5},
        {"5.", 5},
        {"1E3", 1000},
        {"2.5e-1", 0.25},
        {"1e+2", 100},
        {"&H1F", 31},
        {"&hff", 255},
        {"&O17", 15},
        {"&o7", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"&H", std::nullopt},
        {"&HG", std::nullopt},
        {"&O8", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FieldNumber(c.text), c.value);
    }
}

TEST(ListImportFields, WholeNumbersRoundHalfToEven) {
    const struct {
        double value;
        int32_t whole;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1232.5, 1232}, {2.4999, 2}, {3.0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Whole32(c.value), c.whole);
        EXPECT_EQ(Whole16(c.value), c.whole);
    }
}

TEST(ListImportFields, WholeNumbersOutsideTheirRangeFail) {
    EXPECT_EQ(Whole16(32767.4), 32767);
    EXPECT_EQ(Whole16(-32768.5), -32768);  // half to even stays inside
    EXPECT_THROW(Whole16(32767.5), ImportFieldFailure);
    EXPECT_THROW(Whole16(-32769), ImportFieldFailure);
    EXPECT_EQ(Whole32(2147483647.0), 2147483647);
    EXPECT_THROW(Whole32(2147483648.0), ImportFieldFailure);
    EXPECT_THROW(Whole32(-2147483649.0), ImportFieldFailure);
    EXPECT_EQ(WholeByte(255.4), 255);
    EXPECT_EQ(WholeByte(-0.4), 0);
    EXPECT_THROW(WholeByte(255.5), ImportFieldFailure);
    EXPECT_THROW(WholeByte(-1), ImportFieldFailure);
    EXPECT_THROW(Whole16(1e308 * 10), ImportFieldFailure);
    EXPECT_THROW(RequireNumber("abc"), ImportFieldFailure);
}

TEST(ListImportFields, FieldTextIsTrimmedAndCutAtItsNul) {
    EXPECT_EQ(FieldText("  abc  "), "abc");
    EXPECT_EQ(FieldText(std::string("ab  \0cd", 7)), "ab  ");
    EXPECT_EQ(FieldText(std::string(" \0x", 3)), "");
}

TEST(ListImportFields, MemberCellsDropEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(SplitMembers("CH1||CH2|"), (Pieces{"CH1", "CH2"}));
    EXPECT_EQ(SplitMembers(" a | b "), (Pieces{"a", "b"}));
    EXPECT_EQ(SplitMembers(""), Pieces{});
    EXPECT_EQ(SplitMembers("|||"), Pieces{});
    EXPECT_EQ(SplitMembers("only"), Pieces{"only"});
}

TEST(ListImportFields, ACellWithoutANulReadsAsFieldViewGivesIt) {
    for (const std::string cell : {"", " ", "   ", "a", " a", "a ", "  a b  ", "\xe9\xa2\x91 ", "\t x \t", " . "}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(FieldViewWithoutNul(cell), FieldView(cell));
    }
}

TEST(ListImportFields, MemberViewsAreTheSplitPiecesInOrder) {
    using Pieces = std::vector<std::string>;
    const std::vector<std::pair<std::string, Pieces>> cases{
        {"CH1||CH2|", {"CH1", "CH2"}},
        {" a | b ", {"a", "b"}},
        {"", {}},
        {"|||", {}},
        {"  |  ", {}},
        {"only", {"only"}},
        {std::string("a\0x|b", 5), {"a", "b"}},
        {"\xe9\xa2\x91 1|\xe9\xa2\x91 2", {"\xe9\xa2\x91 1", "\xe9\xa2\x91 2"}},
        {"a long member name past the short-string room|x", {"a long member name past the short-string room", "x"}},
    };
    for (const auto& [cell, pieces] : cases) {
        SCOPED_TRACE(cell);
        Pieces visited;
        ForEachMember(cell, [&visited](std::string_view piece) { visited.emplace_back(piece); });
        EXPECT_EQ(visited, pieces);
        EXPECT_EQ(SplitMembers(cell), pieces);
        EXPECT_EQ(CountMembers(cell), pieces.size());
    }
}

}  // namespace
