// The no-op comparison of the one-column-per-member group-list layout: its member cells, joined as the
// program joins them, read as unchanged exactly when they name the members as the export wrote them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_io/merge/previous_record_cells.h"
#include "list_io/shared/list_column_map.h"
#include "list_io_fixture.h"
#include "merge_records.h"

namespace {

using K = PortListKind;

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
