// Radio IDs and zones in the radio image: the records byte for byte, bitmaps and block marks, the
// production-export categories, failures that stop a build, the round trip through the image, and
// images read from erased or poked memory.

#include "link/radio_id_zone_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/program_state.h"
#include "link/channel_image.h"
#include "link/image_converters.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

SelfCodeData RadioId(int32_t code, int16_t cc, const std::string& name) {
    SelfCodeData id;
    id.Valid = 1;
    id.Code = code;
    id.CC = cc;
    id.Name = name;
    return id;
}

ZoneData Zone(const std::string& name, std::vector<int16_t> members) {
    ZoneData zone;
    zone.Valid = 1;
    zone.ZoneName = name;
    zone.Members.CH_Count = static_cast<int16_t>(members.size());
    std::fill(zone.Members.Chs.begin(), zone.Members.Chs.end(), int16_t{-1});
    std::copy(members.begin(), members.end(), zone.Members.Chs.begin());
    return zone;
}

class RadioIdZoneImageTest : public ImageTest {
  protected:
    ScriptedUiHost ui_;
    Codeplug cp_;
};

// Radio IDs.

TEST_F(RadioIdZoneImageTest, PacksARadioIdByteForByte) {
    cp_.RadioIdList[0] = RadioId(1234567, 3, "Radio A");
    cp_.RadioIdList[249] = RadioId(16776415, 0, "频道");
    SetCommDataByPerson(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(ImageAt(0x2580000, 32), Padded({0x01, 0x23, 0x45, 0x67, 0x03, 'R', 'a', 'd', 'i', 'o', ' ', 'A'}, 32));
    EXPECT_EQ(ImageAt(0x2580000 + 32 * 249, 32), Padded({0x16, 0x77, 0x64, 0x15, 0x00, 0xC6, 0xB5, 0xB5, 0xC0}, 32));
    EXPECT_EQ(ImageAt(0x2580020, 32), Bytes(32, 0)) << "an ID not present";
    Bytes bitmap(32, 0);
    bitmap[0] = 0x01;
    bitmap[31] = 0x02;  // index 249
    EXPECT_EQ(ImageAt(kRadioIdBitmap, 32), bitmap);
    EXPECT_TRUE(Marked(0x2580000));
    EXPECT_TRUE(Marked(0x2580010));
    EXPECT_TRUE(Marked(0x2580000 + 32 * 249));
    EXPECT_FALSE(Marked(0x2580020));
    EXPECT_TRUE(Marked(kRadioIdBitmap));
    EXPECT_TRUE(Marked(kRadioIdBitmap + 16));
}

TEST_F(RadioIdZoneImageTest, ARadioIdNameTakesSixteenBytesAndAZeroAfterThem) {
    cp_.RadioIdList[0] = RadioId(1, 0, "ABCDEFGHIJKLMNOP");
    cp_.RadioIdList[1] = RadioId(1, 0, "频道频道频道频道频");
    SetCommDataByPerson(cp_);
    EXPECT_EQ(ImageAt(0x2580005, 17),
              Bytes({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}));
    Bytes chinese;
    for (int k = 0; k < 4; ++k) chinese.insert(chinese.end(), {0xC6, 0xB5, 0xB5, 0xC0});
    chinese.push_back(0);
    EXPECT_EQ(ImageAt(0x2580025, 17), chinese);
}

TEST_F(RadioIdZoneImageTest, ARadioIdValidFlagAboveOneSetsOnlyItsOwnBit) {
    cp_.RadioIdList[0] = RadioId(1, 0, "A");
    cp_.RadioIdList[0].Valid = 2;
    cp_.RadioIdList[2] = RadioId(1, 0, "C");
    cp_.RadioIdList[2].Valid = -1;
    SetCommDataByPerson(cp_);
    EXPECT_EQ(CommData()[kRadioIdBitmap], 0x01);
    EXPECT_EQ(ImageAt(RadioIdAddress(2), 32), Bytes(32, 0));
}

TEST_F(RadioIdZoneImageTest, ARadioIdThatDoesNotFitFailsTheBuildAndStopsIt) {
    struct Case {
        const char* what;
        int32_t code;
        int16_t cc;
    };
    const Case cases[] = {
        {"ID of nine digits", 100000000, 0},
        {"negative ID", -1, 0},
        {"option byte 256", 1, 256},
        {"negative option byte", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetMemoryImage();
        ResetPassState();
        ui_.messages.clear();
        ImageReady = true;
        cp_ = Codeplug{};
        cp_.RadioIdList[0] = RadioId(11, 0, "A");
        cp_.RadioIdList[1] = RadioId(c.code, c.cc, "B");
        cp_.RadioIdList[2] = RadioId(33, 0, "C");
        SetCommDataByPerson(cp_);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1U);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataByPersonError");
        EXPECT_EQ(ImageAt(RadioIdAddress(0), 4), Bytes({0x00, 0x00, 0x00, 0x11}));
        EXPECT_EQ(ImageAt(RadioIdAddress(2), 32), Bytes(32, 0));
    }
}

TEST_F(RadioIdZoneImageTest, RadioIdsRoundTrip) {
    FillCodeplug(cp_);
    cp_.RadioIdList[3].Name = "电台三";
    cp_.RadioIdList[4].CC = 255;
    cp_.RadioIdList[5].Code = 16776415;
    cp_.RadioIdList[6].Code = 0;
    cp_.RadioIdList[7].Valid = 0;
    SetCommDataByPerson(cp_);
    ASSERT_TRUE(ImageReady);

    Codeplug staging;
    staging.RadioIdList[7].Code = 42;  // not present in the image: kept, flag cleared
    staging.RadioIdList[7].Valid = 1;
    staging.RadioIdList[9].Spare[2] = 5;  // no place in the image: kept
    ASSERT_TRUE(GetPersonFromCommData(staging));
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) {
        SCOPED_TRACE(i);
        const SelfCodeData& sent = cp_.RadioIdList[i];
        const SelfCodeData& got = staging.RadioIdList[i];
        EXPECT_EQ(got.ID, 0) << "the record number is never changed";
        if (i == 7) continue;
        EXPECT_EQ(got.Valid, 1);
        EXPECT_EQ(got.Code, sent.Code);
        EXPECT_EQ(got.CC, sent.CC);
        EXPECT_EQ(got.Name.text(), sent.Name.text());
    }
    EXPECT_EQ(staging.RadioIdList[7].Valid, 0);
    EXPECT_EQ(staging.RadioIdList[7].Code, 42);
    EXPECT_EQ(staging.RadioIdList[9].Spare[2], 5);
    EXPECT_EQ(staging.RadioIdList[3].Name.text(), "电台三");
    EXPECT_EQ(staging.RadioIdList[5].Code, 16776415);
}

TEST_F(RadioIdZoneImageTest, ARadioIdNameStopsAtErasedMemoryAndGetsNoDefault) {
    Poke(RadioIdAddress(0), {0x00, 0x00, 0x00, 0x07, 0x01, 'A', 'b', 0xFF, 'c'});
    Poke(RadioIdAddress(1), {0x00, 0x00, 0x00, 0x08, 0x00});
    Fill(RadioIdAddress(1) + 5, 17, 0xFF);
    CommData()[kRadioIdBitmap] = 0x03;
    Codeplug staging;
    ASSERT_TRUE(GetPersonFromCommData(staging));
    EXPECT_EQ(staging.RadioIdList[0].Name.text(), "Ab");
    EXPECT_EQ(staging.RadioIdList[0].Code, 7);
    EXPECT_EQ(staging.RadioIdList[0].CC, 1);
    EXPECT_EQ(staging.RadioIdList[1].Name.text(), "");
    EXPECT_EQ(staging.RadioIdList[1].Valid, 1);
}

TEST_F(RadioIdZoneImageTest, AnUndecodableRadioIdFailsTheRead) {
    const Bytes bad[] = {{0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x0A}, {0x1A, 0x00, 0x00, 0x00}};
    for (const Bytes& code : bad) {
        ClearCommData();
        Poke(RadioIdAddress(0), {0x00, 0x00, 0x00, 0x01});
        Poke(RadioIdAddress(3), code);
        CommData()[kRadioIdBitmap] = 0x09;
        Codeplug staging;
        EXPECT_FALSE(GetPersonFromCommData(staging));
    }
}

TEST_F(RadioIdZoneImageTest, ErasedRadioIdMemoryFailsTheWholeReadAndNothingIsAdopted) {
    Fill(kRadioIdBitmap, 32, 0xFF);
    Fill(kRadioIdArea, 32 * 250, 0xFF);
    Codeplug current;
    FillCodeplug(current);
    Codeplug staging = current;
    EXPECT_FALSE(GetAllFromCommData(staging));
    // The caller keeps its codeplug; the staging copy is simply dropped.
    EXPECT_EQ(current.RadioIdList[0].Code, 1000000);
}

// Zones.

TEST_F(RadioIdZoneImageTest, PacksAZoneByteForByte) {
    cp_.ZoneList[0] = Zone("Zone A", {0, 5, 255});
    cp_.ZoneList[9] = Zone("区域", {128});
    SetCommDataByZone(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(ImageAt(0x2540000, 32), Padded({'Z', 'o', 'n', 'e', ' ', 'A'}, 32));
    Bytes members = {0x00, 0x00, 0x05, 0x00, 0xFF, 0x00};
    members.resize(32, 0xFF);
    EXPECT_EQ(ImageAt(0x1000000, 32), members);
    EXPECT_EQ(ImageAt(0x1000020, 32), Bytes(32, 0)) << "the rest of the slot is not written";
    EXPECT_EQ(ImageAt(0x2540000 + 32 * 9, 32), Padded({0xC7, 0xF8, 0xD3, 0xF2}, 32));
    Bytes members9 = {0x80, 0x00};
    members9.resize(32, 0xFF);
    EXPECT_EQ(ImageAt(0x1000000 + 512 * 9, 32), members9);
    EXPECT_EQ(ImageAt(kZoneBitmap, 2), Bytes({0x01, 0x02}));
    EXPECT_EQ(ImageAt(0x2540020, 32), Bytes(32, 0));
    EXPECT_TRUE(Marked(0x2540000));
    EXPECT_TRUE(Marked(0x2540010));
    EXPECT_TRUE(Marked(0x1000000));
    EXPECT_TRUE(Marked(0x1000010));
    EXPECT_FALSE(Marked(0x1000020));
    EXPECT_FALSE(Marked(0x2540020));
    EXPECT_TRUE(Marked(kZoneBitmap));
}

TEST_F(RadioIdZoneImageTest, AZoneValidFlagAboveOneSetsOnlyItsOwnBit) {
    cp_.ZoneList[0] = Zone("A", {1});
    cp_.ZoneList[0].Valid = 5;
    cp_.ZoneList[1] = Zone("B", {2});
    cp_.ZoneList[1].Valid = 0;
    SetCommDataByZone(cp_);
    EXPECT_EQ(ImageAt(kZoneBitmap, 2), Bytes({0x01, 0x00}));
    EXPECT_EQ(ImageAt(ZoneMemberAddress(1), 32), Bytes(32, 0));
}

TEST_F(RadioIdZoneImageTest, AZoneCountBeyondSixteenWritesSixteenMembers) {
    ZoneData zone = Zone("A", {});
    zone.Members.CH_Count = 300;
    for (int k = 0; k < 16; ++k) zone.Members.Chs[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
    cp_.ZoneList[0] = zone;
    cp_.ZoneList[1] = Zone("B", {7});
    SetCommDataByZone(cp_);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(CommData()[ZoneMemberAddress(0) + 30], 15);
    EXPECT_EQ(ImageAt(ZoneMemberAddress(0) + 32, 2), Bytes({0, 0})) << "nothing past the member record";
    EXPECT_EQ(CommData()[ZoneMemberAddress(1)], 7);
}

TEST_F(RadioIdZoneImageTest, ANegativeZoneMemberFailsTheBuildAndStopsIt) {
    cp_.ZoneList[0] = Zone("A", {1});
    cp_.ZoneList[1] = Zone("B", {2, -1, 3});
    cp_.ZoneList[2] = Zone("C", {4});
    SetCommDataByZone(cp_);
    EXPECT_FALSE(ImageReady);
    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_EQ(ui_.messages[0].text, "SetCommDataByZoneError");
    EXPECT_EQ(CommData()[ZoneMemberAddress(0)], 1);
    EXPECT_EQ(ImageAt(ZoneMemberAddress(2), 32), Bytes(32, 0));
    EXPECT_EQ(ImageAt(ZoneNameAddress(2), 32), Bytes(32, 0));
}

TEST_F(RadioIdZoneImageTest, ProductionExportMarksOnlyTheCategoriesThatAreOn) {
    cp_.RadioIdList[0] = RadioId(1, 0, "A");
    cp_.ZoneList[0] = Zone("Z", {0});
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags[1] = 0;
    SetCommDataByPerson(cp_);
    SetCommDataByZone(cp_);
    EXPECT_EQ(ImageAt(RadioIdAddress(0), 4), Bytes({0, 0, 0, 1})) << "written all the same";
    EXPECT_EQ(EpmBlockMap()[RadioIdAddress(0) / kBlockSize], 0);
    EXPECT_EQ(EpmBlockMap()[kRadioIdBitmap / kBlockSize], 0);
    EXPECT_EQ(EpmBlockMap()[ZoneNameAddress(0) / kBlockSize], 1);
    EXPECT_EQ(EpmBlockMap()[ZoneMemberAddress(0) / kBlockSize], 1);
    EXPECT_EQ(EpmBlockMap()[kZoneBitmap / kBlockSize], 1);
    EXPECT_EQ(PassMap().Count(1), 0);
}

TEST_F(RadioIdZoneImageTest, ZonesRoundTrip) {
    FillCodeplug(cp_);
    cp_.ZoneList[2] = Zone("Short", {3, 4, 5});
    cp_.ZoneList[2].ID = 3;
    cp_.ZoneList[4].Valid = 0;
    SetCommDataByZone(cp_);
    ASSERT_TRUE(ImageReady);

    Codeplug staging;
    staging.ZoneList[2].CurWorkCH = 6;  // no place in the image: kept
    ASSERT_TRUE(GetZoneFromCommData(staging));
    for (std::size_t z = 0; z < kZoneCapacity; ++z) {
        SCOPED_TRACE(z);
        if (z == 4) {
            EXPECT_EQ(staging.ZoneList[z].Valid, 0);
            continue;
        }
        const ZoneData& sent = cp_.ZoneList[z];
        const ZoneData& got = staging.ZoneList[z];
        EXPECT_EQ(got.Valid, 1);
        EXPECT_EQ(got.ZoneName.text(), sent.ZoneName.text());
        ASSERT_EQ(got.Members.CH_Count, sent.Members.CH_Count);
        for (int k = 0; k < sent.Members.CH_Count; ++k) {
            EXPECT_EQ(got.Members.Chs[static_cast<std::size_t>(k)], sent.Members.Chs[static_cast<std::size_t>(k)]);
        }
    }
    EXPECT_EQ(staging.ZoneList[0].ZoneName.text(), "区域 1");
    EXPECT_EQ(staging.ZoneList[2].CurWorkCH, 6);
}

TEST_F(RadioIdZoneImageTest, ZoneMembersEndAtTheFirstWordThatNamesNoChannel) {
    struct Case {
        const char* what;
        Bytes words;
        int16_t count;
        int16_t valid;
    };
    const Case cases[] = {
        {"three members", {1, 0, 2, 0, 3, 0, 0xFF, 0xFF}, 3, 1},
        {"256 ends the list", {1, 0, 0x00, 0x01, 3, 0}, 1, 1},
        {"channel 256 is the last position", {0xFF, 0x00, 0xFF, 0xFF}, 1, 1},
        {"no member", {0xFF, 0xFF, 1, 0}, 0, 0},
        {"a stray high word", {0x00, 0x80, 1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCommData();
        Fill(ZoneMemberAddress(0), 32, 0xFF);
        Poke(ZoneMemberAddress(0), c.words);
        Poke(ZoneNameAddress(0), {'Z', 0});
        CommData()[kZoneBitmap] = 0x01;
        Codeplug staging;
        ASSERT_TRUE(GetZoneFromCommData(staging));
        EXPECT_EQ(staging.ZoneList[0].Valid, c.valid);
        EXPECT_EQ(staging.ZoneList[0].Members.CH_Count, c.count);
    }
}

TEST_F(RadioIdZoneImageTest, SixteenMembersAreReadAndNothingBeyondThem) {
    for (uint32_t k = 0; k < 16; ++k) Poke(ZoneMemberAddress(0) + 2 * k, {static_cast<uint8_t>(k + 1), 0});
    Poke(ZoneMemberAddress(0) + 32, {0x11, 0x00});  // outside the member record
    CommData()[kZoneBitmap] = 0x01;
    Codeplug staging;
    ASSERT_TRUE(GetZoneFromCommData(staging));
    EXPECT_EQ(staging.ZoneList[0].Members.CH_Count, 16);
    EXPECT_EQ(staging.ZoneList[0].Members.Chs[15], 16);
}

TEST_F(RadioIdZoneImageTest, EmptyZoneNamesGetFreeDefaultNames) {
    for (uint32_t z : {0U, 1U, 3U}) Poke(ZoneMemberAddress(z), {0x00, 0x00, 0xFF, 0xFF});
    Poke(ZoneNameAddress(0), {'Z', 'o', 'n', 'e', ' ', '1'});
    Fill(ZoneNameAddress(3), 17, 0xFF);
    CommData()[kZoneBitmap] = 0x0B;
    Codeplug staging;
    ASSERT_TRUE(GetZoneFromCommData(staging));
    EXPECT_EQ(staging.ZoneList[0].ZoneName.text(), "Zone 1");
    EXPECT_EQ(staging.ZoneList[1].ZoneName.text(), "Zone 2");
    EXPECT_EQ(staging.ZoneList[3].ZoneName.text(), "Zone 3");
}

TEST_F(RadioIdZoneImageTest, ErasedZoneMemoryReadsAsNoZones) {
    Fill(kZoneBitmap, 2, 0xFF);
    for (uint32_t z = 0; z < 16; ++z) {
        Fill(ZoneMemberAddress(z), 512, 0xFF);
        Fill(ZoneNameAddress(z), 32, 0xFF);
    }
    Codeplug staging;
    FillCodeplug(staging);
    ASSERT_TRUE(GetZoneFromCommData(staging));
    for (std::size_t z = 0; z < kZoneCapacity; ++z) EXPECT_EQ(staging.ZoneList[z].Valid, 0) << z;
}

TEST_F(RadioIdZoneImageTest, TheSequencesRunTheThreeConvertersInTheirSlots) {
    EXPECT_EQ(GetImageBuilder(ImageBuilder::Channel), &SetCommDataByChannel);
    EXPECT_EQ(GetImageBuilder(ImageBuilder::Person), &SetCommDataByPerson);
    EXPECT_EQ(GetImageBuilder(ImageBuilder::Zone), &SetCommDataByZone);
    EXPECT_EQ(GetImageReader(ImageReader::Channel), &GetChannelFromCommData);
    EXPECT_EQ(GetImageReader(ImageReader::Person), &GetPersonFromCommData);
    EXPECT_EQ(GetImageReader(ImageReader::Zone), &GetZoneFromCommData);
}

}  // namespace
