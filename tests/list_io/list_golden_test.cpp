// The list file of every kind for the fixture codeplug, byte for byte against the files in data/.
// VR70M_REGENERATE_LIST_GOLDENS=1 writes the files anew from what the export gives; check them by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "list_io/export/list_export.h"
#include "list_io_fixture.h"
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;

struct GoldenKind {
    PortListKind kind;
    const char* file;
    bool followsOptions;  // AllowSameName or the option block change the file
};

constexpr GoldenKind kGoldenKinds[] = {
    {PortListKind::Channel, "channels.csv", true},
    {PortListKind::RadioId, "radio_ids.csv", false},
    {PortListKind::Zone, "zones.csv", true},
    {PortListKind::ScanList, "scan_lists.csv", true},
    {PortListKind::Contact, "contacts.csv", true},
    {PortListKind::GroupCall, "group_lists.csv", true},
    {PortListKind::FiveToneCode, "five_tone_codes.csv", false},
    {PortListKind::TwoToneCode, "two_tone_codes.csv", false},
    {PortListKind::DtmfCode, "dtmf_codes.csv", false},
    {PortListKind::QuickCall, "quick_calls.csv", false},
    {PortListKind::StatusMessage, "status_messages.csv", false},
    {PortListKind::OneTouch, "one_touch.csv", true},
    {PortListKind::RoamingChannel, "roaming_channels.csv", false},
    {PortListKind::RoamingZone, "roaming_zones.csv", false},
    {PortListKind::Aprs, "aprs.csv", false},
    {PortListKind::GpsZone, "geofence.csv", false},
};

fs::path GoldenDir() { return SourceDir() / "tests" / "list_io" / "data"; }

bool Regenerating() {
    const char* value = std::getenv("VR70M_REGENERATE_LIST_GOLDENS");
    return value != nullptr && std::string(value) == "1";
}

class ListGoldenTest : public ListIoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ListGoldenTest, EveryKindMatchesItsGoldenFile) {
    const bool withOptions = GetParam();
    if (withOptions) {
        AllowSameName = 1;
        for (std::size_t b = 0; b <= OptionBlockData::kRemarksColumn; ++b) OptionBlock.Bytes[b] = 1;
        OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    }
    FillListFixture(cp);
    TempDir out;

    for (const auto& golden : kGoldenKinds) {
        const fs::path written = out.file(golden.file);
        ASSERT_EQ(ExportListFile(cp, golden.kind, written).status, ListFileStatus::Written) << golden.file;
        const std::string bytes = out.read(golden.file);
        const fs::path folder = GoldenDir() / (withOptions && golden.followsOptions ? "same_name_options" : "plain");
        const fs::path file = folder / golden.file;
        if (Regenerating() && (!withOptions || golden.followsOptions)) {
            fs::create_directories(folder);
            fs::copy_file(written, file, fs::copy_options::overwrite_existing);
            continue;
        }
        ASSERT_TRUE(fs::exists(file)) << file << " is missing; run with VR70M_REGENERATE_LIST_GOLDENS=1";
        std::ifstream in(file, std::ios::binary);
        const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, expected) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndWithOptions, ListGoldenTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "SameNameAndOptions" : "Plain"; });

}  // namespace
