#pragma once

// What the transfer tests share: a fixture that points the port at the radio emulator and starts
// from a known codeplug with a file name, a UI host that records the password question and can act
// between replies and as a message shows, and windows that record what the transfer showed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/config_files.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/program_records.h"
#include "link/comm_session.h"
#include "link/image_converters.h"
#include "link/link_test_support.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/time_check.h"
#include "link/transfer.h"
#include "link/transfer_progress.h"
#include "support/radio_emulator.h"

// Records the password question and runs a test's action whenever the transfer lets events through.
class TransferUiHost : public LinkUiHost {
  public:
    std::optional<std::string> AskInput(std::string_view prompt, std::string_view title,
                                        std::string_view initial) override {
        inputTitles.emplace_back(title);
        inputInitials.emplace_back(initial);
        return LinkUiHost::AskInput(prompt, title, initial);
    }

    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        if (onMessage) onMessage(text);
        return LinkUiHost::ShowMessage(text, buttons, icon, title);
    }

    void ProcessEvents() override {
        LinkUiHost::ProcessEvents();
        if (onEvents) {
            const auto action = onEvents;
            action();
        }
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const auto& message : messages) shown.push_back(message.text);
        return shown;
    }

    std::vector<std::string> inputTitles;
    std::vector<std::string> inputInitials;
    std::function<void()> onEvents;
    // Runs as a message is shown, before it is answered.
    std::function<void(std::string_view text)> onMessage;
};

// The progress window without a window: the first tick runs at once.
class RecordingProgress : public ProgressView {
  public:
    void SetCaption(std::string_view text) override { caption = text; }
    void SetLabel(std::string_view text) override { label = text; }
    void SetBar(int32_t value) override { bars.push_back(value); }
    void SetPercentText(std::string_view text) override { percentTexts.emplace_back(text); }
    void ShowModal(const std::function<void()>& firstTick) override {
        ++shown;
        firstTick();
        // A second tick of the timer must not start the transfer again.
        firstTick();
    }
    void Unload() override { ++unloaded; }

    std::string caption;
    std::string label;
    std::vector<int32_t> bars;
    std::vector<std::string> percentTexts;
    int shown = 0;
    int unloaded = 0;
};

class AnsweringTimeCheck : public TimeCheckView {
  public:
    explicit AnsweringTimeCheck(std::optional<bool> answer = std::nullopt) : answer_(answer) {}
    std::optional<bool> AskPcTime(std::string_view caption, bool checked) override {
        captions.emplace_back(caption);
        presets.push_back(checked);
        return answer_;
    }

    std::vector<std::string> captions;
    std::vector<bool> presets;

  private:
    std::optional<bool> answer_;
};

inline std::vector<uint8_t> TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

class TransferFixture : public LinkFixture {
  protected:
    void SetUp() override {
        LinkFixture::SetUp();
        ResetMemoryImage();
        ResetPassState();
        ResetCommSession();
        ResetPassWordState();
        PcTimeFlag = 0;
        RadioInfo = RadioInformation{};
        CommPort = radio_.devicePath();
        radio_.PresetEmptyRadio();

        BandCode = 0;
        BandText = GetBandText(0);
        ASSERT_TRUE(SetBandLimits());
        auto fresh = std::make_unique<Codeplug>();
        fresh->ChannelList[0].Valid = 1;
        fresh->ChannelList[0].Name = "Mine";
        CurrentCodeplug = *fresh;
        SaveDataToFileBuf();
        CurFileName = "mine.rdt";
        IsNewFile = false;

        SetTransferWindows({
            .showCommLog = [this] { windowsShown.push_back("log"); },
            .showEmbeddedInformation = [this] { windowsShown.push_back("information"); },
            .recordingListRead = [this] { windowsShown.push_back("recording list"); },
            .recordingRead = [this] { windowsShown.push_back("recording"); },
            .pictureRead = [this] { windowsShown.push_back("picture"); },
            .hidePictureProgress = {},
        });
    }

    void TearDown() override {
        ResetCommSession();
        ResetPassState();
        ResetMemoryImage();
        LinkFixture::TearDown();
    }

    // The codeplug, band and file state a failed transfer must leave alone.
    struct UserData {
        std::unique_ptr<Codeplug> codeplug = std::make_unique<Codeplug>(CurrentCodeplug);
        int16_t bandCode = BandCode;
        std::string bandText = BandText;
        std::array<double, 2> rxLow = RxLowLimit;
        std::string fileName = CurFileName;
        bool isNew = IsNewFile;
    };

    void ExpectUntouched(const UserData& before) {
        EXPECT_TRUE(CurrentCodeplug == *before.codeplug) << "the codeplug changed";
        EXPECT_EQ(BandCode, before.bandCode);
        EXPECT_EQ(BandText, before.bandText);
        EXPECT_EQ(RxLowLimit, before.rxLow);
        EXPECT_EQ(CurFileName, before.fileName);
        EXPECT_EQ(IsNewFile, before.isNew);
    }

    void ExpectIdle() {
        EXPECT_EQ(CurCommKind, kCommIdle);
        EXPECT_EQ(CommStep, 0);
        EXPECT_FALSE(IsCommOpen());
        EXPECT_FALSE(IsProgressVisible());
        EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "0");
    }

    // The frames the emulator answered or dropped, by type.
    std::vector<char> FrameTypes() const {
        std::vector<char> types;
        for (const auto& frame : radio_.Log()) {
            if (!frame.dropped) types.push_back(frame.type);
        }
        return types;
    }

    std::vector<uint32_t> BlockReads() const {
        std::vector<uint32_t> reads;
        for (const auto& frame : radio_.Log()) {
            if (!frame.dropped && frame.type == 'R') reads.push_back(frame.address);
        }
        return reads;
    }

    long Count(char type) const {
        const auto types = FrameTypes();
        return std::count(types.begin(), types.end(), type);
    }

    static std::string Text(int32_t key) { return GetLanguageText(key); }

    // The port message with the reason of language text `reasonKey` (2009 a missing device), naming
    // the device.
    static std::string PortFailureText(int32_t reasonKey, const std::string& port) {
        std::string reason = Text(reasonKey);
        reason.replace(reason.find("%1"), 2, port);
        return Text(2002) + "\n\n" + reason;
    }

    void SetRadioPassWord(std::string_view password) {
        std::vector<uint8_t> bytes(4, 0x00);
        std::copy(password.begin(), password.end(), bytes.begin());
        radio_.Poke(kPassWordAddr, bytes);
    }

    RadioEmulator radio_;
    TransferUiHost ui_;
    std::vector<std::string> windowsShown;
};
