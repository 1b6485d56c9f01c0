// The cells of a record as the codeplug held it before an import: each is the cell of the record's export
// line, however often the record is taken and whatever its texts hold. The no-op comparison of the
// one-column-per-member group-list layout: its member cells, joined as the program joins them, read as
// unchanged exactly when they name the members as the export wrote them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_io/columns/list_kind_table.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/export/list_lines.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io_fixture.h"
#include "merge_records.h"

namespace {

using K = PortListKind;

class TakenCells : public ListIoTest {};

TEST_F(TakenCells, EachCellIsTheCellOfTheRecordsExportLine) {
    // Names a line writes with a doubled quote, a comma inside the quotes, blanks at the end (the last
    // cell of a line loses them when read), or beyond ASCII; the records taken out of order and again.
    const std::vector<std::string> names{"Plain", "Say \"hi\"", "North, South", "Ends  ", "\"", "调度"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cp.ContactList[i] = Contact(names[i], static_cast<int32_t>(100 + i));
        cp.ChannelList[i] = Channel(names[i], 400.0 + 0.0125 * static_cast<double>(i));
        cp.ZoneList[i] = Zone(names[i], {1, static_cast<int16_t>(i + 1)});
    }
    const ListHeaderTables tables = ListHeaderTables::Build();
    for (const K kind : {K::Contact, K::Channel, K::Zone}) {
        const ProgramLine program = MakeProgramLine(kind, tables);
        PreviousRecordCells previous;
        previous.Begin(kind, program);
        for (const int32_t number : {3, 1, 6, 2, 3, 5, 4, 1, 6}) {
            SCOPED_TRACE(GetListKindName(kind) + " " + std::to_string(number));
            ASSERT_TRUE(previous.Take(cp, number));
            const ListLineFields line = SplitListLine(GetListRowLine(cp, kind, number));
            ASSERT_EQ(line.fields.size(), program.codes.size());
            for (std::size_t c = 0; c < program.codes.size(); ++c) {
                if (program.codes[c] < 0) continue;
                EXPECT_EQ(previous.Cell(program.codes[c]), line.fields[c]) << program.headings[c];
                EXPECT_TRUE(previous.Same(program.codes[c], line.fields[c])) << program.headings[c];
            }
        }
        EXPECT_FALSE(previous.Take(cp, 7)) << "not present";
        EXPECT_FALSE(previous.Take(cp, 0));
        EXPECT_FALSE(previous.Take(cp, GetListCapacity(kind) + 1));
    }
}

TEST_F(TakenCells, AnotherCodeplugIsTakenAsItHoldsItsRecords) {
    cp.ContactList[0] = Contact("Before", 100);
    auto other = std::make_unique<Codeplug>(cp);
    other->ContactList[0] = Contact("After", 100);
    PreviousRecordCells previous;
    previous.Begin(K::Contact, MakeProgramLine(K::Contact, ListHeaderTables::Build()));
    ASSERT_TRUE(previous.Take(cp, 1));
    EXPECT_EQ(previous.Cell(3), "Before");
    ASSERT_TRUE(previous.Take(*other, 1));
    EXPECT_EQ(previous.Cell(3), "After");
}

class WideGroupListCells : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        cp.ContactList[0] = Contact("Dispatch", 101);
        cp.ContactList[1] = Contact("Dispatch", 107);
        cp.ContactList[2] = Contact("Yard", 300);
        GCall& group = cp.GroupCallList[0];
        group.Valid = 1;
        group.G_Name = "Ops";
        group.G_Count = 3;
        group.G_List[0] = 1;
        group.G_List[1] = 2;
        group.G_List[2] = 0;
    }

    // Whether a wide line of the group list with these member names (and numbers, when given) reads
    // as unchanged.
    bool Same(const std::vector<std::string>& names, const std::vector<std::string>& numbers) {
        const ListHeaderTables tables = ListHeaderTables::Build();
        const ProgramLine program = MakeProgramLine(K::GroupCall, tables);
        PreviousRecordCells previous;
        previous.Begin(K::GroupCall, program);
        EXPECT_TRUE(previous.Take(cp, 1));
        ColumnMap columns{kRecordNumberColumn, 1};
        std::vector<std::string> cells{"1", "Ops"};
        for (std::size_t k = 0; k < names.size(); ++k) {
            columns.push_back(static_cast<int16_t>(kWideFirstMemberColumn + k));
            cells.push_back(names[k]);
        }
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            columns.push_back(static_cast<int16_t>(kWideFirstMemberColumn + kWideMemberCount + k));
            cells.push_back(numbers[k]);
        }
        ListRecordCells fields;
        fields.Assign(cells);
        return previous.SameWideMembers(columns, fields, 2, 3);
    }
};

TEST_F(WideGroupListCells, MembersAsTheExportWroteThemReadAsUnchanged) {
    EXPECT_TRUE(Same({"Dispatch", "Yard", "Dispatch"}, {}));
    EXPECT_TRUE(Same({"Dispatch", "", "Yard", "Dispatch", ""}, {})) << "an empty member cell names no member";
    EXPECT_FALSE(Same({"Dispatch", "Yard"}, {}));
    EXPECT_FALSE(Same({"Yard", "Dispatch", "Dispatch"}, {}));
    EXPECT_FALSE(Same({"Dispatch|Yard", "Dispatch"}, {})) << "a cell holding the separator is one member";
}

TEST_F(WideGroupListCells, WithRepeatedNamesAllowedTheNumbersCountToo) {
    AllowSameName = 1;
    EXPECT_TRUE(Same({"Dispatch", "Yard", "Dispatch"}, {"107", "300", "101"}));
    EXPECT_FALSE(Same({"Dispatch", "Yard", "Dispatch"}, {"101", "300", "107"}));
    EXPECT_TRUE(Same({"Dispatch", "Yard", "Dispatch"}, {})) << "no number columns: the names alone";
}

}  // namespace
