// What a row's store does beyond its own field: the report-ID boxes, the two reports that exclude each
// other, the rows that store nothing, and the fields no row may touch.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data_reset.h"
#include "option_rows_fixture.h"

namespace {

using OptionRowCouplings = OptionRowsTest;

TEST_F(OptionRowCouplings, ReportTypesFillOrFreeTheirReportIdBox) {
    struct Case {
        const char* before;
        int position;
        const char* after;
        bool locked;
    };
    const Case cases[] = {
        {"16777215", 0, "1", false}, {"16777215", 1, "1", false}, {"16777215", 2, "16777215", true},
        {"7", 0, "7", false},        {"7", 1, "7", false},        {"7", 2, "16777215", true},
        {"", 0, "", false},
    };
    const int rows[kReportIdBoxCount] = {39, 51, 55};
    OptionRowsState state = FillOptionRows(Context());
    for (int box = 0; box < kReportIdBoxCount; ++box) {
        for (const Case& c : cases) {
            for (auto& other : state.reportIds) other = {"other", true};
            state.reportIds[static_cast<std::size_t>(box)] = {c.before, !c.locked};
            ASSERT_TRUE(StoreOptionRow(state, option, rows[box], c.position));
            EXPECT_EQ(state.reportIds[static_cast<std::size_t>(box)].text, c.after) << rows[box] << " " << c.before;
            EXPECT_EQ(state.reportIds[static_cast<std::size_t>(box)].locked, c.locked) << rows[box] << " " << c.before;
            for (int other = 0; other < kReportIdBoxCount; ++other) {
                if (other == box) continue;
                EXPECT_EQ(state.reportIds[static_cast<std::size_t>(other)].text, "other");
                EXPECT_TRUE(state.reportIds[static_cast<std::size_t>(other)].locked);
            }
        }
    }
    // The fields of the IDs are the page's, written at OK.
    EXPECT_EQ(option.GpsUpDateId, 0);
    EXPECT_EQ(option.UserRecordUpDateId, 0);
    EXPECT_EQ(option.MsgUpDateId, 0);
}

TEST_F(OptionRowCouplings, TheShowStepSetsTheBoxesOfTheStoredReportTypes) {
    option.GpsUpDateAttr = 2;
    option.UserRecordUpDateAttr = 0;
    option.MsgUpDateAttr = 7;  // outside the list: an item of its own, no report to all
    OptionRowsState state = FillOptionRows(Context());
    state.reportIds = {{{"5", false}, {"16777215", true}, {"16777215", true}}};
    ShowOptionRows(state, option);
    EXPECT_EQ(state.reportIds[0].text, "16777215");
    EXPECT_TRUE(state.reportIds[0].locked);
    EXPECT_EQ(state.reportIds[1].text, "1");
    EXPECT_FALSE(state.reportIds[1].locked);
    EXPECT_EQ(state.reportIds[2].text, "1");
    EXPECT_EQ(option.MsgUpDateAttr, 7);
}

TEST_F(OptionRowCouplings, TheSelfRecordingAndStatusReportsExcludeEachOther) {
    option.UserRecordUpDate = 1;
    option.MsgUpDate = 1;
    OptionRowsState state = Show();  // shown as stored: the rule runs on a choice only
    EXPECT_EQ(option.UserRecordUpDate, 1);
    EXPECT_EQ(option.MsgUpDate, 1);
    EXPECT_EQ(state.selected[49], 1);
    EXPECT_EQ(state.selected[53], 1);

    ASSERT_TRUE(StoreOptionRow(state, option, 53, 1));
    EXPECT_EQ(option.MsgUpDate, 1);
    EXPECT_EQ(option.UserRecordUpDate, 0);
    EXPECT_EQ(state.selected[49], 0);

    ASSERT_TRUE(StoreOptionRow(state, option, 53, 0));  // off changes nothing in the other row
    EXPECT_EQ(option.MsgUpDate, 0);
    EXPECT_EQ(option.UserRecordUpDate, 0);

    ASSERT_TRUE(StoreOptionRow(state, option, 49, 1));
    ASSERT_TRUE(StoreOptionRow(state, option, 49, 0));
    EXPECT_EQ(option.UserRecordUpDate, 0);
    EXPECT_EQ(option.MsgUpDate, 0);
    EXPECT_EQ(state.selected[53], 0);
}

// Every choice of every row, after the show step: the man-down fields, key entry 9, the reserved bytes,
// the report IDs, the password and the PIN stay as they were.
TEST_F(OptionRowCouplings, NoRowWritesWhatItDoesNotEdit) {
    OptionBlock.Bytes.fill(1);
    cp.ZoneList[0].Valid = 1;
    cp.ZoneList[0].ZoneName = "Zone";
    option.FailAlarm = 3;
    option.ManDownWait = 250;
    option.PF[9] = 99;
    for (std::size_t i = 0; i < option.Spare.size(); ++i) option.Spare[i] = static_cast<uint8_t>(i + 1);
    option.GpsUpDateId = 11;
    option.UserRecordUpDateId = 12;
    option.MsgUpDateId = 13;
    option.ProgramPassWord = "12";
    option.BhtPinCode = "1234";
    const ModeSetting before = option;

    OptionRowsState state = Show();
    for (int row = 0; row < kOptionRowCount; ++row) {
        const auto size = static_cast<int>(state.items[static_cast<std::size_t>(row)].size());
        for (int position = size - 1; position >= 0; --position) {
            ASSERT_TRUE(StoreOptionRow(state, option, row, position));
        }
    }
    EXPECT_EQ(option.FailAlarm, before.FailAlarm);
    EXPECT_EQ(option.ManDownWait, before.ManDownWait);
    EXPECT_EQ(option.PF[9], before.PF[9]);
    EXPECT_EQ(option.Spare, before.Spare);
    EXPECT_EQ(option.GpsUpDateId, before.GpsUpDateId);
    EXPECT_EQ(option.UserRecordUpDateId, before.UserRecordUpDateId);
    EXPECT_EQ(option.MsgUpDateId, before.MsgUpDateId);
    EXPECT_EQ(option.ProgramPassWord, before.ProgramPassWord);
    EXPECT_EQ(option.BhtPinCode, before.BhtPinCode);
}

// The fields of two records that differ, by name.
std::string FieldDifferences(const ModeSetting& want, const ModeSetting& got) {
    std::vector<std::pair<std::string, std::string>> a, b;
    const auto collect = [](std::vector<std::pair<std::string, std::string>>& into) {
        return [&into](const char* name, const auto& value) {
            if constexpr (requires { value.raw(); }) {
                into.emplace_back(name, "\"" + value.raw() + "\"");
            } else {
                into.emplace_back(name, ::testing::PrintToString(value));
            }
        };
    };
    ModeSetting::ForEachField(want, collect(a));
    ModeSetting::ForEachField(got, collect(b));
    std::string text;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) text += " " + a[i].first + ": want " + a[i].second + ", got " + b[i].second + ";";
    }
    return text;
}

TEST_F(OptionRowCouplings, AResetCodeplugShowsAsOneExpectedRecord) {
    ResetOptionsAprsRoaming(cp);
    ResetZones(cp);
    ClearChannelList(cp);
    option = cp.RadioSet.Option;
    Show();

    ModeSetting expected;
    expected.Language = 0;  // English, kept though the default edition offers Chinese alone
    expected.VOX_Delay = 10;
    expected.MicLevel = 1;
    expected.PF = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    expected.GroupTalkHold = 1;
    expected.PersonTalkHold = 1;
    expected.TalkVoiceDelay = 50;
    expected.GpsUpDate = 1;
    expected.GpsUpDateTime = 60;
    expected.GpsUpDateId = 1;
    expected.UserRecordUpDate = 1;
    expected.UserRecordUpDateTime = 60;
    expected.UserRecordUpDateId = 1;
    expected.MsgUpDate = 0;  // the self-recording report wins
    expected.MsgUpDateTime = 60;
    expected.MsgUpDateId = 1;
    expected.ProgramPassWord = "";
    EXPECT_EQ(FieldDifferences(expected, option), "");
}

}  // namespace
