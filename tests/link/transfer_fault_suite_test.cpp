// Every fault of the radio during a whole codeplug write and a whole codeplug read: the transfer
// ends with its result text (after the retry question, answered Cancel, where the radio stops
// answering), nothing hangs, the link is idle afterwards and the user's codeplug, band and file
// are as they were; a read adopts nothing of what it fetched. A reply that arrives in two pieces
// is no failure: the transfer goes through.
//
// The faults strike at a frame of the emulator's own choosing (a block in the middle of the
// transfer, the identity or the password block), so the test never sleeps; the only waits are the
// program's time-outs at a radio that stays silent, scaled down but kept far above a healthy
// reply's time even on a busy machine.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "link/link_timing.h"
#include "link/memory_map.h"
#include "link/round_trip_fixture.h"
#include "support/sample_codeplug.h"

namespace {

using Fault = RadioEmulator::FaultAction;

enum class Direction { Read, Write };

// A contact record block: both transfers reach it after well over a thousand blocks.
constexpr uint32_t kFaultBlock = (0x2680000 + 100 * 30) / 16 * 16;

RadioEmulator::FaultRule Rule(char type, Fault action, std::optional<uint32_t> address = std::nullopt) {
    RadioEmulator::FaultRule rule;
    rule.type = type;
    rule.address = address;
    rule.action = action;
    return rule;
}

// The frame that carries the direction's blocks.
char BlockFrame(Direction direction) { return direction == Direction::Read ? 'R' : 'W'; }

constexpr int32_t kBandError = 0;

std::string ShownText(int32_t key) { return key == kBandError ? std::string(kBandErrorText) : GetLanguageText(key); }

struct FaultCase {
    const char* name;
    Direction direction;
    // Sets the fault up on a healthy radio and queues the user's answers.
    std::function<void(RadioEmulator&, TransferUiHost&)> arrange;
    // The language keys of the texts shown, the result text last (kBandError: the band message).
    std::vector<int32_t> texts;
    bool succeeds = false;
    // The fault strikes at kFaultBlock, after the blocks before it went through.
    bool atFaultBlock = false;
};

// The user's codeplug: a few records of every list, references only to records that exist.
std::unique_ptr<Codeplug> SuiteCodeplug() {
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    const auto keep = [](auto& list, std::size_t count) {
        using Record = std::decay_t<decltype(list[0])>;
        for (std::size_t i = count; i < list.size(); ++i) list[i] = Record{};
    };
    keep(cp->ChannelList, 48);  // the members of zones and scan lists 0 to 2
    keep(cp->ZoneList, 3);
    keep(cp->ScanLists, 3);
    // Every channel's contact; all at the front of the list already, since a write moves them there
    // (references following) as soon as it builds its image, whatever becomes of the write.
    keep(cp->ContactList, 64);
    keep(cp->GroupCallList, 10);
    keep(cp->RadioIdList, 20);
    keep(cp->RoamingChannelList, 10);
    keep(cp->RoamingZoneList, 10);
    // The radio keeps 8 bytes of a channel name and drops trailing blanks: names it can hold.
    for (std::size_t i = 0; i < 48; ++i)
        cp->ChannelList[i].Name = (i % 7 == 0 ? "频道" : "CH ") + std::to_string(i + 1);
    // The sample's settings are made for the file: the radio's defaults, without a password.
    cp->RadioSet = RadioSetData{};
    cp->AprsInfo.AprsTxText = "APRS";
    return cp;
}

class TransferFaultSuiteTest : public TransferFixture, public ::testing::WithParamInterface<FaultCase> {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        // A silent radio costs three time-outs (a block read's is 25 x 10 ms, an acknowledgement's
        // 2 x 30 ms); a healthy reply takes well under a millisecond, and one that comes too late
        // only costs a resend.
        SetLinkTimeScale(0.1);
        SetPcClock([] { return PcDateTime{2026, 12, 12, 10, 30, 0}; });
        codeplug_ = SuiteCodeplug();
        CurrentCodeplug = *codeplug_;
        SaveDataToFileBuf();
        image_ = ImageOf(*codeplug_);
        ASSERT_TRUE(image_.contains(kFaultBlock));
    }

    void TearDown() override {
        SetPcClock(nullptr);
        TransferFixture::TearDown();
    }

    bool Run(Direction direction) {
        return direction == Direction::Read ? StartProgramRead(progress_) : StartProgramWrite(progress_, timeCheck_);
    }

    // A radio of its own for the case (a hung-up one is gone for good), holding the user's codeplug
    // when it is to be read.
    void PrepareRadio(RadioEmulator& radio, Direction direction) {
        radio.PresetEmptyRadio();
        if (direction == Direction::Read) {
            for (const auto& [address, bytes] : image_) radio.Poke(address, bytes);
        }
        CommPort = radio.devicePath();
    }

    std::unique_ptr<Codeplug> codeplug_;
    BlockImage image_;
    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};

TEST_P(TransferFaultSuiteTest, TheTransferEndsWithItsTextAndTheCodeplugAsItWas) {
    const FaultCase& c = GetParam();
    RadioEmulator radio;
    PrepareRadio(radio, c.direction);
    c.arrange(radio, ui_);
    const UserData before;
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(Run(c.direction), c.succeeds);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "far too slow";
    std::vector<std::string> texts;
    for (const int32_t key : c.texts) texts.push_back(ShownText(key));
    EXPECT_EQ(ui_.texts(), texts);
    ExpectIdle();
    std::vector<uint32_t> blocks;
    for (const auto& frame : radio.Log()) {
        if (!frame.dropped && frame.type == BlockFrame(c.direction)) blocks.push_back(frame.address);
    }
    if (c.atFaultBlock) {
        ASSERT_FALSE(blocks.empty());
        EXPECT_EQ(blocks.back(), kFaultBlock) << "the transfer went on past the fault";
        EXPECT_GT(blocks.size(), 1000u) << "the fault struck before the middle of the transfer";
    }
    if (!c.succeeds) {
        ExpectUntouched(before);
        return;
    }
    if (c.direction == Direction::Read) {
        // Adopted whole: the codeplug read builds the image the radio held.
        EXPECT_TRUE(ImageOf(CurrentCodeplug) == image_) << "blocks:" << Differences(image_, ImageOf(CurrentCodeplug));
    } else {
        ExpectUntouched(before);
        for (const auto& [address, bytes] : image_) {
            ASSERT_EQ(radio.Peek(address, 16), std::vector<uint8_t>(bytes.begin(), bytes.end())) << address;
        }
    }
}

// The case's name in failure messages, instead of its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Texts by key: the cases are made before any test has loaded the language.
std::vector<FaultCase> Cases() {
    std::vector<FaultCase> cases;
    for (const Direction d : {Direction::Read, Direction::Write}) {
        const bool read = d == Direction::Read;
        const int32_t failed = read ? 2006 : 2007;
        const int32_t done = read ? 2004 : 2005;
        const int32_t retry = 2003;
        const auto cancel = [](TransferUiHost& ui) { ui.QueueAnswer(MsgAnswer::Cancel); };
        const char block = BlockFrame(d);
        cases.push_back({read ? "ReadSilentAtABlock" : "WriteSilentAtABlock",
                         d,
                         [=](RadioEmulator& radio, TransferUiHost& ui) {
                             radio.AddFault(Rule(block, Fault::Silent, kFaultBlock));
                             cancel(ui);
                         },
                         {retry, failed},
                         false,
                         true});
        cases.push_back({read ? "ReadHungUpAtABlock" : "WriteHungUpAtABlock",
                         d,
                         [=](RadioEmulator& radio, TransferUiHost& ui) {
                             radio.AddFault(Rule(block, Fault::HangUp, kFaultBlock));
                             cancel(ui);
                         },
                         {retry, failed},
                         false,
                         true});
        // The only block a write reads is the password block, first of all.
        cases.push_back({read ? "ReadBadChecksumAtABlock" : "WriteBadChecksumOnThePasswordBlock",
                         d,
                         [=](RadioEmulator& radio, TransferUiHost& ui) {
                             radio.AddFault(Rule('R', Fault::CorruptChecksum, read ? kFaultBlock : kPassWordBlockAddr));
                             cancel(ui);
                         },
                         {retry, failed},
                         false,
                         read});
        if (!read) {
            cases.push_back({"WriteBrokenAcknowledgementAtABlock",
                             d,
                             [=](RadioEmulator& radio, TransferUiHost& ui) {
                                 radio.AddFault(Rule('W', Fault::WrongFirstByte, kFaultBlock));
                                 cancel(ui);
                             },
                             {retry, failed},
                             false,
                             true});
        }
        // The identity and a block in two pieces, the second well inside the time-out.
        cases.push_back({read ? "ReadSplitRepliesGoThrough" : "WriteSplitRepliesGoThrough",
                         d,
                         [=](RadioEmulator& radio, TransferUiHost&) {
                             auto split = Rule(0x02, Fault::Split);
                             split.count = 5;
                             split.delay = std::chrono::microseconds(2000);
                             radio.AddFault(split);
                             split.type = 'R';
                             split.address = read ? kFaultBlock : kPassWordBlockAddr;
                             split.count = 10;
                             radio.AddFault(split);
                         },
                         {done},
                         true,
                         false});
        cases.push_back({read ? "ReadOtherModel" : "WriteOtherModel",
                         d,
                         [](RadioEmulator& radio, TransferUiHost&) { radio.SetModel("ABC"); },
                         {99107, failed}});
        if (read) {
            // A read takes the radio's band, so only a band this program does not know fails it.
            cases.push_back({"ReadUnknownBand",
                             d,
                             [](RadioEmulator& radio, TransferUiHost&) { radio.SetBandCode(200); },
                             {kBandError, failed}});
        } else {
            cases.push_back({"WriteOtherBand",
                             d,
                             [](RadioEmulator& radio, TransferUiHost&) { radio.SetBandCode(32); },
                             {99111, failed}});
        }
        cases.push_back({read ? "ReadWrongPassword" : "WriteWrongPassword",
                         d,
                         [](RadioEmulator& radio, TransferUiHost& ui) {
                             radio.Poke(kPassWordAddr, std::vector<uint8_t>{'a', 'b', '1', '2'});
                             ui.QueueInput(std::string("zz99"));
                         },
                         {failed}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, TransferFaultSuiteTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FaultCase>& faultInfo) { return faultInfo.param.name; });

}  // namespace
