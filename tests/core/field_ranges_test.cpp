#include "core/field_ranges.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/record_layout.h"

namespace {

template <class R>
void CollectFields(std::set<std::string>& names) {
    R probe{};
    R::ForEachField(probe, [&names](const char* name, auto&) {
        names.insert(std::string(kRangedRecordName<R>) + "." + name);
    });
}

// A range that names a field the record does not have would never be found by a window walking the
// record's fields.
TEST(FieldRanges, EveryEntryNamesAFieldOfItsRecord) {
    std::set<std::string> fields;
    CollectFields<ChannelData>(fields);
    CollectFields<Wander_Channel>(fields);
    CollectFields<SelfCodeData>(fields);
    CollectFields<DigiContactData>(fields);
    CollectFields<EMG_Code>(fields);
    CollectFields<ScanTiming>(fields);
    CollectFields<GpsZoneRec>(fields);
    CollectFields<APRS_Information>(fields);
    CollectFields<QiuckCall>(fields);
    CollectFields<OneKey>(fields);
    CollectFields<Tone5Infomation>(fields);
    CollectFields<Tone5Infomation2>(fields);
    CollectFields<Tone5Data>(fields);
    CollectFields<Tone2Infomation>(fields);
    CollectFields<tone2_Decode>(fields);
    CollectFields<ModeSetting>(fields);
    CollectFields<DTMFData>(fields);
    CollectFields<DTMFInfomation>(fields);
    CollectFields<Alert_Information>(fields);
    const char* coordNames[] = {"LatiDegree",   "LatiMinInt",   "LatiMinMark",   "LatiKind",
                                "LongtiDegree", "LongtiMinInt", "LongtiMinMark", "LongtiKind"};
    for (std::size_t part = 0; part < std::size(coordNames); ++part) {
        EXPECT_EQ(&GpsZoneCoordRange(static_cast<GpsZoneRec::CoordPart>(part)),
                  FindFieldRange("GpsZoneRec", coordNames[part]));
        // A window correcting the position's array finds each entry's own range.
        EXPECT_EQ(FindFieldEntryRange("GpsZoneRec", "Coord", part), FindFieldRange("GpsZoneRec", coordNames[part]));
    }
    EXPECT_EQ(FindFieldEntryRange("GpsZoneRec", "Coord", std::size(coordNames)), nullptr);
    EXPECT_EQ(FindFieldEntryRange("ModeSetting", "PF", 3), FindFieldRange("ModeSetting", "PF"));
    for (auto* entry = FieldRangesBegin(); entry != FieldRangesEnd(); ++entry) {
        const std::string key = std::string(entry->record) + "." + std::string(entry->field);
        const bool coordPart = entry->record == "GpsZoneRec" && fields.count(key) == 0;
        EXPECT_TRUE(fields.count(key) == 1 || coordPart) << key;
        EXPECT_LE(entry->range.low, entry->range.high) << key;
        EXPECT_EQ(FindFieldRange(entry->record, entry->field), &entry->range) << key << " is listed twice";
    }
}

TEST(FieldRanges, RangesReadInTheUsersTerms) {
    struct Case {
        const FieldRange* range;
        const char* text;
    };
    const Case cases[] = {
        {FieldRangeOf<DigiContactData>("Code"), "1 to 16777215"},
        {FieldRangeOf<SelfCodeData>("Code"), "1 to 16777215"},
        {FieldRangeOf<ChannelData>("CC"), "0 to 15"},
        {FieldRangeOf<ChannelData>("Define_CTCSS"), "50.0 to 260.0 or 0.0 Hz"},
        {FieldRangeOf<ScanTiming>("Scn_LookBackTimeA"), "0.5 to 5.0 or 0.0 s"},
        {FieldRangeOf<APRS_Information>("AprsTxDelay"), "0 to 5100 ms"},
        {FieldRangeOf<GpsZoneRec>("Zone"), "0 to 15 or 255"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.range, nullptr) << c.text;
        EXPECT_EQ(c.range->Text(), c.text);
    }
    EXPECT_EQ(FieldRangeOf<ChannelData>("Define_CTCSS")->ValueText(2511), "251.1 Hz");
    EXPECT_EQ(FieldRangeOf<ChannelData>("Name"), nullptr);
}

TEST(FieldRanges, NearestKeepsValuesInRangeAndTheNoneValue) {
    const FieldRange& zone = *FieldRangeOf<GpsZoneRec>("Zone");
    EXPECT_EQ(zone.Nearest(7), 7);
    EXPECT_EQ(zone.Nearest(255), 255);
    EXPECT_EQ(zone.Nearest(16), 15);
    EXPECT_EQ(zone.Nearest(-3), 0);
    const FieldRange& tone = *FieldRangeOf<ChannelData>("Define_CTCSS");
    EXPECT_EQ(tone.Nearest(99990), 2600);
    EXPECT_EQ(tone.Nearest(450), 500);
    EXPECT_EQ(tone.FromUser(88.5), 885);
    EXPECT_EQ(FieldRangeOf<ScanTiming>("Scn_DwellTime")->FromUser(2.5), 25);
    EXPECT_EQ(FieldRangeOf<APRS_Information>("AprsTxDelay")->FromUser(5100), 255);
    EXPECT_FALSE(FieldRangeOf<DigiContactData>("Code")->Contains(0));
    EXPECT_FALSE(FieldRangeOf<DigiContactData>("Code")->Contains(16777216));
}

// Where a value outside the range stands for something other than the nearer end: a record number
// past its list names none, a 5-Tone period outside is the 70 ms the image writes (0 is a period never
// set), and a second tone
// below 1 Hz is none already.
TEST(FieldRanges, NearestIsWhatAValueOutsideStandsFor) {
    const FieldRange& channel = *FieldRangeOf<APRS_Information>("DigiUpChan");
    EXPECT_EQ(channel.Nearest(256), 256);
    EXPECT_EQ(channel.Nearest(300), 0);
    EXPECT_EQ(channel.Nearest(-2), 0);
    EXPECT_EQ(channel.Text(), "0 to 256");
    const FieldRange& period = *FieldRangeOf<Tone5Infomation>("ToneLong");
    EXPECT_EQ(period.Nearest(150), 70);
    EXPECT_EQ(period.Nearest(29), 70);
    EXPECT_EQ(period.Nearest(30), 30);
    EXPECT_EQ(period.Nearest(0), 0);
    const FieldRange& second = *FieldRangeOf<Tone2Infomation>("SecondTone");
    EXPECT_TRUE(second.Contains(0.5));
    EXPECT_TRUE(second.Contains(0));
    EXPECT_EQ(second.Nearest(-3), 288);
    EXPECT_EQ(second.Nearest(100), 288);
    EXPECT_EQ(second.Nearest(9999), 3106);
}

}  // namespace
