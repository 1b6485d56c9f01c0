// Position-based zones and AES keys in the radio image: byte-exact records, the whole area marked,
// failed builds, round trips and erased images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/program_state.h"
#include "link/aes_key_image.h"
#include "link/gps_zone_image.h"
#include "link/image_test_support.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

class GpsAesImageTest : public ImageTest {
  protected:
    ScriptedUiHost ui_;
};

// ---------------------------------------------------------------- position-based zones

GpsZoneRec Zone(int seed) {
    GpsZoneRec z;
    z.OnOff = static_cast<uint8_t>(seed % 2);
    z.Zone = static_cast<uint8_t>(seed % 17 == 16 ? 255 : seed % 17);
    for (std::size_t k = 0; k < z.Coord.size(); ++k) z.Coord[k] = static_cast<int16_t>((seed * 31 + k * 7) % 256);
    z.Reserved = 1000 + seed;
    z.Distance = 70000 + seed * 1234567;
    z.GpsName = "Fence " + std::to_string(seed);
    return z;
}

TEST_F(GpsAesImageTest, GeofenceRecordIsByteExact) {
    auto cp = NewCodeplug();
    GpsZoneRec& z = cp->GpsZoneList[1];
    z.OnOff = 1;
    z.Zone = 3;
    z.Coord = {45, 30, 99, 1, 180, 59, 0, 255};
    z.Reserved = 0x7777;
    z.Distance = 70000;
    z.GpsName = "Home";
    SetCommDataByGpsZone(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(GeofenceAddress(1), 32),
              (Bytes{1, 3, 45, 30, 99, 1, 180, 59, 0, 255, 0, 0, 0x70, 0x11, 0x01, 0x00,
                     0, 0, 0,  0,  0,  0, 0,   0,  0, 0,   0, 0, 0,    0,    0,    0}));
    EXPECT_EQ(ImageAt(GeofenceAddress(0), 32), Bytes(32, 0)) << "an empty entry is written as zeros";
    EXPECT_EQ(PassMap().Count(1), 32) << "the whole 512-byte area";
}

TEST_F(GpsAesImageTest, GeofenceAreaIsMarkedWhateverTheCategories) {
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags.fill(0);
    auto cp = NewCodeplug();
    SetCommDataByGpsZone(*cp);
    EXPECT_EQ(EpmBlockMap().Count(1), 32);
}

TEST_F(GpsAesImageTest, GeofenceCoordinateOutsideAByteFailsTheBuild) {
    for (const int16_t bad : {int16_t{256}, int16_t{-1}}) {
        SCOPED_TRACE(bad);
        ResetPassState();
        ClearCommData();
        ImageReady = true;
        ui_.messages.clear();
        auto cp = NewCodeplug();
        cp->GpsZoneList[0] = Zone(1);
        cp->GpsZoneList[2] = Zone(2);
        cp->GpsZoneList[2].Coord[4] = bad;
        cp->GpsZoneList[3] = Zone(3);
        SetCommDataByGpsZone(*cp);
        EXPECT_FALSE(ImageReady);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].text, "SetCommDataByGpsZoneError");
        EXPECT_EQ(PassMap().Count(1), 0) << "the area is not marked";
        EXPECT_EQ(ImageAt(GeofenceAddress(3), 32), Bytes(32, 0)) << "later entries are not written";
    }
}

TEST_F(GpsAesImageTest, GeofenceRoundTripKeepsNamesAndTheUninterpretedField) {
    auto cp = NewCodeplug();
    FillCodeplug(*cp);
    for (std::size_t i = 0; i < kGpsZoneCapacity; ++i) cp->GpsZoneList[i] = Zone(static_cast<int>(i));
    cp->GpsZoneList[5].Distance = -2;
    SetCommDataByGpsZone(*cp);
    ASSERT_TRUE(ImageReady);

    auto staging = NewCodeplug();
    for (std::size_t i = 0; i < kGpsZoneCapacity; ++i) {
        staging->GpsZoneList[i].GpsName = "Kept " + std::to_string(i);
        staging->GpsZoneList[i].Reserved = static_cast<int32_t>(i);
    }
    ASSERT_TRUE(GetGpsZoneFromCommData(*staging));
    for (std::size_t i = 0; i < kGpsZoneCapacity; ++i) {
        SCOPED_TRACE(i);
        const GpsZoneRec& w = cp->GpsZoneList[i];
        const GpsZoneRec& r = staging->GpsZoneList[i];
        EXPECT_EQ(r.OnOff, w.OnOff);
        EXPECT_EQ(r.Zone, w.Zone);
        EXPECT_EQ(r.Coord, w.Coord);
        EXPECT_EQ(r.Distance, w.Distance);
        EXPECT_EQ(r.GpsName.text(), "Kept " + std::to_string(i));
        EXPECT_EQ(r.Reserved, static_cast<int32_t>(i));
    }
    for (std::size_t i = 0; i < kGpsZoneCapacity; ++i) {
        const Bytes record = ImageAt(GeofenceAddress(static_cast<uint32_t>(i)), 32);
        EXPECT_EQ(Bytes(record.begin() + 10, record.begin() + 12), Bytes(2, 0));
        EXPECT_EQ(Bytes(record.begin() + 16, record.end()), Bytes(16, 0));
    }
}

TEST_F(GpsAesImageTest, GeofenceReadOfErasedImage) {
    std::fill_n(CommData().begin() + kGeofenceArea, kGeofenceAreaSize, uint8_t{0xFF});
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetGpsZoneFromCommData(*staging));
    EXPECT_EQ(staging->GpsZoneList[15].OnOff, 255);
    EXPECT_EQ(staging->GpsZoneList[15].Coord[7], 255);
    EXPECT_EQ(staging->GpsZoneList[15].Distance, -1);
}

// ---------------------------------------------------------------- AES keys

EMG_Code32 Key(int id, const std::string& digits) {
    EMG_Code32 key;
    key.key_id = static_cast<uint8_t>(id);
    key.EMG_Key = digits;
    key.aes_key_num = static_cast<uint8_t>(digits.size());
    return key;
}

TEST_F(GpsAesImageTest, AesKeyRecordsAreByteExact) {
    auto cp = NewCodeplug();
    const std::string full = "00112233445566778899AABBCCDDEEFF0123456789abcdef0A0B0C0D0E0F1011";
    cp->AesKeyList[0] = Key(1, full);
    cp->AesKeyList[1] = Key(2, "ABC");
    cp->AesKeyList[2] = Key(3, " 0A05 ");
    cp->AesKeyList[2].aes_key_num = 4;
    SetCommDataByAesKey(*cp);
    EXPECT_TRUE(ImageReady);
    Bytes first = {1,    0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA,
                   0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD,
                   0xEF, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x00, 0x40};
    first.resize(64, 0);
    EXPECT_EQ(ImageAt(AesKeyAddress(0), 64), first);
    Bytes second = {2, 0xAB, 0x0C};
    second.resize(64, 0);
    second[34] = 3;
    EXPECT_EQ(ImageAt(AesKeyAddress(1), 64), second);
    EXPECT_EQ(ImageAt(AesKeyAddress(2), 4), (Bytes{3, 0x0A, 0x05, 0}));
    EXPECT_EQ(ImageAt(AesKeyAddress(3), 64), Bytes(64, 0)) << "a fresh key writes its zeros";

    auto staging = NewCodeplug();
    ASSERT_TRUE(GetAesKeyFromCommData(*staging));
    std::string upper = full;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' ? c - 32 : c; });
    EXPECT_EQ(staging->AesKeyList[0].EMG_Key.text(), upper);
    EXPECT_EQ(staging->AesKeyList[1].EMG_Key.text(), "ABC");
    EXPECT_EQ(staging->AesKeyList[2].EMG_Key.text(), "0A05") << "bytes 0A and 05 keep their leading zeros";
    EXPECT_EQ(staging->AesKeyList[3].EMG_Key.text(), "");
}

TEST_F(GpsAesImageTest, AesKeyWithCountZeroReadsEmptyWhateverTheDigits) {
    Poke(AesKeyAddress(7), {9, 0x12, 0x34});
    auto staging = NewCodeplug();
    staging->AesKeyList[7] = Key(1, "FFFF");
    ASSERT_TRUE(GetAesKeyFromCommData(*staging));
    EXPECT_EQ(staging->AesKeyList[7].key_id, 9);
    EXPECT_EQ(staging->AesKeyList[7].aes_key_num, 0);
    EXPECT_EQ(staging->AesKeyList[7].EMG_Key.text(), "");
}

TEST_F(GpsAesImageTest, AesEmptyListStillWritesEveryRecordAndMarksTheArea) {
    auto cp = NewCodeplug();
    cp->AesKeyList[254].key_id = 77;
    cp->AesKeyList[254].aes_key_num = 5;
    SetCommDataByAesKey(*cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(ImageAt(AesKeyAddress(254), 1), Bytes{77});
    EXPECT_EQ(ImageAt(AesKeyAddress(254) + 34, 1), Bytes{5});
    EXPECT_EQ(PassMap().Count(1), 1024);

    ResetPassState();
    MarkPassBlocks = false;
    EpmMode = true;
    EpmWriteFlags.fill(0);
    SetCommDataByAesKey(*cp);
    EXPECT_EQ(EpmBlockMap().Count(1), 1024) << "whatever the categories say";
}

TEST_F(GpsAesImageTest, AesKeyThatIsNotHexadecimalFailsTheBuild) {
    auto cp = NewCodeplug();
    cp->AesKeyList[0] = Key(1, "12");
    cp->AesKeyList[1] = Key(2, "12G4");
    cp->AesKeyList[2] = Key(3, "34");
    const Codeplug before = *cp;
    SetCommDataByAesKey(*cp);
    EXPECT_FALSE(ImageReady);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, "SetCommDataByEMG_CodeError");
    EXPECT_EQ(ImageAt(AesKeyAddress(2), 2), Bytes(2, 0)) << "later keys are not written";
    EXPECT_EQ(PassMap().Count(1), 0);
    EXPECT_TRUE(*cp == before);
}

TEST_F(GpsAesImageTest, AesRoundTripOfTheSampleCodeplug) {
    auto cp = NewCodeplug();
    FillCodeplug(*cp);
    cp->AesKeyList[10] = Key(10, std::string(63, '7') + "A");
    cp->AesKeyList[11] = Key(11, std::string(62, 'C') + "5");
    cp->AesKeyList[12] = Key(12, "");
    SetCommDataByAesKey(*cp);
    ASSERT_TRUE(ImageReady);
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetAesKeyFromCommData(*staging));
    for (std::size_t i = 0; i < kAesKeyCapacity; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(staging->AesKeyList[i].key_id, cp->AesKeyList[i].key_id);
        EXPECT_EQ(staging->AesKeyList[i].aes_key_num, cp->AesKeyList[i].aes_key_num);
        EXPECT_EQ(staging->AesKeyList[i].EMG_Key.text(), cp->AesKeyList[i].EMG_Key.text());
    }
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(GpsAesImageTest, AesReadOfErasedImageClampsTheDigitCount) {
    std::fill_n(CommData().begin() + kAesKeyArea, kAesKeyAreaSize, uint8_t{0xFF});
    auto staging = NewCodeplug();
    ASSERT_TRUE(GetAesKeyFromCommData(*staging));
    EXPECT_EQ(staging->AesKeyList[254].key_id, 255);
    EXPECT_EQ(staging->AesKeyList[254].aes_key_num, 64);
    EXPECT_EQ(staging->AesKeyList[254].EMG_Key.text(), std::string(64, 'F'));
    EXPECT_TRUE(ui_.messages.empty());

    ClearCommData();
    Poke(AesKeyAddress(0), {1, 0x12, 0x34});
    Poke(AesKeyAddress(0) + 34, {65});
    ASSERT_TRUE(GetAesKeyFromCommData(*staging));
    EXPECT_EQ(staging->AesKeyList[0].aes_key_num, 64);
    EXPECT_EQ(staging->AesKeyList[0].EMG_Key.text(), "1234" + std::string(60, '0'));
}

}  // namespace
