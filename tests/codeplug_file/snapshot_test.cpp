#include <gtest/gtest.h>

#include "codeplug_fixture.h"

namespace {

using SnapshotTest = CodeplugFileTest;

TEST_F(SnapshotTest, NewCodeplugIsUnchanged) { EXPECT_FALSE(IsDataChanged()); }

TEST_F(SnapshotTest, WhatCountsAsAChange) {
    struct Case {
        const char* edit;
        void (*apply)(Codeplug&);
        bool changed;
    };
    const Case cases[] = {
        {"channel name", [](Codeplug& cp) { cp.ChannelList[0].Name = "Other"; }, true},
        {"trailing blank on a name", [](Codeplug& cp) { cp.ChannelList[0].Name = "CH001 "; }, false},
        {"pending contact link", [](Codeplug& cp) { cp.ChannelList[0].Call_ID_Index = 12; }, false},
        {"one-touch pending link", [](Codeplug& cp) { cp.RadioSet.OneKey.OneKeyList[3].Content_Index = 4; }, false},
        {"contact name", [](Codeplug& cp) { cp.ContactList[0].Name = "Somebody"; }, true},
        {"group list", [](Codeplug& cp) { cp.GroupCallList[3].Valid = 1; }, true},
        {"5-Tone code", [](Codeplug& cp) { cp.RadioSet.Tone5.Codes[7].Valid = 1; }, true},
        {"programming password", [](Codeplug& cp) { cp.RadioSet.Option.ProgramPassWord = "9999"; }, true},
        {"alarm message", [](Codeplug& cp) { cp.RadioSet.Alert.SMS_Str = "Help"; }, true},
        {"geofence (not in a file)", [](Codeplug& cp) { cp.GpsZoneList[0].OnOff = 1; }, false},
        {"header model name", [](Codeplug& cp) { cp.RadioSet.ModelName = "OTHER"; }, false},
    };
    for (const auto& c : cases) {
        InitAllData();
        ASSERT_FALSE(IsDataChanged()) << c.edit;
        c.apply(CurrentCodeplug);
        EXPECT_EQ(IsDataChanged(), c.changed) << c.edit;
    }
}

TEST_F(SnapshotTest, LoadingAnUnknownBandChangesNothing) {
    CodeplugBuf.RadioSet.BandCode = 77;
    CurrentCodeplug.ChannelList[9].Valid = 1;
    EXPECT_FALSE(LoadDataFromFileBuf());
    EXPECT_EQ(BandCode, 0);
    EXPECT_EQ(CurrentCodeplug.ChannelList[9].Valid, 1);
}

TEST_F(SnapshotTest, ResetDataAsksForARedraw) {
    ResetData();
    ASSERT_FALSE(ui.events.empty());
    EXPECT_EQ(ui.events.back(), UiEvent::CodeplugReplaced);
}

}  // namespace
