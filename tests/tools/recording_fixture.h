#pragma once

// What the recording tests share: the transfer fixture with the recording hooks installed and the
// recording state reset, recordings for the emulator, and the frames it logged.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data_reset.h"
#include "core/program_records.h"
#include "link/transfer_fixture.h"
#include "tools/recording_hooks.h"
#include "tools/recording_playback.h"
#include "tools/recording_transfer.h"

class RecordingFixture : public TransferFixture {
  protected:
    void SetUp() override {
        TransferFixture::SetUp();
        ResetAll();
        installation_ = std::make_unique<RecordingTransferInstallation>(RecordingWindowHooks{
            .showListByComm = [this] { windowsShown.push_back("list shown"); },
            .showRecordingByComm = [this] { windowsShown.push_back("recording shown"); },
            .playModeOver = [this](bool error) { playModeOver.push_back(error); },
        });
    }
    void TearDown() override {
        installation_.reset();
        ResetAll();
        TransferFixture::TearDown();
    }

    static void ResetAll() {
        ResetRecordingTransfer();
        ResetPlayback();
        RadioRecordingList = {};
        RadioRecordingDataList = {};
        ResetRadioRecordings();
    }

    // Recording i of a radio: number 100 + i, `length` data bytes of a pattern of its own.
    static RadioEmulator::Recording Sample(int i, int32_t length = 0, int16_t duration = 30) {
        RadioEmulator::Recording r;
        r.recNumber = 100 + i;
        r.dataLen = length;
        r.duration = duration;
        r.year = 2026;
        r.month = 3;
        r.day = static_cast<int16_t>(1 + i % 28);
        r.hour = 14;
        r.minute = 5;
        r.rxTxType = static_cast<uint8_t>(i % 3);
        r.callType = static_cast<uint8_t>((i + 1) % 3);
        r.extraWord = static_cast<uint16_t>(0xA000 + i);
        r.callId = static_cast<uint32_t>(5000 + i);
        for (int32_t b = 0; b < length; ++b) r.data.push_back(static_cast<uint8_t>(b * 7 + i));
        return r;
    }

    // The frames of a type the emulator answered (dropped ones left out).
    std::vector<RadioEmulator::LoggedFrame> Frames(char type) const {
        std::vector<RadioEmulator::LoggedFrame> frames;
        for (const auto& frame : radio_.Log()) {
            if (!frame.dropped && frame.type == type) frames.push_back(frame);
        }
        return frames;
    }

    std::unique_ptr<RecordingTransferInstallation> installation_;
    std::vector<bool> playModeOver;
};
