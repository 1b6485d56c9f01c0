// Which record of before each line of a list file is, from the lines' numbers, names and keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "list_io/shared/record_identity.h"

namespace {

struct Case {
    const char* what;
    std::vector<std::optional<std::string_view>> before;  // by 0-based index: name and key, nothing absent
    std::vector<IdentityLine> lines;
    std::vector<int32_t> want;  // per line: the 1-based number of the record it is, 0 new
};

IdentityLine Line(int32_t number, std::string_view identity, bool numberGiven = true) {
    return {number, numberGiven, identity};
}

std::string Joined(std::initializer_list<std::string_view> cells) {
    std::string identity;
    for (const std::string_view cell : cells) AppendIdentityCell(cell, identity);
    return identity;
}

TEST(RecordIdentity, EachLineIsTheRecordItsNameAndKeyDescribe) {
    const std::optional<std::string_view> none;
    const std::vector<Case> cases = {
        {"in place", {"A1", "B2"}, {Line(1, "A1"), Line(2, "B2")}, {1, 2}},
        {"numbers exchanged", {"A1", "B2"}, {Line(1, "B2"), Line(2, "A1")}, {2, 1}},
        {"moved to a free number", {"A1", "B2", none}, {Line(3, "A1"), Line(2, "B2")}, {1, 2}},
        {"edited in place", {"A1", "B2"}, {Line(1, "A9"), Line(2, "B2")}, {1, 2}},
        {"a new record where one moved away", {"A1", "B2", none}, {Line(1, "C3"), Line(3, "A1")}, {0, 1}},
        // The n-th line of one name and key is the n-th such record in number order.
        {"repeated name and key", {"A1", "X", "A1", "A1"}, {Line(5, "A1"), Line(6, "A1"), Line(3, "A1")}, {1, 4, 3}},
        {"numbered by line, sorted",
         {"B2", "A1", "B3"},
         {Line(1, "A1", false), Line(2, "B2", false), Line(3, "B3", false)},
         {2, 1, 3}},
        // A line numbered by line that describes no record is new, even where a record stood.
        {"numbered by line, new", {"A1", "B2"}, {Line(1, "B2", false), Line(2, "C9", false)}, {2, 0}},
        {"a number given twice", {"A1"}, {Line(1, "A1"), Line(1, "A1")}, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchRecordIdentities(c.lines, c.before), c.want) << c.what;
    }
}

TEST(RecordIdentity, TheKindsKnownByNameAndKey) {
    EXPECT_EQ(IdentityColumnsOf(PortListKind::Channel)->keys.size(), 2u);
    EXPECT_EQ(IdentityColumnsOf(PortListKind::Contact)->keys.size(), 2u);
    EXPECT_EQ(IdentityColumnsOf(PortListKind::RadioId)->keys.size(), 1u);
    EXPECT_TRUE(IdentityColumnsOf(PortListKind::GroupCall)->keys.empty());
    EXPECT_FALSE(IdentityColumnsOf(PortListKind::DtmfCode).has_value());
    EXPECT_NE(Joined({"a", "b"}), Joined({"ab", ""}));
}

// Each kept text stays where it was, however many are kept after it.
TEST(RecordIdentity, KeptTextsStayValid) {
    IdentityTexts texts;
    std::vector<std::string_view> kept;
    std::vector<std::string> want;
    for (int i = 0; i < 3000; ++i) {
        want.push_back(std::string(static_cast<std::size_t>(i % 40), 'a') + std::to_string(i));
        kept.push_back(texts.Keep(want.back()));
    }
    kept.push_back(texts.Keep(std::string(40000, 'z')));  // beyond a block's room
    want.push_back(std::string(40000, 'z'));
    for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], want[i]) << i;
}

}  // namespace
