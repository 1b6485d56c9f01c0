// Block plans without a port: the schedulers send into the link with no port open, and each
// command is answered by handing the reply bytes to the collector, from a radio memory of the
// test's own. One real read of an empty radio through the serial code and the emulator checks the
// same plan on the wire.

#include "link/passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/epm_categories.h"
#include "core/program_state.h"
#include "link/image_converters.h"
#include "link/link_test_support.h"
#include "link/link_timing.h"
#include "link/memory_image.h"
#include "link/protocol.h"
#include "link/read_plan_oracle.h"
#include "link/session_hooks.h"
#include "support/radio_emulator.h"
#include "support/radio_emulator_frames.h"
#include "support/radio_emulator_memory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Addresses as the radio's documents give them, kept apart from the program's tables so that a
// wrong entry there shows here.
constexpr uint32_t kPassword = kPasswordBlockAt;
constexpr uint32_t kContactIndexAt = 0x2600000;

std::vector<uint32_t> Sorted(const std::set<uint32_t>& blocks) { return {blocks.begin(), blocks.end()}; }

// One command as the radio saw it.
struct Sent {
    char type = 0;  // 'R', 'W' or 'E' ("END")
    uint32_t address = 0;
    Bytes data;  // of a 'W'
};

// The radio's memory, answering reads and taking writes.
class PaperRadio {
  public:
    PaperRadio() { memory_.SetFill(0x00); }

    void Poke(uint32_t address, Bytes bytes) { memory_.Write(address, bytes); }
    void Fill(uint32_t address, uint32_t count, uint8_t value) { Poke(address, Bytes(count, value)); }

    // Every "1 = used" bitmap 0 (never written), the contact bitmap and index erased.
    void PresetEmpty() {
        Fill(kContactBitmapAt, 1251, 0xFF);
        Fill(kContactIndexAt, 4000, 0xFF);
    }

    // Position p used in a "1 = used" bitmap.
    void SetBit(uint32_t bitmap, int p) {
        std::array<uint8_t, 1> byte{};
        memory_.Read(bitmap + static_cast<uint32_t>(p / 8), byte);
        byte[0] = static_cast<uint8_t>(byte[0] | 1u << (p % 8));
        memory_.Write(bitmap + static_cast<uint32_t>(p / 8), byte);
    }

    // Contact position p used (its bitmap bit 0) with the index entry given.
    void UseContact(int p, uint32_t entry) {
        std::array<uint8_t, 1> byte{};
        memory_.Read(kContactBitmapAt + static_cast<uint32_t>(p / 8), byte);
        byte[0] = static_cast<uint8_t>(byte[0] & ~(1u << (p % 8)));
        memory_.Write(kContactBitmapAt + static_cast<uint32_t>(p / 8), byte);
        Poke(kContactIndexAt + 4 * static_cast<uint32_t>(p),
             {static_cast<uint8_t>(entry), static_cast<uint8_t>(entry >> 8), static_cast<uint8_t>(entry >> 16),
              static_cast<uint8_t>(entry >> 24)});
    }

    Bytes Peek(uint32_t address, std::size_t count) const {
        Bytes out(count);
        memory_.Read(address, out);
        return out;
    }

  private:
    SparseRadioMemory memory_;
};

class PassPlanTest : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        ResetPassState();
        ResetMemoryImage();
        ResetEpmCategories();
        ClearImageConverters();
        CurrentCodeplug = Codeplug{};
        // The pause before "END" is the only wait these tests meet.
        SetLinkTimeScale(0.001);
        transfer_.passSchedulers = true;
        transfer_.Install();
        SetProgressSink([this](int32_t percent) { shown_.push_back(percent); });
    }

    void TearDown() override {
        ResetPassState();
        ResetMemoryImage();
        CurrentCodeplug = Codeplug{};
        LinkFixture::TearDown();
    }

    // Runs the plan of the kind from its first block to the acknowledged "END"; every command is
    // answered at once. Returns the commands in the order sent.
    std::vector<Sent> Run(int16_t kind) {
        InitPassMap(kind);
        return Continue(kind);
    }

    // Runs the plan made last from its first block on, until stopAfterWrites 'W' frames went out
    // (answered) or the exchange ended.
    std::vector<Sent> Continue(int16_t kind, std::optional<std::size_t> stopAfterWrites = std::nullopt) {
        static_cast<void>(kind);
        std::vector<Sent> sent;
        const std::size_t endsBefore = ends_.size();
        CommStep = kStepBlocks;
        SendReadRequest();
        std::size_t writes = 0;
        for (int guard = 0; guard < 100000 && ends_.size() == endsBefore; ++guard) {
            const std::vector<uint8_t> command = TxBuf;
            if (command.size() == 3 && command[0] == 'E') {
                sent.push_back({'E', 0, {}});
                OnReplyBytes(std::array<uint8_t, 1>{kAck});
            } else if (command.size() == 6 && command[0] == kReadCmd) {
                const uint32_t address = radio_frames::BigEndian32(command, 1);
                sent.push_back({'R', address, {}});
                const Bytes data = radio_.Peek(address, 16);
                const auto reply = BuildWriteFrame(address, std::span<const uint8_t, 16>(data.data(), 16));
                OnReplyBytes(reply);
            } else if (command.size() == kBlockFrameLen && command[0] == kWriteCmd) {
                const uint32_t address = radio_frames::BigEndian32(command, 1);
                Bytes data(command.begin() + kBlockDataOffset, command.begin() + kBlockDataOffset + 16);
                radio_.Poke(address, data);
                sent.push_back({'W', address, data});
                if (stopAfterWrites && ++writes == *stopAfterWrites) return sent;
                OnReplyBytes(std::array<uint8_t, 1>{kAck});
            } else {
                ADD_FAILURE() << "unexpected command of " << command.size() << " bytes";
                break;
            }
        }
        EXPECT_EQ(ends_.size(), endsBefore + 1) << "the exchange did not end";
        return sent;
    }

    static std::vector<uint32_t> Addresses(const std::vector<Sent>& sent, char type) {
        std::vector<uint32_t> addresses;
        for (const auto& s : sent) {
            if (s.type == type) addresses.push_back(s.address);
        }
        return addresses;
    }

    PaperRadio radio_;
    MiniTransfer transfer_;
    std::vector<bool>& ends_ = transfer_.ends;
    std::vector<int32_t> shown_;
};

TEST_F(PassPlanTest, EmptyRadioReadFetchesThePasswordBlockTheContactBitmapAndEveryFixedArea) {
    radio_.PresetEmpty();
    const auto sent = Run(kPlanReadCodeplug);

    const auto reads = Addresses(sent, 'R');
    ASSERT_EQ(reads.size(), 80u + 1356u);
    EXPECT_EQ(reads, EmptyRadioReads());
    EXPECT_EQ(reads[0], kContactBitmapAt);
    EXPECT_EQ(reads[78], 0x26404E0u);
    EXPECT_EQ(reads[79], kPassword);
    EXPECT_TRUE(std::is_sorted(reads.begin() + 80, reads.end()));
    EXPECT_EQ(sent.back().type, 'E');
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Sent& s) { return s.type == 'W'; }), 0);
    EXPECT_EQ(ends_, std::vector<bool>({true}));
    // The blocks read stand in the image at their addresses.
    EXPECT_EQ(CommData()[kContactBitmapAt], 0xFF);
    EXPECT_EQ(CommData()[0x26404E2], 0xFF);
}

TEST_F(PassPlanTest, ReadFetchesTheRecordsTheBitmapsAndIndexEntriesName) {
    radio_.PresetEmpty();
    struct Used {
        uint32_t bitmap;
        int position;
        std::vector<Area> record;  // where the radio keeps it
    };
    const std::vector<Used> used = {
        {0x24C1500, 0, {{0x800000, 64}}},
        {0x24C1500, 200, {{0x800000 + 0x40000 + 72 * 64, 64}}},
        {0x24C1300, 3, {{0x1000000 + 3 * 512, 32}, {0x2540000 + 3 * 32, 32}}},
        {0x1042000, 249, {{0x1040000 + 249 * 32, 32}}},
        {0x1042080, 63, {{0x1043000 + 63 * 128, 128}}},
        {0x24C1340, 15, {{0x1080000 + 15 * 512, 96}, {0x1080000 + 15 * 512 + 132, 32}}},
        {0x24C0C80, 99, {{0x24C0000 + 99 * 32, 32}}},
        {0x24C1280, 23, {{0x24C1100 + 23 * 16, 16}}},
        {0x24C2600, 15, {{0x24C2400 + 15 * 32, 32}}},
        {0x24C1320, 1, {{0x2580000 + 32, 32}}},
        {0x25C0B10, 249, {{0x2980000 + 249 * 512, 292}}},
    };
    std::set<uint32_t> records;
    for (const auto& u : used) {
        radio_.SetBit(u.bitmap, u.position);
        for (const Area& area : u.record) AddBlocks(records, area.address, area.bytes);
    }
    // Contacts: 0 and 9 name their own records, 4 names record 999; 5 is erased (top bit set)
    // and 7 names a record beyond the list: neither is fetched, though their bits say used.
    radio_.UseContact(0, 0);
    radio_.UseContact(9, 9);
    radio_.UseContact(4, 999);
    radio_.UseContact(5, 0xFFFFFFFF);
    radio_.UseContact(7, 5000);
    for (uint32_t n : {0u, 9u, 999u}) AddBlocks(records, 0x2680000 + 100 * n, 100);

    const auto sent = Run(kPlanReadCodeplug);
    const auto reads = Addresses(sent, 'R');

    std::set<uint32_t> pass2;
    for (const Area& area : kFixedAreas) AddBlocks(pass2, area.address, area.bytes);
    for (uint32_t p : {0u, 4u, 5u, 7u, 9u}) AddBlocks(pass2, kContactIndexAt + 4 * p, 4);

    ASSERT_EQ(reads.size(), 80 + pass2.size() + records.size());
    const std::vector<uint32_t> second(reads.begin() + 80, reads.begin() + 80 + static_cast<long>(pass2.size()));
    const std::vector<uint32_t> first(reads.begin() + 80 + static_cast<long>(pass2.size()), reads.end());
    EXPECT_EQ(second, Sorted(pass2));
    EXPECT_EQ(first, Sorted(records));
    EXPECT_EQ(ends_, std::vector<bool>({true}));
}

TEST_F(PassPlanTest, RadioInformationReadFetchesThePasswordBlockThenTheWholeInformationArea) {
    const auto sent = Run(kPlanReadRadioInfo);
    std::vector<uint32_t> expected = {kPassword};
    for (uint32_t a = 0x2FA0000; a <= 0x2FA00F0; a += 16) expected.push_back(a);
    EXPECT_EQ(Addresses(sent, 'R'), expected);
    ASSERT_EQ(sent.size(), 18u);
    EXPECT_EQ(sent.back().type, 'E');
    // Radio-information reads drive no progress bar.
    EXPECT_TRUE(shown_.empty());
}

// Builders standing in for the converters: each fills and marks a few blocks.
void BuildChannel(const Codeplug&) {
    for (uint32_t i = 0; i < 64; ++i) CommData()[0x800000 + i] = static_cast<uint8_t>(i + 1);
    MarkUsedBlocks(0x800000, 64);
}

void BuildPasswordBlock(const Codeplug&) {
    for (uint32_t i = 0; i < 16; ++i) CommData()[kPassword + i] = static_cast<uint8_t>(0xA0 + i);
    MarkUsedBlocks(kPassword, 16);
}

void BuildContactIndex(const Codeplug&) {
    std::fill_n(CommData().begin() + kContactIndexAt, 4000, 0xFF);
    MarkUsedBlocks(kContactIndexAt, 4000);
}

// Adds to what the image holds, as a bitmap builder that sets its bits by addition would.
void BuildAccumulating(const Codeplug&) {
    CommData()[0x24C1500] = static_cast<uint8_t>(CommData()[0x24C1500] + 1);
    MarkUsedBlocks(0x24C1500, 32);
}

void FailingBuild(const Codeplug&) { ImageReady = false; }

TEST_F(PassPlanTest, WriteReadsThePasswordBlockThenWritesEveryMarkedBlockAscendingWithThePasswordBlockLast) {
    SetImageBuilder(ImageBuilder::Channel, BuildChannel);
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);
    SetImageBuilder(ImageBuilder::Contact, BuildContactIndex);

    const auto sent = Run(kPlanWriteCodeplug);

    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().type, 'R');
    EXPECT_EQ(sent.front().address, kPassword);
    EXPECT_EQ(Addresses(sent, 'R').size(), 1u);
    std::set<uint32_t> expected;
    AddBlocks(expected, 0x800000, 64);
    AddBlocks(expected, kContactIndexAt, 4000);
    AddBlocks(expected, kPassword, 16);
    const auto writes = Addresses(sent, 'W');
    EXPECT_EQ(writes, Sorted(expected));
    EXPECT_EQ(writes.back(), kPassword);
    EXPECT_EQ(sent.back().type, 'E');
    EXPECT_EQ(ends_, std::vector<bool>({true}));
    // Each block went out with the image's bytes.
    for (const auto& s : sent) {
        if (s.type != 'W') continue;
        EXPECT_EQ(s.data, Bytes(CommData().begin() + s.address, CommData().begin() + s.address + 16)) << s.address;
    }
    EXPECT_EQ(radio_.Peek(0x800000, 3), Bytes({1, 2, 3}));
}

TEST_F(PassPlanTest, WriteThatMarksOnlyThePasswordBlockWritesThatOneBlock) {
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);
    const auto sent = Run(kPlanWriteCodeplug);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].type, 'R');
    EXPECT_EQ(sent[1].type, 'W');
    EXPECT_EQ(sent[1].address, kPassword);
    EXPECT_EQ(sent[2].type, 'E');
}

TEST_F(PassPlanTest, WriteWhoseImageFailsToBuildSendsEndRightAfterThePasswordRead) {
    SetImageBuilder(ImageBuilder::Channel, BuildChannel);
    SetImageBuilder(ImageBuilder::Scan, FailingBuild);
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);
    const auto sent = Run(kPlanWriteCodeplug);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, 'R');
    EXPECT_EQ(sent[1].type, 'E');
    EXPECT_EQ(ends_, std::vector<bool>({false}));
}

TEST_F(PassPlanTest, RetriedWriteSendsTheSameBytesAsTheFirstAttempt) {
    SetImageBuilder(ImageBuilder::Channel, BuildAccumulating);
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);

    // First attempt: the radio stops answering after the first block written; Retry starts the
    // plan again without the starter's clear of the image.
    const auto first = Run(kPlanWriteCodeplug);
    ASSERT_EQ(ends_.size(), 1u);
    ends_.clear();
    InitPassMap(kPlanWriteCodeplug);
    const auto partial = Continue(kPlanWriteCodeplug, 1);
    ASSERT_EQ(partial.size(), 2u);
    InitPassMap(kPlanWriteCodeplug);
    const auto retried = Continue(kPlanWriteCodeplug);

    auto writes = [](const std::vector<Sent>& sent) {
        std::vector<std::pair<uint32_t, Bytes>> out;
        for (const auto& s : sent) {
            if (s.type == 'W') out.emplace_back(s.address, s.data);
        }
        return out;
    };
    EXPECT_EQ(writes(retried), writes(first));
    EXPECT_EQ(radio_.Peek(0x24C1500, 1), Bytes({1}));
}

// Percentages of a counted pass of n blocks (a write of n - 1 blocks besides the password block).
TEST_F(PassPlanTest, ProgressCountsTheBlocksOfACountedPassRoundingHalvesToEven) {
    struct Case {
        uint32_t blocks;
        std::vector<int32_t> shown;
    };
    const std::vector<Case> cases = {
        {1, {0, 100}},
        {3, {0, 33, 67, 100}},
        {8, {0, 12, 25, 38, 50, 62, 75, 88, 100}},
    };
    static uint32_t channelBlocks = 0;
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);
    SetImageBuilder(ImageBuilder::Channel, [](const Codeplug&) {
        if (channelBlocks > 0) MarkUsedBlocks(0x800000, 16 * channelBlocks);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        channelBlocks = c.blocks - 1;
        ProgressShown = 0;
        shown_.clear();
        Run(kPlanWriteCodeplug);
        EXPECT_EQ(shown_, c.shown);
        EXPECT_EQ(ProgressBlocks, static_cast<int32_t>(c.blocks));
        EXPECT_EQ(ProgressDone, static_cast<int32_t>(c.blocks));
    }
}

TEST_F(PassPlanTest, ProgressShowsOnlyChangedPercentages) {
    // 200 blocks: block 1 is 0.5 % (0, as shown already), block 3 is 1.5 % (2).
    SetImageBuilder(ImageBuilder::Option, BuildPasswordBlock);
    SetImageBuilder(ImageBuilder::Channel, [](const Codeplug&) { MarkUsedBlocks(0x800000, 16 * 199); });
    Run(kPlanWriteCodeplug);
    ASSERT_GE(shown_.size(), 3u);
    EXPECT_EQ(shown_[0], 0);
    EXPECT_EQ(shown_[1], 1);  // block 2: exactly 1 %
    EXPECT_EQ(shown_[2], 2);  // block 3: 1.5 % rounds to 2
    EXPECT_EQ(shown_.size(), 101u);
    EXPECT_TRUE(std::adjacent_find(shown_.begin(), shown_.end()) == shown_.end());
}

TEST_F(PassPlanTest, ReadCountsPassTwoAndPassOne) {
    struct Case {
        std::vector<int> channels;  // used channel positions: 4 blocks each
        bool oneToneEntry;          // 2-Tone encode entry 0 used: 1 block
        std::vector<int32_t> passOne;
    };
    const std::vector<Case> cases = {
        {{0, 1}, false, {0, 12, 25, 38, 50, 62, 75, 88, 100}},
        {{0}, false, {0, 25, 50, 75, 100}},
        // The one block's 100 equals the percentage pass 2 ended with, which is never reset: the
        // bar is not set again.
        {{}, true, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels.size());
        radio_ = PaperRadio();
        radio_.PresetEmpty();
        for (int p : c.channels) radio_.SetBit(0x24C1500, p);
        if (c.oneToneEntry) radio_.SetBit(0x24C1280, 0);
        ProgressShown = 0;
        shown_.clear();
        Run(kPlanReadCodeplug);
        // Pass 2 runs from 0 to 100 over its 1356 blocks, then pass 1 starts again at 0.
        ASSERT_FALSE(shown_.empty());
        EXPECT_EQ(shown_.front(), 0);
        const auto second = std::find(shown_.begin() + 1, shown_.end(), 0);
        ASSERT_NE(second, shown_.end());
        EXPECT_EQ(*(second - 1), 100);
        EXPECT_TRUE(std::is_sorted(shown_.begin(), second));
        EXPECT_EQ(std::vector<int32_t>(second, shown_.end()), c.passOne);
    }
}

TEST_F(PassPlanTest, MarkUsedBlocksMarksEveryBlockTheRangeTouches) {
    struct Case {
        int64_t address;
        int64_t length;
        std::vector<uint32_t> blocks;  // entries marked
    };
    const std::vector<Case> cases = {
        {0x800000, 2, {0x80000}},
        {0x80000F, 2, {0x80000, 0x80001}},
        {0x800000, 16, {0x80000}},
        {0x800000, 17, {0x80000, 0x80001}},
        {0x80000E, 36, {0x80000, 0x80001, 0x80002, 0x80003}},
        {0x7FFFFF8, 100, {0x7FFFFF}},  // past the image: clipped
        {-8, 16, {0}},
        {-64, 16, {}},
        {0x8000000, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ResetPassState();
        MarkUsedBlocks(c.address, c.length);
        std::vector<uint32_t> marked;
        for (int64_t e = PassMap().FindFrom(0, 1); e >= 0; e = PassMap().FindFrom(static_cast<uint32_t>(e + 1), 1)) {
            marked.push_back(static_cast<uint32_t>(e));
        }
        EXPECT_EQ(marked, c.blocks);
        EXPECT_EQ(PassMap().Count(1), static_cast<int64_t>(c.blocks.size()));
    }
}

TEST_F(PassPlanTest, BuildersMarkTheProductionExportMapWhilePassMarksAreOff) {
    MarkPassBlocks = false;
    MarkUsedBlocks(0x800000, 64);
    EXPECT_EQ(PassMap().Count(1), 0);
    EXPECT_EQ(EpmBlockMap().Count(1), 4);
    EXPECT_EQ(EpmBlockMap().Entries()[0x80003], 1);
    MarkPassBlocks = true;
    MarkUsedBlocks(0x900000, 16);
    EXPECT_EQ(PassMap().Count(1), 1);
    EXPECT_EQ(EpmBlockMap().Count(1), 4);
}

TEST_F(PassPlanTest, MarkPassRangeOverwritesAndNextBlockFollowsTheRunningPass) {
    MarkPassRange(0x100, 48, 2);
    MarkPassRange(0x110, 16, 3);
    EXPECT_EQ(PassMap()[0x10], 2);
    EXPECT_EQ(PassMap()[0x11], 3);
    EXPECT_EQ(PassMap()[0x12], 2);

    struct Case {
        int16_t pass;
        int32_t from;
        int32_t found;
    };
    // The scan starts at the block that holds the address.
    const std::vector<Case> cases = {
        {2, 0, 0x100},   {2, 0x101, 0x100},   {2, 0x110, 0x120}, {2, 0x130, -16},
        {3, 0, 0x110},   {1, 0, -16},         {0, 0, -16},  // no running pass finds nothing, though most entries are 0
        {2, -16, 0x100}, {2, 0x7FFFFF0, -16},
    };
    for (const Case& c : cases) {
        CommPass = c.pass;
        EXPECT_EQ(GetNextBlockAddr(c.from), c.found) << c.pass << " from " << c.from;
    }
}

TEST_F(PassPlanTest, InitPassMapStartsANewPlan) {
    MarkPassRange(0x800000, 64, 1);
    MarkPassRange(0x24C1500, 32, 2);
    InitPassMap(kPlanWriteCodeplug);
    EXPECT_EQ(CommPass, 3);
    EXPECT_EQ(BlockAddr, -16);
    EXPECT_EQ(PassMap().Count(1), 0);
    EXPECT_EQ(PassMap().Count(2), 0);
    EXPECT_EQ(PassMap().Count(3), 1);
    EXPECT_EQ(PassMap()[kPassword / 16], 3);

    InitPassMap(kPlanReadCodeplug);
    EXPECT_EQ(PassMap().Count(3), 80);
}

TEST_F(PassPlanTest, NoPlanEndsAtOnce) {
    // A scheduler run without a plan finds no block and ends the exchange instead of sending block 0.
    CommStep = kStepBlocks;
    SendReadRequest();
    ASSERT_EQ(TxBuf.size(), 3u);
    EXPECT_EQ(TxBuf[0], 'E');
    EXPECT_EQ(CommStep, kStepEndDone);
}

// The same plan over the serial code against the emulator: what reaches the radio is the plan.
class PassWireTest : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        ResetPassState();
        ResetMemoryImage();
    }
    void TearDown() override {
        ResetPassState();
        ResetMemoryImage();
        LinkFixture::TearDown();
    }

    RadioEmulator radio_;
    LinkUiHost ui_;
};

TEST_F(PassWireTest, EmptyRadioReadOverThePortSendsThePlan) {
    radio_.PresetEmptyRadio();
    MiniTransfer transfer;
    transfer.passSchedulers = true;
    transfer.Install();

    InitPassMap(kPlanReadCodeplug);
    transfer.Run(radio_.devicePath());

    EXPECT_EQ(transfer.ends, std::vector<bool>({true}));
    std::vector<char> types;
    std::vector<uint32_t> reads;
    for (const auto& frame : radio_.Log()) {
        if (frame.dropped) continue;
        types.push_back(frame.type);
        if (frame.type == 'R') reads.push_back(frame.address);
    }
    EXPECT_EQ(reads, EmptyRadioReads());
    ASSERT_EQ(types.size(), 4u + reads.size() + 1u);
    EXPECT_EQ(std::string(types.begin(), types.begin() + 4), std::string("P\x02\x03\x04"));
    EXPECT_EQ(types.back(), 'E');
}

}  // namespace
