#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/codeplug.h"
#include "core/record_layout.h"

namespace {

struct SizeCase {
    const char* record;
    std::size_t (*size)();
    std::size_t expected;
};

// The stored size of every record type; a wrong width or a missing field shows here.
TEST(RecordLayout, StoredSizeOfEveryRecordType) {
    const SizeCase cases[] = {
        {"ChannelData", StoredSize<ChannelData>, 224},
        {"SelfCodeData", StoredSize<SelfCodeData>, 37},
        {"ZoneData", StoredSize<ZoneData>, 143},
        {"Scan", StoredSize<Scan>, 226},
        {"CommunicationUnit", StoredSize<CommunicationUnit>, 52},
        {"CallLogData", StoredSize<CallLogData>, 44},
        {"SMSData", StoredSize<SMSData>, 306},
        {"RecordingRecord", StoredSize<RecordingRecord>, 46},
        {"GCall", StoredSize<GCall>, 297},
        {"EMG_Code", StoredSize<EMG_Code>, 8},
        {"repeater offset", StoredSize<double>, 8},
        {"tone2_Decode", StoredSize<tone2_Decode>, 53},
        {"AlertToneSet", StoredSize<AlertToneNotes>, 120},
        {"APRS_Information", StoredSize<APRS_Information>, 240},
        {"EMG_Code32", StoredSize<EMG_Code32>, 96},
        {"Wander_Channel", StoredSize<Wander_Channel>, 36},
        {"RomaZone", StoredSize<RomaZone>, 250},
        {"Tone5Data", StoredSize<Tone5Data>, 8189},
        {"Tone5Infomation2", StoredSize<Tone5Infomation2>, 48},
        {"Tone5Infomation", StoredSize<Tone5Infomation>, 72},
        {"DTMFData", StoredSize<DTMFData>, 399},
        {"DTMFInfomation", StoredSize<DTMFInfomation>, 18},
        {"Tone2Data", StoredSize<Tone2Data>, 1096},
        {"Tone2Infomation", StoredSize<Tone2Infomation>, 44},
        {"ModeSetting", StoredSize<ModeSetting>, 315},
        {"Alert_Information", StoredSize<Alert_Information>, 1512},
        {"DigiContactData", StoredSize<DigiContactData>, 172},
        {"AlertTone", StoredSize<AlertTone>, 60},
        {"OneKeySettings", StoredSize<OneKeySettings>, 1492},
        {"QiuckCall", StoredSize<QiuckCall>, 4},
        {"StatusInformation", StoredSize<StatusInformation>, 36},
        {"OneKey", StoredSize<OneKey>, 18},
        {"RadioSetData", StoredSize<RadioSetData>, 13017},
    };
    for (const auto& c : cases) EXPECT_EQ(c.size(), c.expected) << c.record;
}

// Member offsets inside the settings record, as codeplug files place them.
TEST(RecordLayout, SettingsRecordMemberOffsets) {
    RadioSetData probe;
    std::size_t offset = 0;
    std::string order;
    RadioSetData::ForEachField(probe, [&]<class F>(const char* name, F&) {
        order += std::string(name) + "@" + std::to_string(offset) + " ";
        offset += StoredSize<F>();
    });
    EXPECT_EQ(order,
              "ModelName@0 BandCode@8 DataVersion@10 Tone5@14 DTMF@8203 Tone2@8602 Option@9698 Alert@10013 "
              "OneKey@11525 ");
}

// Every field name is listed once per record, so name-based codecs (lists, database) can rely on them.
template <class T>
void ExpectUniqueFieldNames(const char* record) {
    T probe{};
    std::set<std::string> seen;
    T::ForEachField(probe, [&](const char* name, auto&) { EXPECT_TRUE(seen.insert(name).second) << record << "." << name; });
}

TEST(RecordLayout, FieldNamesAreUniqueWithinEachRecord) {
    ExpectUniqueFieldNames<ChannelData>("ChannelData");
    ExpectUniqueFieldNames<ZoneData>("ZoneData");
    ExpectUniqueFieldNames<Scan>("Scan");
    ExpectUniqueFieldNames<DigiContactData>("DigiContactData");
    ExpectUniqueFieldNames<SMSData>("SMSData");
    ExpectUniqueFieldNames<ModeSetting>("ModeSetting");
    ExpectUniqueFieldNames<Alert_Information>("Alert_Information");
    ExpectUniqueFieldNames<APRS_Information>("APRS_Information");
    ExpectUniqueFieldNames<Tone5Data>("Tone5Data");
    ExpectUniqueFieldNames<DTMFData>("DTMFData");
}

}  // namespace
