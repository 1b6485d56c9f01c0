#pragma once

// What the link tests share: a UI host that stops a transfer running far too long, and a tiny step
// machine in the hooks (handshake, identity, information 3 and 4, block reads and writes from a
// plan of its own or from the pass schedulers, "END") standing in for the transfer module.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/language.h"
#include "core/program_state.h"
#include "link/comm_log.h"
#include "link/comm_port.h"
#include "link/link_timing.h"
#include "link/passes.h"
#include "link/protocol.h"
#include "link/session_hooks.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

// Scripted answers, and a watchdog: a transfer still running at the deadline is a hang; the test
// fails and the port is closed, which ends the receive loop.
class LinkUiHost : public ScriptedUiHost {
  public:
    explicit LinkUiHost(std::chrono::seconds limit = std::chrono::seconds(30))
        : deadline_(std::chrono::steady_clock::now() + limit) {}

    void ProcessEvents() override {
        ScriptedUiHost::ProcessEvents();
        if (!expired_ && std::chrono::steady_clock::now() > deadline_) {
            expired_ = true;
            ADD_FAILURE() << "the transfer did not end";
            CloseComm();
        }
    }

  private:
    std::chrono::steady_clock::time_point deadline_;
    bool expired_ = false;
};

// One block of the plan: read (and stored) or written with these bytes.
struct PlannedBlock {
    uint32_t address = 0;
    std::optional<std::array<uint8_t, 16>> writeData;
};

// The transfer as the hooks see it: a stand-in for the step machine of the transfer module.
struct MiniTransfer {
    // The blocks come from the pass schedulers (the plan InitPassMap made) instead of `plan`.
    bool passSchedulers = false;
    std::vector<PlannedBlock> plan;
    // The step of the final "END": 69 after a completed transfer, 68 after a failed image build.
    int16_t endStep = kStepEndDone;
    std::size_t next = 0;
    std::vector<bool> ends;  // every endCommSession call, in order
    int restarts = 0;
    int modelChecks = 0;
    std::vector<std::vector<uint8_t>> blocksSeen;  // replies handed to afterCodeplugBlock
    std::function<void()> onBlock;                 // runs before the next step after a stored block

    void Install() {
        LinkSessionHooks hooks;
        hooks.commNextStep = [this] { NextStep(); };
        hooks.checkRadioModel = [this] {
            ++modelChecks;
            return ModelName == "VR70M";
        };
        hooks.endCommSession = [this](bool ok) {
            ends.push_back(ok);
            CloseComm();
            CommStep = 0;
        };
        hooks.restartComm = [this] {
            ++restarts;
            next = 0;
            SendProgramCmd();
        };
        hooks.afterCodeplugBlock = [this](std::span<const uint8_t> reply) {
            blocksSeen.emplace_back(reply.begin(), reply.end());
            if (onBlock) onBlock();
            NextStep();
        };
        SetLinkSessionHooks(std::move(hooks));
    }

    // Opens the port as a transfer does and runs the whole exchange inside the first send.
    void Run(const std::string& device) {
        ASSERT_TRUE(OpenComm(device));
        ASSERT_TRUE(SetCommParam(kCommBaudRate, kCommByteSize, kCommStopBitField, kCommParity, kCommEofChar));
        CommLoopFlag = true;
        SendProgramCmd();
    }

    void NextStep() {
        switch (CommStep) {
            case kStepHandshake:
                CommStep = kStepIdentity;
                SendIdentityRequest();
                break;
            case kStepIdentity:
                CommStep = kStepInfo3;
                SendInfo3Request();
                break;
            case kStepInfo3:
                CommStep = kStepInfo4;
                SendInfo4Request();
                break;
            case kStepInfo4:
                if (passSchedulers) CommStep = kStepBlocks;
                SendNextBlock();
                break;
            case kStepBlocks:
            case kStepBlockWrites:
                SendNextBlock();
                break;
            case kStepEndDone:
            case kStepEndFailed:
                ends.push_back(CommStep == kStepEndDone);
                CloseComm();
                CommStep = 0;
                break;
            default:
                break;
        }
    }

    void SendNextBlock() {
        if (passSchedulers) {
            if (CommStep == kStepBlockWrites) {
                SendWriteBlock();
            } else {
                SendReadRequest();
            }
            return;
        }
        if (next == plan.size()) {
            CommStep = endStep;
            SendEndCmd();
            return;
        }
        const PlannedBlock& block = plan[next++];
        BlockAddr = static_cast<int32_t>(block.address);
        if (block.writeData) {
            CommStep = kStepBlockWrites;
            SendCommData(BuildWriteFrame(block.address, *block.writeData), kAckReplyLen);
        } else {
            CommStep = kStepBlocks;
            SendCommData(BuildReadFrame(block.address), kBlockReplyLen);
        }
    }
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Every link test starts from a reset, with its own configuration folders and the shipped language
// files. Exchanges that must not time out run at the real waits, so that a busy machine cannot
// turn a slow reply into a resend; tests that wait out time-outs scale them down.
class LinkFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ResetLinkState();
        ClearLog();
        SetLinkTimeScale(1.0);
        for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
            dirs_.programDir().write(std::string("language/") + name,
                                     ReadWholeFile(SourceDir() / "data/language" / name));
        }
        SetLanguage(1);
    }

    // The image converters are not restored here: the fixtures whose tests swap them reset the memory
    // image, which restores them.
    void TearDown() override {
        CloseComm();
        SetLinkSessionHooks({});
        SetLinkTimeScale(1.0);
        ResetLinkState();
        ClearLog();
        ResetProgramState();
    }

    // An emulator delay in the units of the program's waits at the scale in use.
    static std::chrono::microseconds Scaled(std::chrono::milliseconds unscaled) {
        return std::chrono::microseconds(static_cast<int64_t>(unscaled.count() * 1000 * LinkTimeScale()));
    }

    ScopedConfigDirs dirs_;
};
