// Randomized codeplugs written to the emulated radio and read back: every block the builders fill
// comes back with the same bytes, and the records of the lists compare equal field for field but
// for the fields the radio's records have no place for. Every list reaches its capacity in some
// seed; the others leave records out, which the contact compaction, the re-linked references and
// the bitmaps have to follow.
//
// The time goes into the exchanges: one command and its reply cost two thread wake-ups through the
// pseudo-terminal (tens of microseconds on an idle machine, far more on a busy one), and a full
// codeplug is some 15,000 blocks each way; the emulator is unpaced and no time-out is ever waited
// out. So the seeds are few and the two largest lists are at capacity in different seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "link/random_settings.h"
#include "link/round_trip_fixture.h"
#include "support/sample_codeplug.h"

namespace {

struct Seed {
    uint32_t seed;
    bool contactsFull;  // all 1000 contacts present
    bool listsFull;     // every record of every other list present
};

constexpr Seed kSeeds[] = {{2026, true, false}, {7, false, true}, {42, false, false}};

constexpr double kUnitsPerMhz = 100000.0;  // the radio keeps frequencies in 10 Hz units

void PrintTo(const Seed& seed, std::ostream* out) {
    *out << "seed " << seed.seed << (seed.contactsFull ? ", contacts full" : "")
         << (seed.listsFull ? ", lists full" : "");
}

// A frequency of the band in the radio's 10 Hz units, the band edges among them; made as the reader
// makes it from the units, so that the two compare equal.
double Frequency(Generator& g) {
    const int low = static_cast<int>(std::lround(RxLowLimit[0] * kUnitsPerMhz));
    const int high = static_cast<int>(std::lround(RxHighLimit[0] * kUnitsPerMhz));
    const int pick = g.Int(0, 9);
    return (pick == 0 ? low : pick == 1 ? high : g.Int(low, high)) / kUnitsPerMhz;
}

// An offset of up to 100 MHz in 10 Hz units.
double Offset(Generator& g) { return g.OneIn(3) ? 0.0 : g.Int(0, 9999999) / kUnitsPerMhz; }

// Every field of the channel record over the range its bits hold, edge values included.
void RandomizeChannel(Generator& g, ChannelData& c) {
    const auto bits = [&g](int width) {
        return static_cast<int16_t>(g.OneIn(4) ? (1 << width) - 1 : g.Int(0, (1 << width) - 1));
    };
    const auto byte = [&g] { return static_cast<uint8_t>(g.OneIn(8) ? 255 : g.Int(0, 255)); };
    const auto word = [&g] { return static_cast<int16_t>(g.OneIn(8) ? -1 : g.Int(-32768, 32767)); };
    c.Name = g.Name(8, g.OneIn(4));
    c.RX_Fre = Frequency(g);
    c.Offset_Fre = Offset(g);
    c.Type = bits(2);
    c.Power = bits(2);
    c.WN = bits(2);
    c.Dup = bits(2);
    c.Dec_Type = bits(2);
    c.Enc_Type = bits(2);
    c.Invert = bits(1);
    c.OVIE = bits(1);
    c.OacsuSet = bits(1);
    c.TalkAround = bits(1);
    c.Enc_CTCSS = byte();
    c.Dec_CTCSS = byte();
    c.Enc_DCS = word();
    c.Dec_DCS = word();
    c.Define_CTCSS = word();
    c.R2ToneDecGroup = static_cast<int16_t>(g.Int(0, static_cast<int>(kTone2DecodeCapacity)));
    c.Call_ID = g.Int(0, static_cast<int>(kContactCapacity) - 1);
    c.Own_ID = byte();
    c.Ptt_ID = bits(4);
    c.SQLCON = bits(4);
    c.RepLock = bits(4);
    c.RPGA = bits(4);
    c.GroupID = static_cast<int16_t>(g.Int(0, static_cast<int>(kGroupCallCapacity)));
    c.RPGRCODE_2T = byte();
    c.RPGRCODE_5T = byte();
    c.DTMFCode = byte();
    c.CC = byte();
    c.Slot = bits(1);
    c.TDMA = bits(2);
    c.TRUNK = bits(1);
    c.GPS_Report = static_cast<uint8_t>(bits(1));
    c.EMG_Kind = bits(1);
    c.Alone = bits(1);
    c.NormalEmgCode = byte();
    // Scan lists by position, packed to the front, 255 after the last.
    c.ScanListSlot.fill(255);
    const int slots = g.Int(0, 8);
    for (int k = 0; k < slots; ++k) c.ScanListSlot[static_cast<std::size_t>(k)] = static_cast<uint8_t>(g.Int(0, 15));
    c.AprsUpDateKind = byte();
    c.AnaAprsUpDate = byte();
    c.DigiAprsUpDate = byte();
    c.DigiAprsUpNum = byte();
    c.emgonoff = static_cast<uint8_t>(bits(1));
    c.roam_forbid = static_cast<uint8_t>(bits(1));
    c.auto_scan = static_cast<uint8_t>(bits(1));
    c.mul_emg = static_cast<uint8_t>(bits(1));
    c.random_emg = static_cast<uint8_t>(bits(1));
    c.ExtraFlag = {static_cast<uint8_t>(bits(1)), byte(), byte(), static_cast<uint8_t>(bits(1))};
    c.EMG_Key = byte();
    // Not in the radio's record: left at their defaults.
    c.Spare.fill(0);
}

// The sample codeplug with every list at capacity, reshaped by the seed: fields within what their
// image fields hold, names that fit them, and (unless full) records left out.
std::unique_ptr<Codeplug> RandomCodeplug(const Seed& seed) {
    Generator g(seed.seed);
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    // The sample's settings are made for the file, not the radio: the radio's defaults, a password.
    cp->RadioSet = RadioSetData{};
    cp->RadioSet.Option.ProgramPassWord = "1234";
    // The radio's APRS text takes single-byte characters only.
    cp->AprsInfo.AprsTxText = "APRS test";

    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        auto& c = cp->ChannelList[i];
        RandomizeChannel(g, c);
        if (!seed.listsFull && g.OneIn(4)) c = ChannelData{};
    }
    for (std::size_t i = 0; i < kZoneCapacity; ++i) cp->ZoneList[i].ZoneName = g.Name(16, i == 0);
    for (std::size_t i = 0; i < kScanListCapacity; ++i) cp->ScanLists[i].name = g.Name(16);
    if (!seed.listsFull) {
        // Zones and scan lists name only channels that are present.
        for (std::size_t z = 0; z < kZoneCapacity; ++z) {
            auto& members = cp->ZoneList[z].Members;
            int16_t kept = 0;
            for (int k = 0; k < members.CH_Count; ++k) {
                const int16_t ch = members.Chs[static_cast<std::size_t>(k)];
                if (cp->ChannelList[static_cast<std::size_t>(ch)].Valid == 1)
                    members.Chs[static_cast<std::size_t>(kept++)] = ch;
            }
            members.CH_Count = kept;
        }
        for (auto& list : cp->ScanLists) {
            int16_t kept = 0;
            for (int k = 0; k < list.Members.cH_Count; ++k) {
                const auto slot = static_cast<std::size_t>(k);
                const int16_t ch = list.Members.CH_Index[slot];
                if (cp->ChannelList[static_cast<std::size_t>(ch)].Valid != 1) continue;
                list.Members.CH_Index[static_cast<std::size_t>(kept)] = ch;
                list.Members.Zone_Index[static_cast<std::size_t>(kept)] = list.Members.Zone_Index[slot];
                ++kept;
            }
            for (std::size_t k = static_cast<std::size_t>(kept); k < list.Members.CH_Index.size(); ++k) {
                list.Members.CH_Index[k] = -1;
                list.Members.Zone_Index[k] = -1;
            }
            list.Members.cH_Count = kept;
        }
    }
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        auto& c = cp->ContactList[i];
        c.Name = g.Name(16, g.OneIn(8));
        c.City = g.Name(15);
        c.CallSign = g.Name(8);
        c.Prov = g.Name(16);
        c.Country = g.Name(16);
        c.Remarks = g.OneIn(2) ? std::string() : g.Name(16);
        const int pick = g.Int(0, 7);
        c.Code = pick == 0 ? 1 : pick == 1 ? DigiContactData::kMaxCallId : g.Int(1, DigiContactData::kMaxCallId);
        // Absent contacts: the write compacts the list and follows the references.
        if (!seed.contactsFull && !g.OneIn(8)) c = DigiContactData{};
    }
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) {
        auto& r = cp->RadioIdList[i];
        r.Name = g.Name(16, i == 1);
        r.Code = g.OneIn(8) ? 99999999 : g.Int(0, 16776415);
        r.CC = g.Int(0, 255);
        if (!seed.listsFull && i > 0 && g.OneIn(3)) r = SelfCodeData{};
    }
    for (std::size_t i = 0; i < kGroupCallCapacity; ++i) {
        cp->GroupCallList[i].G_Name = g.Name(35, i == 0);
        if (!seed.listsFull && !g.OneIn(8)) cp->GroupCallList[i] = GCall{};
    }
    for (std::size_t i = 0; i < kRoamingChannelCapacity; ++i) {
        auto& r = cp->RoamingChannelList[i];
        r.WCName = g.Name(16);
        r.RX_Freq = Frequency(g);
        r.TX_Freq = Frequency(g);
        r.CC = static_cast<uint8_t>(g.Int(0, 15));
        r.Slot = static_cast<uint8_t>(g.Int(0, 1));
        if (!seed.listsFull && !g.OneIn(4)) r = Wander_Channel{};
    }
    for (std::size_t i = 0; i < kRoamingZoneCapacity; ++i) {
        auto& z = cp->RoamingZoneList[i];
        z.Name = g.Name(16);
        // A zone names only its own roaming channel: gone with it.
        if (cp->RoamingChannelList[i].Valid == 0) z = RomaZone{};
    }
    RandomizeSettings(g, *cp, seed.listsFull);
    return cp;
}

// The codeplug the user holds when the read comes: fresh lists, but settings of its own in every
// field the radio does not carry, so that the readers have to keep them (or reset them) and not
// take them from the codeplug written. Its preset messages are those written, which the one-touch
// operations name.
std::unique_ptr<Codeplug> CodeplugBeforeTheRead(const Seed& seed, const Codeplug& written) {
    Generator g(seed.seed + 1);
    auto cp = std::make_unique<Codeplug>();
    RandomizeSettings(g, *cp, false);
    cp->PrefabSmsList = written.PrefabSmsList;
    // The content number of an operation of another kind is in the image but not read: one the
    // user held before that differs would come back, and the radio's image would differ.
    for (std::size_t k = 0; k < 6; ++k) {
        const OneKey& op = written.RadioSet.OneKey.OneKeyList[k];
        if (op.CallKind != 4 && op.CallKind != 6) cp->RadioSet.OneKey.OneKeyList[k].Content_ID = op.Content_ID;
    }
    cp->RadioSet.Alert.SMS_Str = "SMS";
    cp->RadioSet.Alert.D_Stun_Str = "Stun";
    cp->RadioSet.Alert.D_Kill_Str = "Kill";
    cp->RadioSet.Alert.D_Awake_Str = "Awake";
    cp->RadioSet.Alert.DigiContact.CallSign = "BG7ABC";
    cp->RadioSet.Alert.DigiContact.ID = 9;
    return cp;
}

// A value as text, field by field and element by element, so that two values compare by what
// they hold and not by the padding between their fields.
template <class T>
std::string Show(const T& value) {
    if constexpr (requires { value.text(); }) {
        return "\"" + value.text() + "\"";
    } else if constexpr (requires { T::ForEachField(value, [](std::string_view, const auto&) {}); }) {
        std::string text = "{";
        T::ForEachField(value, [&text](std::string_view name, const auto& field) {
            text += std::string(name) + "=" + Show(field) + " ";
        });
        return text + "}";
    } else if constexpr (requires {
                             value.begin();
                             requires std::is_class_v<typename T::value_type>;
                         }) {
        std::string text = "[";
        for (const auto& element : value) text += Show(element) + ",";
        return text + "]";
    } else {
        return ::testing::PrintToString(value);
    }
}

// The fields of two records that differ, by name, but for those the radio's record does not hold.
template <class Record>
std::string FieldDifferences(const Record& want, const Record& got, std::vector<std::string_view> notCarried = {}) {
    std::vector<std::pair<std::string, std::string>> a, b;
    Record::ForEachField(want, [&a](std::string_view name, const auto& value) { a.emplace_back(name, Show(value)); });
    Record::ForEachField(got, [&b](std::string_view name, const auto& value) { b.emplace_back(name, Show(value)); });
    std::string text;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i] || std::find(notCarried.begin(), notCarried.end(), a[i].first) != notCarried.end()) continue;
        text += " " + a[i].first + ": " + a[i].second + " came back as " + b[i].second + ";";
    }
    return text;
}

// Each record of two lists that differs, by position and field.
template <class List>
std::string ListDifferences(std::string_view list, const List& want, const List& got) {
    std::string text;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const std::string fields = FieldDifferences(want[i], got[i]);
        if (!fields.empty()) text += " " + std::string(list) + " " + std::to_string(i) + ":" + fields;
    }
    return text;
}

class TransferRoundTripPropertyTest : public RoundTripFixture, public ::testing::WithParamInterface<Seed> {};

TEST_P(TransferRoundTripPropertyTest, ARandomizedCodeplugComesBackUnchanged) {
    const Seed& seed = GetParam();
    radio_.PresetEmptyRadio();
    radio_.ClearLog();
    TypedPassWord.clear();
    const auto original = RandomCodeplug(seed);
    // What the radio holds of the contacts: the present ones moved to the front.
    auto expected = std::make_unique<Codeplug>(*original);
    CompactContacts(*expected);

    const auto before = CodeplugBeforeTheRead(seed, *original);
    SettingsAsRead(*before, *expected);

    RoundTrip(*original, before.get());
    if (HasFatalFailure()) return;

    const Codeplug& back = CurrentCodeplug;
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        SCOPED_TRACE("channel " + std::to_string(i));
        const auto& want = expected->ChannelList[i];
        const auto& got = back.ChannelList[i];
        ASSERT_EQ(got.Valid, want.Valid);
        if (want.Valid == 0) continue;
        // The pending links only live while contacts are renumbered; the rest has no place in the
        // radio's record.
        EXPECT_EQ(
            FieldDifferences(want, got, {"Call_ID_Index", "GroupID_Index", "BS_Mode", "Reserved_EMG_Code", "Spare"}),
            "");
    }
    for (std::size_t i = 0; i < kZoneCapacity; ++i) {
        EXPECT_EQ(back.ZoneList[i].ZoneName.text(), expected->ZoneList[i].ZoneName.text()) << i;
        const auto& members = expected->ZoneList[i].Members;
        ASSERT_EQ(back.ZoneList[i].Members.CH_Count, members.CH_Count) << i;
        for (int k = 0; k < members.CH_Count; ++k) {
            EXPECT_EQ(back.ZoneList[i].Members.Chs[static_cast<std::size_t>(k)],
                      members.Chs[static_cast<std::size_t>(k)]);
        }
    }
    for (std::size_t i = 0; i < kScanListCapacity; ++i) {
        EXPECT_EQ(back.ScanLists[i].name.text(), expected->ScanLists[i].name.text()) << i;
    }
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        SCOPED_TRACE("contact " + std::to_string(i));
        const auto& want = expected->ContactList[i];
        const auto& got = back.ContactList[i];
        ASSERT_EQ(got.Valid, want.Valid);
        if (want.Valid == 0) continue;
        // The record number and the reserved fields have no place in the radio's record.
        EXPECT_EQ(FieldDifferences(want, got,
                                   {"ID", "Reserved_Name", "Reserved_City", "Reserved_CallSign", "Reserved_Prov",
                                    "Reserved_Country", "Reserved_Remarks", "Spare"}),
                  "");
    }
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) {
        EXPECT_EQ(back.RadioIdList[i].Valid, expected->RadioIdList[i].Valid) << i;
        if (expected->RadioIdList[i].Valid == 0) continue;
        EXPECT_EQ(FieldDifferences(expected->RadioIdList[i], back.RadioIdList[i], {"ID", "Reserved_Name", "Spare"}), "")
            << "radio ID " << i;
    }
    for (std::size_t i = 0; i < kGroupCallCapacity; ++i) {
        // Member slots past the count have no place in the radio's record.
        GCall got = back.GroupCallList[i];
        const GCall& want = expected->GroupCallList[i];
        for (std::size_t k = static_cast<std::size_t>(std::max<int>(got.G_Count, 0)); k < got.G_List.size(); ++k) {
            got.G_List[k] = want.G_List[k];
        }
        EXPECT_EQ(FieldDifferences(want, got, {"ID"}), "") << "group call " << i;
    }
    for (std::size_t i = 0; i < kRoamingChannelCapacity; ++i) {
        EXPECT_EQ(FieldDifferences(expected->RoamingChannelList[i], back.RoamingChannelList[i]), "")
            << "roaming channel " << i;
    }
    for (std::size_t i = 0; i < kRoamingZoneCapacity; ++i) {
        EXPECT_EQ(back.RoamingZoneList[i].Valid, expected->RoamingZoneList[i].Valid) << i;
        EXPECT_EQ(back.RoamingZoneList[i].Name.text(), expected->RoamingZoneList[i].Name.text()) << i;
        const int members = expected->RoamingZoneList[i].RomaCH_Count;
        ASSERT_EQ(back.RoamingZoneList[i].RomaCH_Count, members) << i;
        for (std::size_t k = 0; k < static_cast<std::size_t>(members); ++k) {
            EXPECT_EQ(back.RoamingZoneList[i].RomaCH_Index[k], expected->RoamingZoneList[i].RomaCH_Index[k]);
        }
    }

    // The settings kept once: the carried fields as written, the others as the codeplug read into
    // held them or as the readers reset them.
    EXPECT_EQ(ListDifferences("geofence", expected->GpsZoneList, back.GpsZoneList), "");
    EXPECT_EQ(ListDifferences("AES key", expected->AesKeyList, back.AesKeyList), "");
    EXPECT_EQ(ListDifferences("encryption code", expected->EncryptCodeList, back.EncryptCodeList), "");
    EXPECT_EQ(ListDifferences("2-Tone decode", expected->Tone2DecodeList, back.Tone2DecodeList), "");
    const RadioSetData& want = expected->RadioSet;
    const RadioSetData& got = back.RadioSet;
    EXPECT_EQ(ListDifferences("5-Tone code", want.Tone5.Codes.items, got.Tone5.Codes.items), "");
    EXPECT_EQ(ListDifferences("5-Tone information code", want.Tone5.InfoCode.items, got.Tone5.InfoCode.items), "");
    EXPECT_EQ(FieldDifferences(want.Tone5, got.Tone5, {"Codes", "InfoCode"}), "");
    EXPECT_EQ(ListDifferences("2-Tone encode", want.Tone2.EncodeList.items, got.Tone2.EncodeList.items), "");
    EXPECT_EQ(FieldDifferences(want.Tone2, got.Tone2, {"EncodeList"}), "");
    EXPECT_EQ(FieldDifferences(want.DTMF, got.DTMF), "");
    EXPECT_EQ(FieldDifferences(want.Alert, got.Alert), "");
    EXPECT_EQ(FieldDifferences(want.OneKey, got.OneKey), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TransferRoundTripPropertyTest, ::testing::ValuesIn(kSeeds),
                         [](const ::testing::TestParamInfo<Seed>& seedInfo) {
                             const Seed& seed = seedInfo.param;
                             return std::string(seed.contactsFull ? "FullContacts"
                                                : seed.listsFull  ? "FullLists"
                                                                  : "Sparse") +
                                    std::to_string(seed.seed);
                         });

}  // namespace
