// Every list file the export writes for the fixture codeplug reads back into the staging copy: each
// staged record, put in the fixture's place with the references the file gives by name restored,
// writes the same line again, and the names the file gave stand in the reference tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "csv_fields.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_lines.h"
#include "list_io/reading/list_import.h"
#include "list_io_fixture.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

// A value the import reads differently from what the fixture held, and what it then writes.
struct Normalised {
    K kind;
    int32_t number;
    std::size_t column;
    const char* reexported;
};

constexpr Normalised kNormalised[] = {
    {K::FiveToneCode, 100, 3, "30"},  // a period of 0 ms is raised to 30
    {K::TwoToneCode, 1, 2, "0.0"},    // a second tone below 1 Hz is none
};

// Records that a list without members does not make present: the merge counts members it can resolve.
struct Dropped {
    K kind;
    int32_t number;
};

constexpr Dropped kDropped[] = {
    {K::GroupCall, 2},     // "Nobody": no member contacts
    {K::FiveToneCode, 4},  // no code digits
    {K::RoamingZone, 2},   // "Negative": no member channels
};

// Puts the staged record of `number` into `check`, keeping the references the file gives by name.
void PlaceStaged(Codeplug& check, const StagedLists& staged, K kind, int32_t number) {
    const auto i = static_cast<std::size_t>(number - 1);
    const Codeplug& s = staged.cp;
    switch (kind) {
        case K::Channel: {
            ChannelData channel = s.ChannelList[i];
            const ChannelData& original = check.ChannelList[i];
            channel.Call_ID = original.Call_ID;
            channel.Own_ID = original.Own_ID;
            channel.GroupID = original.GroupID;
            channel.ScanListSlot = original.ScanListSlot;
            check.ChannelList[i] = channel;
            break;
        }
        case K::RadioId:
            check.RadioIdList[i] = s.RadioIdList[i];
            break;
        case K::Zone: {
            ZoneData zone = s.ZoneList[i];
            zone.Members = check.ZoneList[i].Members;
            check.ZoneList[i] = zone;
            break;
        }
        case K::ScanList: {
            Scan scan = s.ScanLists[i];
            scan.Members = check.ScanLists[i].Members;
            scan.Timing.Scn_PriorityCH1 = check.ScanLists[i].Timing.Scn_PriorityCH1;
            scan.Timing.Scn_PriorityCH2 = check.ScanLists[i].Timing.Scn_PriorityCH2;
            check.ScanLists[i] = scan;
            break;
        }
        case K::Contact:
            check.ContactList[i] = s.ContactList[i];
            break;
        case K::GroupCall: {
            GCall group = s.GroupCallList[i];
            group.G_Count = check.GroupCallList[i].G_Count;
            group.G_List = check.GroupCallList[i].G_List;
            check.GroupCallList[i] = group;
            break;
        }
        case K::FiveToneCode:
            check.RadioSet.Tone5.Codes[number] = s.RadioSet.Tone5.Codes[number];
            break;
        case K::TwoToneCode:
            check.RadioSet.Tone2.EncodeList[number] = s.RadioSet.Tone2.EncodeList[number];
            break;
        case K::DtmfCode:
            check.RadioSet.DTMF.DTMFCodes[i] = s.RadioSet.DTMF.DTMFCodes[i];
            break;
        case K::QuickCall:
            check.RadioSet.OneKey.QuickCalls[i] = s.RadioSet.OneKey.QuickCalls[i];
            break;
        case K::StatusMessage:
            check.RadioSet.OneKey.StatusList[i] = s.RadioSet.OneKey.StatusList[i];
            break;
        case K::OneTouch: {
            OneKey entry = s.RadioSet.OneKey.OneKeyList[i];
            entry.CallList = check.RadioSet.OneKey.OneKeyList[i].CallList;
            check.RadioSet.OneKey.OneKeyList[i] = entry;
            break;
        }
        case K::RoamingZone: {
            RomaZone zone = s.RoamingZoneList[i];
            zone.RomaCH_Count = check.RoamingZoneList[i].RomaCH_Count;
            zone.RomaCH_Index = check.RoamingZoneList[i].RomaCH_Index;
            check.RoamingZoneList[i] = zone;
            break;
        }
        case K::Aprs:
            check.AprsInfo = s.AprsInfo;
            break;
        case K::GpsZone:
            check.GpsZoneList[i] = s.GpsZoneList[i];
            break;
        default:
            break;
    }
}

template <std::size_t N>
std::vector<std::string> Named(const std::array<std::string, N>& names, std::size_t count) {
    return std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count));
}

// The reference tables hold what the file named.
void ExpectReferences(const StagedLists& staged, K kind, int32_t number, const std::vector<std::string>& header,
                      const std::vector<std::string>& fields) {
    const auto i = static_cast<std::size_t>(number - 1);
    const auto cell = [&](const std::string& heading) {
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (header[c] == heading) return fields[c];
        }
        ADD_FAILURE() << "no column " << heading;
        return std::string();
    };
    switch (kind) {
        case K::Channel:
            EXPECT_EQ(staged.StagedChContactName[i], cell(T(20025)));
            EXPECT_EQ(staged.StagedChRadioIdName[i], cell(T(20026)));
            EXPECT_EQ(staged.StagedChGroupName[i], cell(T(20037)));
            if (AllowSameName > 0) {
                EXPECT_EQ(std::to_string(staged.StagedChContactNo[i]), cell(T(20025) + " " + T(20510)));
            } else {
                EXPECT_EQ(staged.StagedChContactNo[i], -1);
            }
            break;
        case K::Zone: {
            const auto names = SplitMembers(cell(T(20202)));
            EXPECT_EQ(staged.cp.ZoneList[i].Members.CH_Count, static_cast<int16_t>(names.size()));
            EXPECT_EQ(Named(staged.StagedZoneRefs[i].memberNames, names.size()), names);
            break;
        }
        case K::ScanList: {
            const auto& refs = staged.StagedScanRefs[i];
            const auto names = SplitMembers(cell(T(20303)));
            EXPECT_EQ(Named(refs.memberNames, names.size()), names);
            EXPECT_EQ(refs.singleNames[0], cell(T(2404)));
            EXPECT_EQ(refs.singleNames[1], cell(T(2405)));
            if (AllowSameName > 0) {
                const auto rx = SplitMembers(cell(T(20303) + " " + T(99014)));
                for (std::size_t k = 0; k < rx.size(); ++k) EXPECT_EQ(refs.memberRx[k], std::stod(rx[k]));
                EXPECT_EQ(refs.singleTx[0], std::stod(cell(T(2404) + " " + T(99015))));
            }
            break;
        }
        case K::GroupCall: {
            const auto names = SplitMembers(cell(T(11503)));
            EXPECT_EQ(Named(staged.StagedGroupMembers[i].names, names.size()), names);
            if (AllowSameName > 0) {
                const auto numbers = SplitMembers(cell(T(11503) + " " + T(20510)));
                for (std::size_t k = 0; k < numbers.size(); ++k) {
                    EXPECT_EQ(std::to_string(staged.StagedGroupMembers[i].numbers[k]), numbers[k]);
                }
            } else {
                EXPECT_EQ(staged.cp.GroupCallList[i].G_Count, static_cast<int16_t>(names.size()));
            }
            break;
        }
        case K::OneTouch:
            EXPECT_EQ(staged.StagedOneKeyTargetName[i], cell(T(30334)));
            break;
        case K::RoamingZone: {
            const auto names = SplitMembers(cell(T(10602)));
            EXPECT_EQ(Named(staged.StagedRoamZoneMembers[i], names.size()), names);
            break;
        }
        default:
            break;
    }
}

struct RoundTripKind {
    K kind;
    bool numbered;  // the first column is the record number
};

constexpr RoundTripKind kKinds[] = {
    {K::Channel, true},     {K::RadioId, true},   {K::Zone, true},          {K::ScanList, true},
    {K::Contact, true},     {K::GroupCall, true}, {K::FiveToneCode, true},  {K::TwoToneCode, true},
    {K::DtmfCode, true},    {K::QuickCall, true}, {K::StatusMessage, true}, {K::OneTouch, true},
    {K::RoamingZone, true}, {K::Aprs, false},     {K::GpsZone, false},
};

class ListImportRoundTrip : public ListIoTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(ListImportRoundTrip, EveryExportedFieldReadsBack) {
    AllowSameName = GetParam();
    if (AllowSameName > 0) {
        for (std::size_t b = 0; b <= OptionBlockData::kRemarksColumn; ++b) OptionBlock.Bytes[b] = 1;
        OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    }
    FillListFixture(cp);
    TempDir out;
    std::vector<bool> normalisedSeen(std::size(kNormalised), false);
    std::vector<bool> droppedSeen(std::size(kDropped), false);

    for (const auto& entry : kKinds) {
        SCOPED_TRACE(static_cast<int>(entry.kind));
        const auto file = out.file("list.csv");
        ASSERT_EQ(ExportListFile(cp, entry.kind, file).status, ListFileStatus::Written);
        const std::string bytes = out.read("list.csv");

        // Read against an empty codeplug, every cell goes through its field setter: a record present
        // before would keep the values of the cells that read as the export wrote them.
        auto staged = std::make_unique<StagedLists>();
        const auto blank = std::make_unique<Codeplug>();
        ListImportSession session(*staged, *blank);
        const ListImportResult result = ImportListFromFile(session, entry.kind, file);
        ASSERT_EQ(result.status, ListImportStatus::Read) << result.message;
        EXPECT_TRUE(staged->ListImported[static_cast<std::size_t>(entry.kind)]);

        auto check = std::make_unique<Codeplug>(cp);
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(bytes.substr(start, end - start));
        }
        ASSERT_FALSE(lines.empty());
        const auto header = CsvFields(GetListHeaderLine(entry.kind));
        EXPECT_EQ(result.records, static_cast<int32_t>(lines.size() - 1));
        int32_t numberByLine = 0;
        for (std::size_t l = 1; l < lines.size(); ++l) {
            ++numberByLine;
            const int32_t number = entry.numbered ? std::stoi(CsvFields(lines[l])[0]) : numberByLine;
            SCOPED_TRACE(number);
            const auto exported = CsvFields(GetListRowLine(cp, entry.kind, number));
            PlaceStaged(*check, *staged, entry.kind, number);
            ExpectReferences(*staged, entry.kind, number, header, exported);
            bool dropped = false;
            for (std::size_t d = 0; d < std::size(kDropped); ++d) {
                if (kDropped[d].kind != entry.kind || kDropped[d].number != number) continue;
                dropped = droppedSeen[d] = true;
            }
            if (dropped) {
                EXPECT_EQ(GetListRowLine(*check, entry.kind, number), "");
                continue;
            }
            const auto reread = CsvFields(GetListRowLine(*check, entry.kind, number));
            ASSERT_EQ(reread.size(), exported.size());
            for (std::size_t c = 0; c < exported.size(); ++c) {
                if (reread[c] == exported[c]) continue;
                bool expected = false;
                for (std::size_t n = 0; n < std::size(kNormalised); ++n) {
                    const Normalised& known = kNormalised[n];
                    if (known.kind != entry.kind || known.number != number || known.column != c) continue;
                    EXPECT_EQ(reread[c], known.reexported);
                    normalisedSeen[n] = true;
                    expected = true;
                }
                EXPECT_TRUE(expected) << "column " << c << ": wrote \"" << exported[c] << "\", read back \""
                                      << reread[c] << "\"";
            }
        }
    }
    for (std::size_t d = 0; d < std::size(kDropped); ++d) EXPECT_TRUE(droppedSeen[d]) << d;
    for (std::size_t n = 0; n < std::size(kNormalised); ++n) EXPECT_TRUE(normalisedSeen[n]) << n;
}

INSTANTIATE_TEST_SUITE_P(BothSameNameValues, ListImportRoundTrip, ::testing::Values(int16_t{0}, int16_t{1}),
                         [](const auto& param) { return param.param > 0 ? "SameNameAllowed" : "SameNameRefused"; });

}  // namespace
