// Boxes whose rule re-forms a typed text: what the box shows once the user has left it is what OK stores,
// and the record opened again shows the same text.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "core/band.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/roam_channel_editor.h"
#include "editors/channel_plan/zone_bars_editor.h"

namespace {

class TypedBoxes : public UhfBandEditorTest {};

TEST_F(TypedBoxes, ARoamingChannelFrequencyShowsWhatOkStores) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"430.00006", "430.00005"},  // to the 50 Hz step below
        {"430.00008", "430.00010"},  // and above
        {"430.123456789", "430.12345"},
        {"431.99998", "432.00000"},
        {"430", "430.00000"},
        {"435.1", "435.10000"},
        {"500", "437.00000"},  // outside the band: the stored frequency
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Wander_Channel& channel = cp.RoamingChannelList[0];
        channel.Valid = 1;
        channel.RX_Freq = 437;
        channel.TX_Freq = 439;
        channel.WCName = "Coast";
        RoamChannelEditor editor{cp};
        OpenOn(ListKind::RoamingChannel, 1);
        editor.Load();
        editor.TextBox1[RoamChannelEditor::kRxBox] = c.typed;
        editor.LeaveFreqBox(RoamChannelEditor::kRxBox);
        EXPECT_EQ(editor.TextBox1[RoamChannelEditor::kRxBox], c.shown);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(FormatFreq(channel.RX_Freq), c.shown);
        EXPECT_DOUBLE_EQ(channel.TX_Freq, 439);
        editor.Load();
        EXPECT_EQ(editor.TextBox1[RoamChannelEditor::kRxBox], c.shown);
    }

    // A stored frequency off the step, left as it was, stays and is shown as it is.
    Wander_Channel& channel = cp.RoamingChannelList[0];
    channel.RX_Freq = 430.00006;
    RoamChannelEditor editor{cp};
    OpenOn(ListKind::RoamingChannel, 1);
    editor.Load();
    editor.LeaveFreqBox(RoamChannelEditor::kRxBox);
    EXPECT_EQ(editor.TextBox1[RoamChannelEditor::kRxBox], "430.00006");
    editor.TextBox1[RoamChannelEditor::kNameBox] = "Cape";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_DOUBLE_EQ(channel.RX_Freq, 430.00006);
}

// The stored latitude as the boxes of the two tabs show it: decimal degrees, and minutes.
std::string StoredDecimal(const GpsZoneRec& entry) {
    return FormatFixed(entry.Coord[GpsZoneRec::LatiDegree] +
                           (entry.Coord[GpsZoneRec::LatiMinInt] * 100 + entry.Coord[GpsZoneRec::LatiMinMark]) / 6000.0,
                       5);
}

std::string StoredMinutes(const GpsZoneRec& entry) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d", entry.Coord[GpsZoneRec::LatiMinInt],
                  entry.Coord[GpsZoneRec::LatiMinMark]);
    return text;
}

TEST_F(TypedBoxes, APositionShowsWhatOkStores) {
    using Axis = ZoneBarsEditor::Axis;
    const struct {
        int tab;
        const char* typed;
        const char* shown;
    } cases[] = {
        // Decimal degrees hold the hundredths of a minute the record stores.
        {ZoneBarsEditor::kDecimalTab, "0.00006", "0.00000"},
        {ZoneBarsEditor::kDecimalTab, "0.00009", "0.00017"},
        {ZoneBarsEditor::kDecimalTab, "45.123456789", "45.12350"},
        {ZoneBarsEditor::kDecimalTab, "12.5", "12.50000"},
        {ZoneBarsEditor::kDecimalTab, "89.999999", "90.00000"},
        {ZoneBarsEditor::kDecimalTab, "95", "90.00000"},
        // Minutes in hundredths.
        {ZoneBarsEditor::kDegreeTab, "12.345", "12.35"},
        {ZoneBarsEditor::kDegreeTab, "12.344999", "12.34"},
        {ZoneBarsEditor::kDegreeTab, "7", "07.00"},
        {ZoneBarsEditor::kDegreeTab, "59.999", "59.99"},
        {ZoneBarsEditor::kDegreeTab, "75", "59.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GpsZoneRec& entry = cp.GpsZoneList[0];
        entry.Coord = {10, 0, 0, 0, 20, 0, 0, 0};
        entry.Distance = 100;
        ZoneBarsEditor editor{cp};
        OpenOn(ListKind::GpsZone, 1);
        editor.Load();
        editor.ChangeTab(c.tab);
        ZoneBarsEditor::Coordinate& latitude = editor.coordinates[Axis::Latitude];
        std::string* box = c.tab == ZoneBarsEditor::kDecimalTab ? &latitude.decimalText : &latitude.minutesText;
        *box = c.typed;
        if (c.tab == ZoneBarsEditor::kDecimalTab) {
            editor.LeaveDecimalBox(Axis::Latitude);
        } else {
            editor.LeaveMinutesBox(Axis::Latitude);
        }
        EXPECT_EQ(*box, c.shown);
        const std::string decimal = latitude.decimalText;
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(StoredDecimal(entry), decimal);
        if (c.tab == ZoneBarsEditor::kDegreeTab) {
            EXPECT_EQ(StoredMinutes(entry), c.shown);
        }
        editor.Load();
        EXPECT_EQ(editor.coordinates[Axis::Latitude].decimalText, decimal);
    }
}

}  // namespace
