// Codeplug reads against the radio emulator: the whole plan of an empty radio, adoption of the read
// with its band, the progress window, the log question, Retry, a missing acknowledgement of "END",
// a geofence zone outside the zone list, and a reader failure that leaves the user's data alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "link/memory_map.h"
#include "link/read_plan_oracle.h"
#include "link/transfer_fixture.h"
#include "platform/serial_port.h"
#include "support/temp_dir.h"

namespace {

using Fault = RadioEmulator::FaultAction;
using std::chrono::milliseconds;

class TransferReadTest : public TransferFixture {
  protected:
    bool Read() { return StartProgramRead(progress_); }

    RecordingProgress progress_;
};

TEST_F(TransferReadTest, AnEmptyRadioIsReadInPlanOrderAndAdoptedWithItsBand) {
    radio_.SetBandCode(32);  // another band than the codeplug's
    const auto plan = EmptyRadioReads();
    ASSERT_EQ(plan.size(), 1436u);

    EXPECT_TRUE(Read());

    EXPECT_EQ(BlockReads(), plan);
    const auto types = FrameTypes();
    ASSERT_GE(types.size(), 5u);
    EXPECT_EQ(std::vector<char>(types.begin(), types.begin() + 4), (std::vector<char>{'P', 0x02, 0x03, 0x04}));
    EXPECT_EQ(types.back(), 'E');
    EXPECT_EQ(types.size(), plan.size() + 5);

    // Adopted: the radio's band with its limits, untitled, and the snapshot taken.
    EXPECT_EQ(BandCode, 32);
    EXPECT_EQ(BandText, GetBandText(32));
    EXPECT_EQ(CurrentCodeplug.RadioSet.BandCode, 32);
    EXPECT_EQ(CurFileName, "new.rdt");
    EXPECT_TRUE(IsNewFile);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
    EXPECT_EQ(ui_.events, (std::vector<UiEvent>{UiEvent::CodeplugReplaced}));

    // The progress window: shown once, captioned for a read, run from 0 to 100 and unloaded.
    EXPECT_EQ(progress_.shown, 1);
    EXPECT_EQ(progress_.unloaded, 1);
    EXPECT_EQ(progress_.caption, Text(99100));
    EXPECT_EQ(progress_.label, Text(99104));
    ASSERT_FALSE(progress_.bars.empty());
    EXPECT_EQ(progress_.bars.front(), 0);
    // Pass 2 runs the bar to 100; the empty pass 1 starts it at 0 again.
    EXPECT_EQ(*std::max_element(progress_.bars.begin(), progress_.bars.end()), 100);
    EXPECT_EQ(progress_.bars.back(), 0);
    EXPECT_NE(std::find(progress_.percentTexts.begin(), progress_.percentTexts.end(), "100%"),
              progress_.percentTexts.end());
    EXPECT_TRUE(
        std::all_of(progress_.bars.begin(), progress_.bars.end(), [](int32_t v) { return v >= 0 && v <= 100; }));
    ExpectIdle();
}

TEST_F(TransferReadTest, WithTheLogOnTheLogIsOfferedBeforeTheDataAreTaken) {
    struct Case {
        MsgAnswer answer;
        std::vector<std::string> windows;
    };
    for (const Case& c : {Case{MsgAnswer::Yes, {"log"}}, Case{MsgAnswer::No, {}}}) {
        SCOPED_TRACE(c.answer == MsgAnswer::Yes ? "Yes" : "No");
        ui_.messages.clear();
        windowsShown.clear();
        radio_.ClearLog();
        CommLogOn = true;
        ui_.QueueAnswer(c.answer);
        EXPECT_TRUE(Read());
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{"显示通信数据", Text(2004)}));
        EXPECT_EQ(windowsShown, c.windows);
        EXPECT_GT(CommLogCount, 2 * static_cast<int32_t>(EmptyRadioReads().size()));
        // The log starts with this transfer: its opening steps in order, then the handshake.
        const std::vector<std::string> steps = {"打开串口",       "打开串口完毕",       "设置串口",
                                                "设置串口完毕",   "初始化读取数据",     "初始化读取数据完毕",
                                                "初始化读取优化", "初始化读取优化完毕", "加载进度条",
                                                "准备联机",       "发送联机指令"};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_TRUE(CommLogLine(static_cast<int32_t>(i)).starts_with(steps[i] + ":")) << CommLogLine(i);
        }
        EXPECT_TRUE(CommLogLine(static_cast<int32_t>(steps.size())).starts_with("PC Tx:50 52 4F 47 52 41 4D "));
        ExpectIdle();
    }
}

TEST_F(TransferReadTest, RetryAfterThreeUnansweredBlocksStartsAgainAtTheHandshake) {
    SetLinkTimeScale(0.05);
    RadioEmulator::FaultRule rule;
    rule.type = 'R';
    rule.address = 0x24C1500;  // the channel bitmap, in pass 2
    rule.attempts = 3;
    rule.action = Fault::Silent;
    radio_.AddFault(rule);
    ui_.QueueAnswer(MsgAnswer::Retry);

    EXPECT_TRUE(Read());

    EXPECT_EQ(Count('P'), 2);
    EXPECT_EQ(Count(0x02), 2);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2003), Text(2004)}));
    // The second attempt reads the whole plan again from pass 3.
    const auto reads = BlockReads();
    EXPECT_EQ(std::count(reads.begin(), reads.end(), kPassWordBlockAddr), 2);
    EXPECT_EQ(Count('E'), 1);
    ExpectIdle();
}

// A port that went away (cable pulled, adapter reset): Retry opens it again by its path. The port
// is a link to the pseudo-terminal, as /dev/serial/by-id names are; the radio hangs up at the
// first block read, and while the question is shown the link either comes back pointing at a new
// pseudo-terminal or stays gone.
TEST_F(TransferReadTest, RetryOpensAPortThatWentAwayAgainByItsPath) {
    for (const bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack ? "comes back" : "stays gone");
        TempDir links;
        const std::filesystem::path link = links.file("radio");
        RadioEmulator first;
        first.PresetEmptyRadio();
        std::filesystem::create_symlink(first.devicePath(), link);
        CommPort = link.string();
        RadioEmulator::FaultRule rule;
        rule.type = 'R';
        rule.attempts = 1;
        rule.action = Fault::HangUp;
        first.AddFault(rule);
        std::unique_ptr<RadioEmulator> second;
        ui_.messages.clear();
        ui_.onMessage = [&](std::string_view text) {
            if (text != Text(2003)) return;
            std::filesystem::remove(link);
            if (!comesBack) return;
            second = std::make_unique<RadioEmulator>();
            second->PresetEmptyRadio();
            std::filesystem::create_symlink(second->devicePath(), link);
        };
        ui_.QueueAnswer(MsgAnswer::Retry);
        const UserData before;

        EXPECT_EQ(Read(), comesBack);

        if (comesBack) {
            EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2003), Text(2004)}));
            ASSERT_NE(second, nullptr);
            const auto frames = second->Log();
            ASSERT_FALSE(frames.empty());
            EXPECT_EQ(frames.front().type, 'P');
            EXPECT_EQ(frames.back().type, 'E');
            EXPECT_EQ(CurFileName, "new.rdt");
        } else {
            const auto texts = ui_.texts();
            ASSERT_EQ(texts.size(), 3u);
            EXPECT_EQ(texts[0], Text(2003));
            EXPECT_TRUE(texts[1].starts_with(Text(2002))) << texts[1];
            EXPECT_NE(texts[1].find(link.string()), std::string::npos) << texts[1];
            EXPECT_EQ(texts[2], Text(2006));
            ExpectUntouched(before);
        }
        ExpectIdle();
        ui_.onMessage = nullptr;
    }
}

// A port that cannot be opened says why, naming the device, and the transfer does not start.
TEST_F(TransferReadTest, APortThatCannotBeOpenedSaysWhy) {
    TempDir dir;
    dir.write("plain", "");
    SerialPort holder;  // another program holding the radio's port
    ASSERT_TRUE(holder.Open(radio_.devicePath()));
    const struct {
        std::string port;
        int32_t reason;
    } cases[] = {
        {dir.file("missing").string(), 2009},
        {dir.file("plain").string(), 2013},
        {radio_.devicePath(), 2011},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        CommPort = c.port;
        ui_.messages.clear();
        const UserData before;
        EXPECT_FALSE(Read());
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{PortFailureText(c.reason, c.port)}));
        ExpectUntouched(before);
        ExpectIdle();
    }
    EXPECT_TRUE(radio_.Log().empty());
}

TEST_F(TransferReadTest, AnUnansweredEndAfterACompleteReadStillSucceeds) {
    SetLinkTimeScale(0.05);
    RadioEmulator::FaultRule rule;
    rule.type = 'E';
    rule.action = Fault::Silent;
    radio_.AddFault(rule);

    EXPECT_TRUE(Read());

    EXPECT_EQ(Count('E'), 3);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2004)}));
    EXPECT_EQ(CurFileName, "new.rdt");
    ExpectIdle();
}

TEST_F(TransferReadTest, AGeofenceZoneOutsideTheZoneListReadsAsNone) {
    // The geofence reader runs after the member clean-up, so it must keep the clean-up's rule itself.
    const struct {
        uint8_t stored;
        uint8_t read;
    } cases[] = {{20, 255}, {16, 255}, {254, 255}, {255, 255}, {15, 15}, {0, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        radio_.Poke(GeofenceAddress(static_cast<uint32_t>(i)), std::vector<uint8_t>{1, cases[i].stored});
    }

    ASSERT_TRUE(Read());

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].stored));
        EXPECT_EQ(CurrentCodeplug.GpsZoneList[i].OnOff, 1);
        EXPECT_EQ(CurrentCodeplug.GpsZoneList[i].Zone, cases[i].read);
    }
    ExpectIdle();
}

bool FailingReader(Codeplug& staging) {
    // Half the work done before the failure: none of it may reach the user's data.
    staging.ChannelList[0].Name = "Half";
    return false;
}

bool ThrowingReader(Codeplug& staging) {
    staging.ChannelList[1].Valid = 1;
    throw std::runtime_error("reader broke");
}

TEST_F(TransferReadTest, AReaderFailureLeavesTheUserDataAndBandAsTheyWere) {
    struct Case {
        const char* name;
        ImageReaderFn reader;
    };
    for (const Case& c : {Case{"returns false", FailingReader}, Case{"throws", ThrowingReader}}) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.SetBandCode(32);
        SetImageReader(ImageReader::Zone, c.reader);
        const UserData before;

        EXPECT_FALSE(Read());

        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2006)}));
        EXPECT_TRUE(ui_.events.empty());
        ExpectUntouched(before);
        ExpectIdle();
        RestoreImageConverters();
    }
}

}  // namespace
