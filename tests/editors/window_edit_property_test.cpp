// One edit a user makes on a page, on random stored values the radio holds (many outside the lists):
// after OK the page reopens showing what it showed at OK, and only the edited control's fields (and
// those written with it) changed. A dependent list changed by the user's choice in its master stores
// what it shows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/program_records.h"
#include "core/stored_value_item.h"
#include "signalling/tone_dtmf_alarm/alert_page.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"
#include "window_edit_support.h"

namespace {

constexpr auto kBound = std::chrono::seconds(3);

struct AlarmList {
    AlertList list;
    int AlertPageModel::*position;
    const char* field;
};
const AlarmList kAlarmLists[] = {
    {kAnaKindList, &AlertPageModel::anaKind, "AnaKind"},
    {kTimeList, &AlertPageModel::time, "Time"},
    {kTxTimeList, &AlertPageModel::txTime, "Tx_Time"},
    {kRxTimeList, &AlertPageModel::rxTime, "Rx_Time"},
    {kSet1List, &AlertPageModel::set1, "Set1"},
    {kCycleList, &AlertPageModel::cycle, "Cycle"},
    {kDigiKindList, &AlertPageModel::digiKind, "DigiKind"},
    {kDigiTimeList, &AlertPageModel::digiTime, "Digi_Time"},
    {kDigiTxTimeList, &AlertPageModel::digiTxTime, "Digi_Tx_Time"},
    {kDigiRxTimeList, &AlertPageModel::digiRxTime, "Digi_Rx_Time"},
    {kDigiSetList, &AlertPageModel::digiSet, "Digi_Set"},
    {kDigiCycleList, &AlertPageModel::digiCycle, "Digi_Cycle"},
    {kAloneTimeList, &AlertPageModel::aloneTime, "AloneTime"},
    {kAloneProTimeList, &AlertPageModel::aloneProTime, "AloneProTime"},
    {kAloneAckList, &AlertPageModel::aloneAck, "AloneAck"},
};

struct AlarmShown {
    std::vector<int32_t> values;
    int toneType;
    int idCode;  // the code number shown, 0 none

    bool operator==(const AlarmShown&) const = default;
};

AlarmShown ShownOn(const AlertPageModel& page) {
    AlarmShown shown{{}, page.toneType, 0};
    for (const AlarmList& l : kAlarmLists) shown.values.push_back(ValueAt(page.lists[l.list], page.*l.position));
    if (page.idCode >= 0 && page.idCode < static_cast<int>(page.idCodes.size())) {
        shown.idCode = page.idCodes[static_cast<std::size_t>(page.idCode)];
    }
    return shown;
}

TEST(WindowEditProperty, AlarmPage) {
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t seed = 1; seed <= 400 && std::chrono::steady_clock::now() - start < kBound; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto cp = std::make_unique<Codeplug>();
        OptionBlock = {};
        ResetDtmfSettings(*cp);
        ResetAlarmSettings(*cp);
        for (auto& code : cp->RadioSet.DTMF.DTMFCodes) code.Length = static_cast<int16_t>(rng() % 2);
        for (auto& code : cp->RadioSet.Tone5.Codes.items) code.Valid = static_cast<int16_t>(rng() % 2);
        Alert_Information& alarm = cp->RadioSet.Alert;
        Alert_Information::ForEachField(alarm, [&rng](const char*, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int16_t>) {
                field = static_cast<int16_t>(rng() % 256);
            }
        });
        alarm.ToneType = static_cast<int16_t>(rng() % 4);
        alarm.Tone_ID = static_cast<int16_t>(rng() % 20);
        alarm.DigiContact.Call_Type = 0;
        const Alert_Information before = alarm;

        AlertPageModel page(*cp);
        std::set<std::string> edited;
        const std::size_t pick = rng() % (std::size(kAlarmLists) + 1);
        if (pick < std::size(kAlarmLists)) {
            const AlarmList& l = kAlarmLists[pick];
            page.*l.position = OtherPosition(rng, page.lists[l.list].size(), page.*l.position);
            edited = {l.field};
        } else {
            page.ChooseToneType(OtherPosition(rng, kIdCodeTypes, page.toneType));
            edited = {"ToneType", "Tone_ID"};
        }
        const AlarmShown atOk = ShownOn(page);
        page.Save();

        const AlertPageModel reopened(*cp);
        EXPECT_EQ(ShownOn(reopened), atOk);
        for (const std::string& field : ChangedFields(before, alarm)) {
            EXPECT_TRUE(edited.count(field) == 1) << field << " changed, " << *edited.begin() << " edited";
        }
        if (HasFailure()) return;
    }
    OptionBlock = {};
}

struct DtmfListControl {
    DtmfList list;
    int DtmfPageModel::*position;
    const char* field;
};
const DtmfListControl kDtmfLists[] = {
    {kDtmfSpeedList, &DtmfPageModel::speed, "DTMFSpeed"},
    {kDtmfGroupList, &DtmfPageModel::group, "GroupCode"},
    {kDtmfAckList, &DtmfPageModel::decodeAck, "UncodeAck"},
    {kDtmfFirstDelayList, &DtmfPageModel::firstDelay, "EncodeDelay"},
    {kDtmfPreDelayList, &DtmfPageModel::preDelay, "DTMF_TM"},
    {kDtmfPostDelayList, &DtmfPageModel::postDelay, "DTMF_ENDTM"},
    {kDtmfDCodeList, &DtmfPageModel::dCode, "D_Code"},
};

std::vector<int32_t> ShownOn(const DtmfPageModel& page) {
    std::vector<int32_t> shown;
    for (const DtmfListControl& l : kDtmfLists) shown.push_back(::ValueAt(page.lists[l.list], page.*l.position));
    shown.push_back(::ValueAt(page.lists[kDtmfResetTimeList], page.resetTime));
    shown.push_back(page.pause);
    return shown;
}

TEST(WindowEditProperty, DtmfPage) {
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t seed = 1; seed <= 400 && std::chrono::steady_clock::now() - start < kBound; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        auto cp = std::make_unique<Codeplug>();
        ResetDtmfSettings(*cp);
        DTMFData& dtmf = cp->RadioSet.DTMF;
        for (int16_t* field : {&dtmf.DTMFSpeed, &dtmf.GroupCode, &dtmf.UncodeAck, &dtmf.EncodeDelay, &dtmf.DTMF_TM,
                               &dtmf.DTMF_DECTM, &dtmf.DTMF_ENDTM, &dtmf.DTMF_LOCKOUTTM, &dtmf.D_Code}) {
            *field = static_cast<int16_t>(rng() % 256);
        }
        const DTMFData before = dtmf;

        DtmfPageModel page(*cp);
        std::set<std::string> edited;
        const std::size_t pick = rng() % (std::size(kDtmfLists) + 1);
        if (pick < std::size(kDtmfLists)) {
            const DtmfListControl& l = kDtmfLists[pick];
            page.*l.position = OtherPosition(rng, page.lists[l.list].size(), page.*l.position);
            edited = {l.field};
        } else {
            page.ChooseResetTime(OtherPosition(rng, page.lists[kDtmfResetTimeList].size(), page.resetTime));
            edited = {"DTMF_DECTM", "DTMF_LOCKOUTTM"};
        }
        const std::vector<int32_t> atOk = ShownOn(page);
        page.Save();

        const DtmfPageModel reopened(*cp);
        EXPECT_EQ(ShownOn(reopened), atOk);
        for (const std::string& field : ChangedFields(before, dtmf)) {
            EXPECT_TRUE(edited.count(field) == 1) << field << " changed, " << *edited.begin() << " edited";
        }
        if (HasFailure()) return;
    }
}

}  // namespace
