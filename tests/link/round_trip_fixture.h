#pragma once

// A codeplug written to the emulated radio and read back into a fresh program state. The oracle is
// the converters' own: the image built from the codeplug written and the image built from the
// codeplug read back hold the same bytes in every block the builders fill, and the radio's memory
// holds the written image.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/memory_map.h"
#include "link/option_image.h"
#include "link/transfer_fixture.h"

using BlockImage = std::map<uint32_t, std::array<uint8_t, 16>>;

// The blocks the builders fill for the codeplug, with their bytes. Builds from a copy: the build
// compacts the contacts of the codeplug it is given.
inline BlockImage ImageOf(const Codeplug& cp) {
    ClearCommData();
    PassMap().Clear();
    auto copy = std::make_unique<Codeplug>(cp);
    SetCommDataAll(*copy);
    EXPECT_TRUE(ImageReady) << "the image did not build";
    BlockImage blocks;
    const auto image = CommData();
    for (uint8_t pass = 1; pass <= 3; ++pass) {
        for (int64_t entry = PassMap().FindFrom(0, pass); entry >= 0;
             entry = PassMap().FindFrom(static_cast<uint32_t>(entry + 1), pass)) {
            const uint32_t address = static_cast<uint32_t>(entry) * kBlockSize;
            std::array<uint8_t, 16> bytes{};
            std::copy_n(image.begin() + address, 16, bytes.begin());
            blocks[address] = bytes;
        }
    }
    PassMap().Clear();
    ClearCommData();
    return blocks;
}

// The first few differing blocks, for the failure message.
inline std::string Differences(const BlockImage& expected, const BlockImage& actual) {
    std::string text;
    int shown = 0;
    auto hex = [](uint32_t value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%07X", value);
        return std::string(buffer);
    };
    for (const auto& [address, bytes] : expected) {
        const auto found = actual.find(address);
        if (found == actual.end()) {
            text += " missing " + hex(address);
        } else if (found->second != bytes) {
            text += " differs " + hex(address);
        } else {
            continue;
        }
        if (++shown == 12) break;
    }
    for (const auto& [address, bytes] : actual) {
        if (shown >= 12) break;
        if (!expected.contains(address)) {
            text += " extra " + hex(address);
            ++shown;
        }
    }
    return text;
}

class RoundTripFixture : public TransferFixture {
  protected:
    // Writes the codeplug, reads it back into `readInto` (a fresh codeplug when null) and compares
    // the images; leaves the codeplug read in CurrentCodeplug.
    void RoundTrip(const Codeplug& original, const Codeplug* readInto = nullptr) {
        // The write puts the PC's time into the options; one fixed time keeps the two images comparable.
        SetPcClock([] { return PcDateTime{2026, 12, 12, 10, 30, 0}; });
        CurrentCodeplug = original;
        SaveDataToFileBuf();
        const BlockImage written = ImageOf(original);
        ASSERT_FALSE(written.empty());

        ASSERT_TRUE(StartProgramWrite(progress_, timeCheck_)) << ::testing::PrintToString(ui_.texts());
        ExpectIdle();
        // The radio holds every block of the image.
        for (const auto& [address, bytes] : written) {
            if (address == kPassWordBlockAddr) continue;  // the write keeps the radio's other bytes there
            ASSERT_EQ(radio_.Peek(address, 16), std::vector<uint8_t>(bytes.begin(), bytes.end()))
                << "radio block " << std::hex << address;
        }

        CurrentCodeplug = readInto != nullptr ? *readInto : *std::make_unique<Codeplug>();
        SaveDataToFileBuf();
        // The password the radio now has was typed earlier in the run.
        TypedPassWord = original.RadioSet.Option.ProgramPassWord.text();
        ui_.messages.clear();
        ASSERT_TRUE(StartProgramRead(progress_)) << ::testing::PrintToString(ui_.texts());
        ExpectIdle();

        const BlockImage readBack = ImageOf(CurrentCodeplug);
        EXPECT_EQ(readBack.size(), written.size());
        EXPECT_TRUE(readBack == written) << "blocks:" << Differences(written, readBack);
        SetPcClock(nullptr);
    }

    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};
