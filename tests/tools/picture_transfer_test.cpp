// The power-on picture's transfers against the radio emulator on a pseudo-terminal: the blocks asked
// and sent, the replies refused, retry and cancel, the progress, and the hooks the window installs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "link/memory_map.h"
#include "link/transfer_fixture.h"
#include "tools/boot_image.h"
#include "tools/picture_commands.h"
#include "tools/picture_transfer.h"

namespace {

using Fault = RadioEmulator::FaultAction;

constexpr uint32_t kPicture = 0x42C0000;

std::vector<uint8_t> Pattern(int seed) {
    std::vector<uint8_t> bytes(kBootImageSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + i / 256 + static_cast<std::size_t>(seed)) & 0xFF);
    return bytes;
}

std::vector<uint8_t> Image() { return {BootImage.begin(), BootImage.end()}; }

void SetImage(const std::vector<uint8_t>& bytes) { std::copy(bytes.begin(), bytes.end(), BootImage.begin()); }

class PictureTransferTest : public TransferFixture {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        ResetBootImage();
        ResetPictureTransfer();
        radio_.Poke(kPicture, Pattern(1));
        installation_ = std::make_unique<PictureTransferInstallation>(PictureWindowHooks{
            .setProgressValue = [this](int32_t percent) { progress_.push_back(percent); },
            .reShowBinPic = [this] { ++reShown_; },
            .hideProgress = [this] { ++hidden_; },
        });
    }
    void TearDown() override {
        installation_.reset();
        ResetPictureTransfer();
        ResetBootImage();
        TransferFixture::TearDown();
    }

    // Confirms and runs a read (kind 7) or write (kind 8) as the window's buttons do.
    bool Run(CommKind kind) {
        ui_.QueueAnswer(MsgAnswer::Ok);
        const bool confirmed = kind == kCommReadPicture ? ConfirmPictureRead() : ConfirmPictureWrite();
        EXPECT_TRUE(confirmed);
        return confirmed && RunPictureTransfer(kind);
    }

    std::vector<uint32_t> Addresses(char type) const {
        std::vector<uint32_t> addresses;
        for (const auto& frame : radio_.Log()) {
            if (!frame.dropped && frame.type == type) addresses.push_back(frame.address);
        }
        return addresses;
    }

    std::unique_ptr<PictureTransferInstallation> installation_;
    std::vector<int32_t> progress_;
    int reShown_ = 0;
    int hidden_ = 0;
};

std::vector<int32_t> OneToHundred() {
    std::vector<int32_t> all;
    for (int32_t p = 1; p <= 100; ++p) all.push_back(p);
    return all;
}

TEST_F(PictureTransferTest, AReadAsksEveryBlockInOrderAndTakesThePictureAtTheEnd) {
    EXPECT_TRUE(Run(kCommReadPicture));

    const auto reads = Addresses('R');
    ASSERT_EQ(reads.size(), 2560u);
    EXPECT_EQ(reads.front(), kPicture);
    EXPECT_EQ(reads.back(), kPicture + 0x9FF0);
    for (std::size_t i = 1; i < reads.size(); ++i) ASSERT_EQ(reads[i], reads[i - 1] + 16);
    EXPECT_EQ(radio_.Log().front().frame, (std::vector<uint8_t>{'P', 'R', 'O', 'G', 'R', 'A', 'M'}));
    const auto log = radio_.Log();
    const auto first = std::find_if(log.begin(), log.end(), [](const auto& f) { return f.type == 'R'; });
    ASSERT_NE(first, log.end());
    EXPECT_EQ(first->frame, (std::vector<uint8_t>{0x52, 0x04, 0x2C, 0x00, 0x00, 0x10}));
    EXPECT_EQ(FrameTypes().back(), 'E');

    EXPECT_EQ(Image(), Pattern(1));
    EXPECT_TRUE(BootImageReady);
    EXPECT_EQ(reShown_, 1);
    // The preview is the expansion of what was read.
    const unsigned v = BootImage[0] * 256u + BootImage[1];
    EXPECT_EQ(PreviewBits[2], (v / 2048) * 8);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(30513), Text(2004)}));
    EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Question);
    // Each whole percent once, up to 100 at the last block.
    EXPECT_EQ(progress_, OneToHundred());
    EXPECT_EQ(hidden_, 1);
    ExpectIdle();
}

TEST_F(PictureTransferTest, AWriteSendsBootImageIntoTheRadiosArea) {
    SetImage(Pattern(7));
    BootImageReady = true;

    EXPECT_TRUE(Run(kCommWritePicture));

    EXPECT_EQ(radio_.Peek(kPicture, kBootImageSize), Pattern(7));
    const auto writes = Addresses('W');
    ASSERT_EQ(writes.size(), 2560u);
    EXPECT_EQ(writes.front(), kPicture);
    EXPECT_EQ(writes.back(), kPicture + 0x9FF0);
    EXPECT_EQ(Count('R'), 0);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(30514), Text(2005)}));
    EXPECT_EQ(progress_, OneToHundred());
    EXPECT_EQ(reShown_, 0);
    EXPECT_EQ(hidden_, 1);
    // The image itself is untouched by a write.
    EXPECT_EQ(Image(), Pattern(7));
    ExpectIdle();
}

TEST_F(PictureTransferTest, RepliesForAnotherBlockOrWithABadLengthOrChecksumAreNotTaken) {
    // Each fault once, at a block of its own, all in one read.
    struct Case {
        const char* name;
        Fault action;
        uint32_t wrongAddress;
    };
    const Case cases[] = {
        {"another picture block", Fault::WrongAddress, kPicture + 0x200},
        {"an address outside the picture", Fault::WrongAddress, 0x1000},
        {"an address of 80000000 or more", Fault::WrongAddress, 0x80001000},
        {"length byte 0F", Fault::WrongLengthByte, 0},
        {"bad checksum", Fault::CorruptChecksum, 0},
        {"no 06 at the end", Fault::MissingTrailer, 0},
    };
    std::vector<uint32_t> faulty;
    for (const auto& c : cases) {
        faulty.push_back(kPicture + 0x400 + 0x100 * static_cast<uint32_t>(faulty.size()));
        RadioEmulator::FaultRule rule;
        rule.type = 'R';
        rule.address = faulty.back();
        rule.attempts = 1;
        rule.action = c.action;
        rule.wrongAddress = c.wrongAddress;
        radio_.AddFault(rule);
    }

    EXPECT_TRUE(Run(kCommReadPicture));

    const auto reads = Addresses('R');
    for (std::size_t i = 0; i < faulty.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_GE(std::count(reads.begin(), reads.end(), faulty[i]), 2) << "asked again after the refused reply";
    }
    EXPECT_EQ(Image(), Pattern(1));
    EXPECT_EQ(CommData()[0x1000], 0) << "nothing stored at the other address";
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(30513), Text(2004)}));
    ExpectIdle();
}

TEST_F(PictureTransferTest, RetryAfterThreeSilencesAsksForTheBlockThatFailed) {
    SetLinkTimeScale(0.05);
    const uint32_t faulty = kPicture + 0x5A0;
    for (CommKind kind : {kCommReadPicture, kCommWritePicture}) {
        const char type = kind == kCommReadPicture ? 'R' : 'W';
        SCOPED_TRACE(type);
        ResetMemoryImage();
        radio_.Poke(kPicture, Pattern(1));
        SetImage(Pattern(kind == kCommReadPicture ? 9 : 3));
        BootImageReady = true;
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.ClearFaults();
        radio_.AddFault({.type = type, .address = faulty, .attempts = 3, .action = Fault::Silent});
        ui_.QueueAnswer(MsgAnswer::Ok);
        ui_.QueueAnswer(MsgAnswer::Retry);
        progress_.clear();

        EXPECT_TRUE(kind == kCommReadPicture ? ConfirmPictureRead() : ConfirmPictureWrite());
        EXPECT_TRUE(RunPictureTransfer(kind));

        // The failed block was asked three times, and first after the retry's handshake; every block
        // was asked (resends of slow replies aside).
        const auto blocks = Addresses(type);
        EXPECT_GE(std::count(blocks.begin(), blocks.end(), faulty), 4);
        EXPECT_EQ(std::set<uint32_t>(blocks.begin(), blocks.end()).size(), 2560u);
        const auto log = radio_.Log();
        const auto isType = [](char t) {
            return [t](const RadioEmulator::LoggedFrame& f) { return !f.dropped && f.type == t; };
        };
        const auto firstHandshake = std::find_if(log.begin(), log.end(), isType('P'));
        ASSERT_NE(firstHandshake, log.end());
        const auto retryHandshake = std::find_if(firstHandshake + 1, log.end(), isType('P'));
        ASSERT_NE(retryHandshake, log.end());
        const auto firstAfterRetry = std::find_if(retryHandshake, log.end(), isType(type));
        ASSERT_NE(firstAfterRetry, log.end());
        EXPECT_EQ(firstAfterRetry->address, faulty);
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(kind == kCommReadPicture ? 30513 : 30514), Text(2003),
                                                         Text(kind == kCommReadPicture ? 2004 : 2005)}));
        if (kind == kCommReadPicture) {
            EXPECT_EQ(Image(), Pattern(1)) << "the image is whole";
        } else {
            EXPECT_EQ(radio_.Peek(kPicture, kBootImageSize), Pattern(3));
        }
        EXPECT_EQ(progress_.back(), 100);
        ExpectIdle();
    }
}

TEST_F(PictureTransferTest, CancelAfterThreeSilencesLeavesBootImageAsItWas) {
    SetLinkTimeScale(0.05);
    struct Case {
        CommKind kind;
        char type;
        int failedText;
    };
    for (const Case& c : {Case{kCommReadPicture, 'R', 2006}, Case{kCommWritePicture, 'W', 2007}}) {
        SCOPED_TRACE(c.type);
        SetImage(Pattern(5));
        BootImageReady = true;
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.ClearFaults();
        radio_.AddFault({.type = c.type, .address = kPicture + 0x9000, .action = Fault::Silent});
        ui_.QueueAnswer(MsgAnswer::Ok);
        ui_.QueueAnswer(MsgAnswer::Cancel);

        EXPECT_TRUE(c.kind == kCommReadPicture ? ConfirmPictureRead() : ConfirmPictureWrite());
        EXPECT_FALSE(RunPictureTransfer(c.kind));

        EXPECT_EQ(Image(), Pattern(5));
        EXPECT_EQ(reShown_, 0);
        EXPECT_EQ(ui_.texts().back(), Text(c.failedText));
        EXPECT_EQ(Count('E'), 0);
        ExpectIdle();
    }
}

TEST_F(PictureTransferTest, NothingStartsWithoutAPictureOrAConfirmation) {
    // No picture: text 30515 and no port opened.
    EXPECT_FALSE(ConfirmPictureWrite());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(30515)}));
    // A cancelled question.
    BootImageReady = true;
    for (bool read : {true, false}) {
        ui_.QueueAnswer(MsgAnswer::Cancel);
        EXPECT_FALSE(read ? ConfirmPictureRead() : ConfirmPictureWrite());
    }
    EXPECT_FALSE(RunPictureTransfer(kCommReadCodeplug));
    EXPECT_TRUE(radio_.Log().empty());
    EXPECT_FALSE(IsCommOpen());
    EXPECT_EQ(CurCommKind, kCommIdle);
    // A port that cannot be opened: text 2002 with the reason, idle again.
    CommPort = "/dev/no-such-port-vr70m";
    ui_.messages.clear();
    EXPECT_FALSE(Run(kCommReadPicture));
    const std::vector<std::string> texts = ui_.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], Text(30513));
    EXPECT_TRUE(texts[1].starts_with(Text(2002))) << texts[1];
    EXPECT_NE(texts[1].find(CommPort), std::string::npos) << texts[1];
    ExpectIdle();
}

TEST_F(PictureTransferTest, TheWindowsHooksLiveOnlyWhileItIsInstalled) {
    bool logShown = false;
    installation_.reset();
    TransferWindows windows;
    windows.showCommLog = [&logShown] { logShown = true; };
    SetTransferWindows(windows);
    {
        const PictureTransferInstallation installed(PictureWindowHooks{});
        EXPECT_TRUE(InstalledToolTransferHooks().sendPicReadRequest);
        EXPECT_TRUE(InstalledToolTransferHooks().restart);
        EXPECT_TRUE(InstalledTransferWindows().pictureRead);
        ASSERT_TRUE(InstalledTransferWindows().showCommLog) << "the other windows stay";
    }
    EXPECT_FALSE(InstalledToolTransferHooks().sendPicReadRequest);
    EXPECT_FALSE(InstalledToolTransferHooks().recordingOrPictureReply);
    EXPECT_FALSE(InstalledTransferWindows().pictureRead);
    EXPECT_FALSE(InstalledTransferWindows().hidePictureProgress);
    InstalledTransferWindows().showCommLog();
    EXPECT_TRUE(logShown);
}

TEST(PictureReplyTest, OnlyTheAwaitedBlockOfAPictureReadIsTaken) {
    ResetPictureTransfer();
    ResetMemoryImage();
    PicOffset = 0x30;
    CurCommKind = kCommReadPicture;
    std::array<uint8_t, 16> data{};
    data.fill(0x5A);
    auto good = BuildWriteFrame(kPicture + 0x30, data);
    EXPECT_FALSE(IsPicBlockAddress(kPicture + 0x30, 15));
    EXPECT_FALSE(IsPicBlockAddress(kPicture + 0x20, 16));
    EXPECT_TRUE(IsPicBlockAddress(kPicture + 0x30, 16));
    const std::vector<uint8_t> shorter(good.begin(), good.end() - 1);
    EXPECT_FALSE(CheckPicReply(shorter));
    CurCommKind = kCommWritePicture;
    EXPECT_FALSE(CheckPicReply(good)) << "not while writing";
    CurCommKind = kCommReadPicture;
    EXPECT_TRUE(CheckPicReply(good));
    EXPECT_EQ(CommData()[kPicture + 0x30], 0x5A);
    EXPECT_EQ(CommData()[kPicture + 0x40], 0x00);
    CurCommKind = kCommIdle;
    ResetMemoryImage();
}

}  // namespace
