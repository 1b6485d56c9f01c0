// The memory image: lazy pages and clearing, the category switches, the build and parse sequences
// with their converter slots, the band a read adopts, contact compaction and re-linking, the bounded
// contact index, and the packing helpers.

#include "link/memory_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/list_clipboard.h"
#include "core/program_state.h"
#include "link/image_converters.h"
#include "link/image_test_support.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "support/scripted_ui_host.h"

namespace {

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

constexpr int64_t kMiB = 1024 * 1024;

class MemoryImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ResetPassState();
        ResetMemoryImage();
        ResetLinkState();
        calls.clear();
    }
    void TearDown() override {
        ResetPassState();
        ResetMemoryImage();
        ResetLinkState();
        ResetProgramState();
        calls.clear();
    }

    ScriptedUiHost ui_;

  public:
    // What the stand-in converters ran, in order.
    static std::vector<std::string> calls;
};

std::vector<std::string> MemoryImageTest::calls;

TEST_F(MemoryImageTest, ImageCostsMemoryOnlyWhereWrittenAndClearingHandsThePagesBack) {
    const int64_t start = ResidentBytes();
    ClearCommData();
    EXPECT_LT(ResidentBytes() - start, 8 * kMiB) << "clearing must not touch the whole image";

    for (uint32_t offset = 0; offset < 32 * kMiB; offset += 4096) CommData()[0x800000 + offset] = 0x5A;
    const int64_t filled = ResidentBytes();
    EXPECT_GE(filled - start, 30 * kMiB);
    EXPECT_LT(filled - start, 100 * kMiB);

    ClearCommData();
    const int64_t cleared = ResidentBytes();
    EXPECT_LT(cleared, filled - 24 * kMiB);
    for (uint32_t offset = 0; offset < 32 * kMiB; offset += 1024 * 1024) EXPECT_EQ(CommData()[0x800000 + offset], 0);
}

TEST_F(MemoryImageTest, BlockPlansTouchOnlyThePagesTheyMark) {
    const int64_t start = ResidentBytes();
    for (int16_t kind : {kPlanReadCodeplug, kPlanWriteCodeplug, kPlanReadRadioInfo}) {
        InitPassMap(kind);
        CommPass = 3;
        int count = 0;
        for (int32_t a = GetNextBlockAddr(0); a >= 0; a = GetNextBlockAddr(a + 16)) ++count;
        EXPECT_EQ(count, kind == kPlanReadCodeplug ? 80 : 1);
        EXPECT_EQ(PassMap().Count(0), int64_t{kBlockMapSize} - count);
    }
    EXPECT_LT(ResidentBytes() - start, 2 * kMiB);
}

TEST_F(MemoryImageTest, ClearInProductionExportAlsoClearsItsMapAndCounter) {
    int counterResets = 0;
    SetEpmClearHook([&counterResets] { ++counterResets; });
    Poke(0x2500000, {1, 2, 3});
    MarkPassBlocks = false;
    MarkUsedBlocks(0x2500000, 3);
    ASSERT_EQ(EpmBlockMap().Count(1), 1);

    ClearCommData();  // not in the production export: its map stays
    EXPECT_EQ(ImageAt(0x2500000, 3), Bytes({0, 0, 0}));
    EXPECT_EQ(EpmBlockMap().Count(1), 1);
    EXPECT_EQ(counterResets, 0);

    EpmMode = true;
    ClearCommData();
    EXPECT_EQ(EpmBlockMap().Count(1), 0);
    EXPECT_EQ(counterResets, 1);
}

TEST_F(MemoryImageTest, PackCategoryFollowsTheThreeSwitches) {
    struct Case {
        bool markPassBlocks;
        bool epmMode;
        int16_t flag;
        bool on;
    };
    const Case cases[] = {
        {true, false, 0, true},   {true, false, 1, true},   {true, true, 0, true},   {true, true, 1, true},
        {false, false, 1, false}, {false, false, 0, false}, {false, true, 0, false}, {false, true, -1, false},
        {false, true, 1, true},   {false, true, 2, true},
    };
    for (const Case& c : cases) {
        MarkPassBlocks = c.markPassBlocks;
        EpmMode = c.epmMode;
        EXPECT_EQ(IsPackCategoryOn(c.flag), c.on) << c.markPassBlocks << c.epmMode << c.flag;
    }
}

void Record(const char* name) { MemoryImageTest::calls.emplace_back(name); }

template <int N>
void Builder(const Codeplug&) {
    Record(("B" + std::to_string(N)).c_str());
}

template <int N>
bool Reader(Codeplug&) {
    Record(("R" + std::to_string(N)).c_str());
    return true;
}

void InstallRecordingConverters() {
    SetImageBuilder(ImageBuilder::Channel, Builder<0>);
    SetImageBuilder(ImageBuilder::Person, Builder<1>);
    SetImageBuilder(ImageBuilder::Zone, Builder<2>);
    SetImageBuilder(ImageBuilder::Option, Builder<3>);
    SetImageBuilder(ImageBuilder::Tone5, Builder<4>);
    SetImageBuilder(ImageBuilder::Tone2, Builder<5>);
    SetImageBuilder(ImageBuilder::Dtmf, Builder<6>);
    SetImageBuilder(ImageBuilder::Scan, Builder<7>);
    SetImageBuilder(ImageBuilder::Alarm, Builder<8>);
    SetImageBuilder(ImageBuilder::OneKey, Builder<9>);
    SetImageBuilder(ImageBuilder::GCall, Builder<10>);
    SetImageBuilder(ImageBuilder::EmgCode, Builder<11>);
    SetImageBuilder(ImageBuilder::AesKey, Builder<12>);
    SetImageBuilder(ImageBuilder::Roam, Builder<13>);
    SetImageBuilder(ImageBuilder::GpsZone, Builder<14>);
    SetImageBuilder(ImageBuilder::Contact, Builder<15>);
    SetImageReader(ImageReader::Channel, Reader<0>);
    SetImageReader(ImageReader::Person, Reader<1>);
    SetImageReader(ImageReader::Zone, Reader<2>);
    SetImageReader(ImageReader::OneKey, Reader<3>);
    SetImageReader(ImageReader::GCall, Reader<4>);
    SetImageReader(ImageReader::Contact, Reader<5>);
    SetImageReader(ImageReader::Option, Reader<6>);
    SetImageReader(ImageReader::Tone5, Reader<7>);
    SetImageReader(ImageReader::Tone2, Reader<8>);
    SetImageReader(ImageReader::Dtmf, Reader<9>);
    SetImageReader(ImageReader::Scan, Reader<10>);
    SetImageReader(ImageReader::Alarm, Reader<11>);
    SetImageReader(ImageReader::EmgCode, Reader<12>);
    SetImageReader(ImageReader::AesKey, Reader<13>);
    SetImageReader(ImageReader::Roam, Reader<14>);
    SetImageReader(ImageReader::GpsZone, Reader<15>);
}

std::vector<std::string> Names(const char* prefix, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(prefix + std::to_string(n));
    return names;
}

TEST_F(MemoryImageTest, EmptySlotsDoNothingAndEmptySequencesSucceed) {
    ClearImageConverters();
    for (std::size_t i = 0; i < kImageBuilderCount; ++i)
        EXPECT_EQ(GetImageBuilder(static_cast<ImageBuilder>(i)), nullptr);
    for (std::size_t i = 0; i < kImageReaderCount; ++i) EXPECT_EQ(GetImageReader(static_cast<ImageReader>(i)), nullptr);
    Codeplug cp;
    SetCommDataAll(cp);
    EXPECT_TRUE(ImageReady);
    Codeplug staging;
    EXPECT_TRUE(GetAllFromCommData(staging));
}

TEST_F(MemoryImageTest, BuildRunsEveryBuilderInOrderWithTheContactBuilderLast) {
    InstallRecordingConverters();
    Codeplug cp;
    ImageReady = false;
    SetCommDataAll(cp);
    EXPECT_TRUE(ImageReady);
    EXPECT_EQ(calls, Names("B", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    // Without the codeplug as a transfer object only the contact builder runs, and nothing is compacted.
    calls.clear();
    CommObjects = {0, 0};
    cp.ContactList[5].Valid = 1;
    SetCommDataAll(cp);
    EXPECT_EQ(calls, Names("B", {15}));
    EXPECT_EQ(cp.ContactList[5].Valid, 1);
    EXPECT_EQ(cp.ContactList[0].Valid, 0);
}

TEST_F(MemoryImageTest, BuildCompactsTheContactsBeforeTheBuilders) {
    SetImageBuilder(ImageBuilder::Channel,
                    [](const Codeplug& cp) { Record(cp.ContactList[0].Valid > 0 ? "compacted" : "not compacted"); });
    Codeplug cp;
    cp.ContactList[4].Valid = 1;
    SetCommDataAll(cp);
    EXPECT_EQ(calls, std::vector<std::string>({"compacted"}));
}

TEST_F(MemoryImageTest, FailedBuilderFailsTheBuildAndTheBuildersAfterItStillRun) {
    InstallRecordingConverters();
    SetImageBuilder(ImageBuilder::Option, [](const Codeplug&) {
        Record("trapped");
        ImageReady = false;
    });
    SetImageBuilder(ImageBuilder::GCall, [](const Codeplug&) {
        Record("throws");
        throw std::runtime_error("a group-call field does not fit");
    });
    Codeplug cp;
    SetCommDataAll(cp);
    EXPECT_FALSE(ImageReady);
    EXPECT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls[3], "trapped");
    EXPECT_EQ(calls[10], "throws");
    EXPECT_EQ(calls.back(), "B15");

    // Only the throwing builder fails a build.
    SetImageBuilder(ImageBuilder::Option, Builder<3>);
    SetCommDataAll(cp);
    EXPECT_FALSE(ImageReady);
    SetImageBuilder(ImageBuilder::GCall, Builder<10>);
    SetCommDataAll(cp);
    EXPECT_TRUE(ImageReady);
}

TEST_F(MemoryImageTest, ParseRunsEveryReaderInOrderWithTheListCleanUpBeforeTheGeofence) {
    InstallRecordingConverters();
    SetImageReader(ImageReader::Roam, [](Codeplug& staging) {
        Record("R14");
        staging.ZoneList[2].Valid = 1;
        staging.ZoneList[2].Members.CH_Count = 40;  // as a reader might leave a count from the radio
        return true;
    });
    SetImageReader(ImageReader::GpsZone, [](Codeplug& staging) {
        Record(staging.ZoneList[2].Members.CH_Count <= 16 ? "R15 after clean-up" : "R15 before clean-up");
        return true;
    });
    Codeplug staging;
    EXPECT_TRUE(GetAllFromCommData(staging));
    auto expected = Names("R", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    expected.emplace_back("R15 after clean-up");
    EXPECT_EQ(calls, expected);

    calls.clear();
    CommObjects = {0, 0};
    EXPECT_TRUE(GetAllFromCommData(staging));
    EXPECT_EQ(calls, Names("R", {5}));
}

TEST_F(MemoryImageTest, FailedReaderFailsTheParseAndStopsIt) {
    struct Case {
        ImageReader slot;
        bool throws;
        std::size_t ran;
    };
    const Case cases[] = {
        {ImageReader::Channel, false, 1},
        {ImageReader::Contact, true, 6},
        {ImageReader::AesKey, false, 14},
        {ImageReader::GpsZone, true, 16},
    };
    for (const Case& c : cases) {
        RestoreImageConverters();
        InstallRecordingConverters();
        calls.clear();
        if (c.throws) {
            SetImageReader(c.slot, [](Codeplug&) -> bool {
                Record("fails");
                throw std::runtime_error("a BCD nibble above 9");
            });
        } else {
            SetImageReader(c.slot, [](Codeplug&) {
                Record("fails");
                return false;
            });
        }
        Codeplug staging;
        EXPECT_FALSE(GetAllFromCommData(staging));
        EXPECT_EQ(calls.size(), c.ran);
        EXPECT_EQ(calls.back(), "fails");
    }
}

TEST_F(MemoryImageTest, ReadAdoptsTheRadiosBand) {
    BandCode = 0;
    BandText = GetBandText(0);
    ASSERT_TRUE(SetBandLimits());
    RadioBandCode = 32;
    RadioBandText = GetBandText(32);
    EXPECT_TRUE(ApplyRadioBand());
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(BandText, "VHF{136 - 174 MHz}");
    EXPECT_DOUBLE_EQ(RxLowLimit[0], 136.0);
    EXPECT_DOUBLE_EQ(TxHighLimit[1], 174.0);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(MemoryImageTest, UnknownRadioBandChangesNothingAndFailsTheRead) {
    BandCode = 0;
    BandText = GetBandText(0);
    ASSERT_TRUE(SetBandLimits());
    RadioBandCode = 200;
    RadioBandText = GetBandText(200);
    EXPECT_FALSE(ApplyRadioBand());
    EXPECT_EQ(BandCode, 0);
    EXPECT_EQ(BandText, GetBandText(0));
    EXPECT_DOUBLE_EQ(RxHighLimit[0], 480.0);
    EXPECT_TRUE(ui_.Showed(kBandErrorText));
}

Codeplug ContactsAt(std::initializer_list<int> positions) {
    Codeplug cp;
    for (int p : positions) {
        auto& contact = cp.ContactList[static_cast<std::size_t>(p)];
        contact.Valid = 1;
        contact.ID = p + 1;
        contact.Code = 1000 + p;
    }
    return cp;
}

TEST_F(MemoryImageTest, CompactionMovesPresentContactsToTheFrontAndTheReferencesFollow) {
    Codeplug cp = ContactsAt({3, 7});
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Call_ID = 7;
    cp.ChannelList[1].Valid = 1;
    cp.ChannelList[1].Call_ID = 3;
    cp.ChannelList[2].Valid = 0;  // not present: left alone
    cp.ChannelList[2].Call_ID = 7;
    cp.GroupCallList[0].Valid = 1;
    cp.GroupCallList[0].G_Count = 2;
    cp.GroupCallList[0].G_List[0] = 7;
    cp.GroupCallList[0].G_List[1] = 3;
    cp.GroupCallList[0].G_List[2] = 7;  // beyond the count: left alone
    auto& keys = cp.RadioSet.OneKey.OneKeyList;
    keys[0].CallAttr = 2;
    keys[0].CallList = 8;
    keys[1].CallAttr = 1;  // not a contact call
    keys[1].CallList = 8;
    keys[17].CallAttr = 2;
    keys[17].CallList = 4;

    CompactContacts(cp);

    EXPECT_EQ(cp.ContactList[0].Valid, 1);
    EXPECT_EQ(cp.ContactList[0].Code, 1003);
    EXPECT_EQ(cp.ContactList[0].ID, 1);
    EXPECT_EQ(cp.ContactList[1].Code, 1007);
    EXPECT_EQ(cp.ContactList[1].ID, 2);
    for (int p = 2; p < 1000; ++p) EXPECT_EQ(cp.ContactList[static_cast<std::size_t>(p)].Valid, 0) << p;
    EXPECT_EQ(cp.ChannelList[0].Call_ID, 1);
    EXPECT_EQ(cp.ChannelList[1].Call_ID, 0);
    EXPECT_EQ(cp.ChannelList[2].Call_ID, 7);
    EXPECT_EQ(cp.GroupCallList[0].G_List[0], 1);
    EXPECT_EQ(cp.GroupCallList[0].G_List[1], 0);
    EXPECT_EQ(cp.GroupCallList[0].G_List[2], 7);
    EXPECT_EQ(keys[0].CallList, 2);
    EXPECT_EQ(keys[1].CallList, 8);
    EXPECT_EQ(keys[17].CallList, 1);
}

// The grid clipboard keeps records of the working data: a paste after the write must name the
// contacts the copies named before it.
TEST_F(MemoryImageTest, CompactionMovesTheContactsThatCopiedRecordsName) {
    Codeplug cp = ContactsAt({3, 7});
    ListClipboard = ListClipboardData{};
    ListClipboard.Channel.Valid = 1;
    ListClipboard.Channel.Call_ID = 7;
    ListClipboard.GroupCall.Valid = 1;
    ListClipboard.GroupCall.G_Count = 2;
    ListClipboard.GroupCall.G_List = {};
    ListClipboard.GroupCall.G_List[0] = 7;
    ListClipboard.GroupCall.G_List[1] = 3;
    ListClipboard.GroupCall.G_List[2] = 7;  // beyond the count: left alone

    CompactContacts(cp);

    EXPECT_EQ(ListClipboard.Channel.Call_ID, 1);
    EXPECT_EQ(ListClipboard.GroupCall.G_List[0], 1);
    EXPECT_EQ(ListClipboard.GroupCall.G_List[1], 0);
    EXPECT_EQ(ListClipboard.GroupCall.G_List[2], 7);
    ListClipboard = ListClipboardData{};
}

TEST_F(MemoryImageTest, CompactionLeavesAListWithoutPresentContactsOrWithoutGapsAsItIs) {
    for (const Codeplug& before : {ContactsAt({}), ContactsAt({0, 1, 2}), ContactsAt({999})}) {
        Codeplug cp = before;
        cp.ContactList[999].Name = "kept";
        Codeplug expected = cp;
        CompactContacts(cp);
        if (before.ContactList[999].Valid > 0) {
            EXPECT_EQ(cp.ContactList[0].Name.text(), "kept");
            EXPECT_EQ(cp.ContactList[0].ID, 1);
            EXPECT_EQ(cp.ContactList[999].Valid, 0);
        } else {
            EXPECT_TRUE(cp == expected);
        }
    }
}

TEST_F(MemoryImageTest, RelinkKeepsToTheGroupListsRoom) {
    Codeplug cp;
    cp.GroupCallList[0].Valid = 1;
    cp.GroupCallList[0].G_Count = 500;  // from a damaged file
    cp.GroupCallList[0].G_List.fill(9);
    cp.GroupCallList[1].Valid = 1;
    cp.GroupCallList[1].G_Count = -3;
    cp.GroupCallList[1].G_List[0] = 9;
    RelinkContact(cp, 2, 9);
    for (int32_t member : cp.GroupCallList[0].G_List) EXPECT_EQ(member, 2);
    EXPECT_EQ(cp.GroupCallList[1].G_List[0], 9);
}

TEST_F(MemoryImageTest, ContactIndexEntriesNameOnlyRecordsOfTheList) {
    struct Case {
        int position;
        Bytes entry;
        std::optional<uint32_t> record;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0}, 0u},
        {9, {9, 0, 0, 0}, 9u},
        {999, {0xE7, 0x03, 0, 0}, 999u},
        {1, {0xE8, 0x03, 0, 0}, std::nullopt},        // 1000: beyond the list
        {2, {0xFF, 0xFF, 0xFF, 0x7F}, std::nullopt},  // far outside
        {3, {0xFF, 0xFF, 0xFF, 0xFF}, std::nullopt},  // erased
        {4, {5, 0, 0, 0x80}, std::nullopt},           // top bit set
        {-1, {}, std::nullopt},
        {1000, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        if (!c.entry.empty()) Poke(ContactIndexAddress(static_cast<uint32_t>(c.position)), c.entry);
        EXPECT_EQ(ContactRecordNumber(c.position), c.record) << c.position;
    }
    EXPECT_EQ(ContactRecordAddress(9), 0x2680384u);
}

TEST_F(MemoryImageTest, BitmapBitsCountFromTheLeastSignificantBit) {
    Poke(kChannelBitmap, {0x01, 0x80});
    EXPECT_TRUE(IsBitmapBitSet(kChannelBitmap, 0));
    EXPECT_FALSE(IsBitmapBitSet(kChannelBitmap, 1));
    EXPECT_FALSE(IsBitmapBitSet(kChannelBitmap, 8));
    EXPECT_TRUE(IsBitmapBitSet(kChannelBitmap, 15));
    EXPECT_FALSE(IsBitmapBitSet(kChannelBitmap, -1));
    EXPECT_FALSE(IsBitmapBitSet(kCommDataSize - 1, 8));
}

TEST_F(MemoryImageTest, HexTextPacksDigitPairs) {
    struct Case {
        std::string text;
        Bytes stored;
        int count;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"ABC", {0xAB, 0x0C}, 3, "ABC"},
        {"0123456789abcdef", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, 16, "0123456789ABCDEF"},
        {"0A0", {0x0A, 0x00}, 3, "0A0"},
        {"F", {0x0F}, 1, "F"},
        {"", {}, 0, ""},
    };
    const uint32_t at = kAesKeyArea + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearCommData();
        PutHexText(at, c.text);
        EXPECT_EQ(ImageAt(at, c.stored.size() + 1), [&] {
            Bytes b = c.stored;
            b.push_back(0);
            return b;
        }());
        EXPECT_EQ(GetHexText(at, c.count), c.read);
    }
    // An odd count reads the last byte without a leading zero, whatever it holds.
    Poke(at, {0x01, 0xAB});
    EXPECT_EQ(GetHexText(at, 3), "01AB");
    EXPECT_EQ(GetHexText(at, 2), "01");
    EXPECT_EQ(GetHexText(at, -1), "");
}

TEST_F(MemoryImageTest, HexTextStopsAfter32Pairs) {
    PutHexText(kAesKeyArea + 1, std::string(70, '1'));
    EXPECT_EQ(ImageAt(kAesKeyArea + 1, 33), [] {
        Bytes b(32, 0x11);
        b.push_back(0);
        return b;
    }());
    EXPECT_EQ(GetHexText(kAesKeyArea + 1, 64), std::string(64, '1'));
}

TEST_F(MemoryImageTest, HexTextRefusesWhatItCannotStore) {
    EXPECT_THROW(PutHexText(kAesKeyArea, "0G"), std::invalid_argument);
    EXPECT_THROW(PutHexText(kCommDataSize - 1, "0102"), std::out_of_range);
    EXPECT_THROW(GetHexText(kCommDataSize - 1, 4), std::out_of_range);
}

TEST_F(MemoryImageTest, DigitCodeStoresOneDigitABytePaddedWithFF) {
    struct Case {
        std::string text;
        int16_t length;
        Bytes stored;
        std::string read;
        int16_t readLength;
    };
    const Bytes ff(13, 0xFF);
    auto with = [](Bytes head, std::size_t total) {
        head.resize(total, 0xFF);
        return head;
    };
    const std::vector<Case> cases = {
        {"123", 3, with({1, 2, 3}, 16), "123", 3},
        {" 1E ", 2, with({1, 0x0E}, 16), "1E", 2},  // trimmed
        {"12345", 2, with({1, 2}, 16), "12", 2},    // only as many digits as the length
        {"", 0, with({}, 16), "", 0},
        {"0123456789ABCDEF", 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "0123456789ABCDEF", 16},
        {"abc", 3, with({10, 11, 12}, 16), "ABC", 3},
    };
    const uint32_t at = kDtmfSettings2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DTMFInfomation code;
        code.Code = c.text;
        code.Length = c.length;
        PutDigitCode(at, code);
        EXPECT_EQ(ImageAt(at, 16), c.stored);
        DTMFInfomation back;
        GetDigitCode(at, back);
        EXPECT_EQ(back.Code.text(), c.read);
        EXPECT_EQ(back.Length, c.readLength);
    }
}

TEST_F(MemoryImageTest, DigitCodeRefusesWhatItCannotStore) {
    DTMFInfomation code;
    code.Code = "1X";
    code.Length = 2;
    EXPECT_THROW(PutDigitCode(kDtmfSettings2, code), std::invalid_argument);
    code.Code = "12";
    code.Length = 3;
    EXPECT_THROW(PutDigitCode(kDtmfSettings2, code), std::invalid_argument);
    code.Length = 2;
    EXPECT_THROW(PutDigitCode(kCommDataSize - 8, code), std::out_of_range);
}

TEST_F(MemoryImageTest, DigitCodeReadStopsAtTheFirstByteAboveF) {
    Poke(kDtmfSettings2, {1, 2, 0x10, 3});
    DTMFInfomation code;
    GetDigitCode(kDtmfSettings2, code);
    EXPECT_EQ(code.Code.text(), "12");
    EXPECT_EQ(code.Length, 2);
}

}  // namespace
