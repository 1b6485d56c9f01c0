// File > New after a codeplug whose every field holds data gives the file New gives at first start:
// nothing of the codeplug open before reaches the new file, except what a reset keeps on purpose in
// the records it leaves present.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/program_records.h"
#include "core/record_layout.h"
#include "support/temp_dir.h"

namespace {

// Writes a value into every field of a record, nested records and arrays included, so that any field
// the reset leaves alone still holds it.
class Scribbler {
  public:
    template <class F>
    void operator()(const char*, F& field) {
        Fill(field);
    }

    template <class F>
    void Fill(F& field) {
        ++counter_;
        if constexpr (std::is_arithmetic_v<F>) {
            field = static_cast<F>(counter_ % 100 + 1);
        } else if constexpr (IsFixedText<F>::value) {
            field = "Old" + std::to_string(counter_ % 1000);
        } else if constexpr (IsStdArray<F>::value) {
            for (auto& element : field) Fill(element);
        } else {
            F::ForEachField(field, *this);
        }
    }

  private:
    uint32_t counter_ = 0;
};

// The dotted paths of the fields that differ between two values of one record type. The spare and
// reserved bytes of a record the first value holds present are not compared: a reset keeps them.
class Differ {
  public:
    explicit Differ(std::vector<std::string>& out) : out_(out) {}

    template <class F>
    void Compare(const std::string& path, const F& a, const F& b, bool absent = false) {
        if constexpr (std::is_arithmetic_v<F> || IsFixedText<F>::value) {
            if (!(a == b)) out_.push_back(path);
        } else if constexpr (IsStdArray<F>::value) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                Compare(path + "[" + std::to_string(i) + "]", a[i], b[i], absent);
            }
        } else {
            if constexpr (requires { a.Valid; }) absent = absent || a.Valid == 0;
            if constexpr (requires { a.valid; }) absent = absent || a.valid == 0;
            // Walk both records side by side: the visitor of `a` takes the matching field of `b` in turn.
            std::vector<const void*> fieldsOfB;
            F::ForEachField(b, [&]<class G>(const char*, const G& field) { fieldsOfB.push_back(&field); });
            std::size_t k = 0;
            F::ForEachField(a, [&]<class G>(const char* name, const G& field) {
                const G& other = *static_cast<const G*>(fieldsOfB[k++]);
                const std::string_view fieldName(name);
                if (!absent && (fieldName == "Spare" || fieldName.starts_with("Reserved"))) return;
                Compare(path + "." + name, field, other, absent);
            });
        }
    }

  private:
    std::vector<std::string>& out_;
};

template <class List>
void ScribbleList(List& list, Scribbler& scribbler) {
    for (std::size_t k = 0; k < list.size(); ++k) scribbler.Fill(list[k]);
}

template <class List>
void CompareList(std::string_view name, const List& a, const List& b, std::vector<std::string>& out) {
    Differ differ(out);
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto& ra = a[k];
        const auto& rb = b[k];
        differ.Compare<std::decay_t<decltype(ra)>>(std::string(name) + "[" + std::to_string(k) + "]", ra, rb);
    }
}

constexpr std::size_t kRecordings = 20;

// Every list of the codeplug, the recordings read from a radio, and the settings, filled in every field.
void ScribbleEverything(Codeplug& cp) {
    Scribbler s;
    ScribbleList(cp.ChannelList, s);
    ScribbleList(cp.ZoneList, s);
    ScribbleList(cp.ScanLists, s);
    ScribbleList(cp.GpsZoneList, s);
    ScribbleList(cp.RoamingChannelList, s);
    ScribbleList(cp.RoamingZoneList, s);
    ScribbleList(cp.RadioIdList, s);
    ScribbleList(cp.EncryptCodeList, s);
    ScribbleList(cp.Tone2DecodeList, s);
    for (std::size_t k = 0; k < cp.RepeaterOffsetList.size(); ++k) cp.RepeaterOffsetList[k] = 400.5;
    ScribbleList(cp.ContactList, s);
    ScribbleList(cp.GroupCallList, s);
    ScribbleList(cp.AesKeyList, s);
    ScribbleList(cp.AddressBook, s);
    ScribbleList(cp.SmsList1, s);
    ScribbleList(cp.SmsList2, s);
    ScribbleList(cp.SmsList3, s);
    ScribbleList(cp.PrefabSmsList, s);
    ScribbleList(cp.CallLogList1, s);
    ScribbleList(cp.CallLogList2, s);
    ScribbleList(cp.CallLogList3, s);
    for (std::size_t k = 0; k < kRecordings; ++k) {
        s.Fill(cp.RecordingList[k]);
        cp.RecordingDataList[k].Loaded = 1;
        s.Fill(RadioRecordingList[k]);
        RadioRecordingDataList[k].Loaded = 1;
    }
    s.Fill(cp.RadioSet);
    s.Fill(cp.AprsInfo);
    for (auto& note : cp.AlertToneSet) s.Fill(note);
}

std::vector<std::string> Differences(const Codeplug& a, const Codeplug& b) {
    std::vector<std::string> out;
    CompareList("ChannelList", a.ChannelList, b.ChannelList, out);
    CompareList("ZoneList", a.ZoneList, b.ZoneList, out);
    CompareList("ScanLists", a.ScanLists, b.ScanLists, out);
    CompareList("GpsZoneList", a.GpsZoneList, b.GpsZoneList, out);
    CompareList("RoamingChannelList", a.RoamingChannelList, b.RoamingChannelList, out);
    CompareList("RoamingZoneList", a.RoamingZoneList, b.RoamingZoneList, out);
    CompareList("RadioIdList", a.RadioIdList, b.RadioIdList, out);
    CompareList("EncryptCodeList", a.EncryptCodeList, b.EncryptCodeList, out);
    CompareList("Tone2DecodeList", a.Tone2DecodeList, b.Tone2DecodeList, out);
    CompareList("ContactList", a.ContactList, b.ContactList, out);
    CompareList("GroupCallList", a.GroupCallList, b.GroupCallList, out);
    CompareList("AesKeyList", a.AesKeyList, b.AesKeyList, out);
    CompareList("AddressBook", a.AddressBook, b.AddressBook, out);
    CompareList("SmsList1", a.SmsList1, b.SmsList1, out);
    CompareList("SmsList2", a.SmsList2, b.SmsList2, out);
    CompareList("SmsList3", a.SmsList3, b.SmsList3, out);
    CompareList("PrefabSmsList", a.PrefabSmsList, b.PrefabSmsList, out);
    CompareList("CallLogList1", a.CallLogList1, b.CallLogList1, out);
    CompareList("CallLogList2", a.CallLogList2, b.CallLogList2, out);
    CompareList("CallLogList3", a.CallLogList3, b.CallLogList3, out);
    for (std::size_t k = 0; k < kRecordings; ++k) {
        Differ(out).Compare("RecordingList[" + std::to_string(k) + "]", a.RecordingList[k], b.RecordingList[k]);
        if (!(a.RecordingDataList[k] == b.RecordingDataList[k])) {
            out.push_back("RecordingDataList[" + std::to_string(k) + "]");
        }
    }
    if (a.RepeaterOffsetList != b.RepeaterOffsetList) out.emplace_back("RepeaterOffsetList");
    Differ differ(out);
    differ.Compare("RadioSet", a.RadioSet, b.RadioSet);
    differ.Compare("AprsInfo", a.AprsInfo, b.AprsInfo);
    for (std::size_t k = 0; k < a.AlertToneSet.size(); ++k) {
        differ.Compare("AlertToneSet[" + std::to_string(k) + "]", a.AlertToneSet[k], b.AlertToneSet[k]);
    }
    return out;
}

// What a reset keeps on purpose in the records it leaves present, beside their spare bytes: the
// options after the programming password and the alarm target contact's fields the reset does not name.
bool KeptOnPurpose(const std::string& path) {
    static const std::set<std::string, std::less<>> keptOptions = [] {
        std::set<std::string, std::less<>> names;
        bool afterPassword = false;
        ModeSetting probe;
        ModeSetting::ForEachField(probe, [&]<class F>(const char* name, F&) {
            if (afterPassword) names.insert(std::string("RadioSet.Option.") + name);
            if (std::string_view(name) == "ProgramPassWord") afterPassword = true;
        });
        return names;
    }();
    for (const auto& option : keptOptions) {
        if (path == option || path.starts_with(option + "[") || path.starts_with(option + ".")) return true;
    }
    return path.starts_with("RadioSet.Alert.DigiContact.");
}

// The codeplug a saved file of `cp` loads as.
std::unique_ptr<Codeplug> SavedAndLoaded(const Codeplug& cp) {
    const auto file = BuildRdtFile(cp, kRdtTagGbk, false);
    EXPECT_TRUE(file.has_value());
    auto loaded = std::make_unique<Codeplug>();
    if (file) {
        EXPECT_EQ(ReadRdtCodeplug(*file, *loaded, true, false).status, RdtReadStatus::Ok);
    }
    return loaded;
}

class NewFileTest : public ::testing::Test {
  protected:
    NewFileTest() : bandCode_(BandCode), bandText_(BandText) {
        BandCode = 0;
        BandText = GetBandText(0);
        EXPECT_TRUE(SetBandLimits());
        CurrentCodeplug = Codeplug{};
        RadioRecordingList = {};
        RadioRecordingDataList = {};
    }
    ~NewFileTest() override {
        BandCode = bandCode_;
        BandText = bandText_;
        EXPECT_TRUE(SetBandLimits());
        CurrentCodeplug = Codeplug{};
        RadioRecordingList = {};
        RadioRecordingDataList = {};
    }

    ScopedConfigDirs dirs_;

  private:
    int16_t bandCode_;
    std::string bandText_;
};

TEST_F(NewFileTest, NewAfterAFullCodeplugHoldsWhatNewAtFirstStartHolds) {
    InitAllData();
    const auto firstStart = std::make_unique<Codeplug>(CurrentCodeplug);
    const RecordingSlots firstRadioRecordings = RadioRecordingList;
    const RecordingDataSlots firstRadioRecordingData = RadioRecordingDataList;

    CurrentCodeplug = Codeplug{};
    ScribbleEverything(CurrentCodeplug);
    InitAllData();

    // In memory every slot of every list, present or absent, and every setting is as at first start.
    std::vector<std::string> inMemory = Differences(CurrentCodeplug, *firstStart);
    for (std::size_t k = 0; k < kRecordings; ++k) {
        Differ(inMemory).Compare("RadioRecordingList[" + std::to_string(k) + "]", RadioRecordingList[k],
                                 firstRadioRecordings[k]);
        if (!(RadioRecordingDataList[k] == firstRadioRecordingData[k])) {
            inMemory.push_back("RadioRecordingDataList[" + std::to_string(k) + "]");
        }
    }
    std::erase_if(inMemory, KeptOnPurpose);
    EXPECT_EQ(inMemory, std::vector<std::string>{});

    // The saved files hold the same in every list and name.
    std::vector<std::string> differences = Differences(*SavedAndLoaded(CurrentCodeplug), *SavedAndLoaded(*firstStart));
    std::erase_if(differences, KeptOnPurpose);
    EXPECT_EQ(differences, std::vector<std::string>{});
}

}  // namespace
