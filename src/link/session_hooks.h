#pragma once

// What the reply dispatcher calls beyond the frames: the transfer's step machine, the model check,
// the end of a transfer, the password block test and the tools' own replies. The transfer module
// installs them; tests install their own. A hook left empty does nothing (an empty model check
// fails, an empty recogniser recognises nothing).

#include <cstdint>
#include <functional>
#include <span>

struct LinkSessionHooks {
    // A reply was recognised: send the next command of the transfer, or end it.
    std::function<void()> commNextStep;
    // The identity reply was parsed: whether the transfer may go on with this radio.
    std::function<bool()> checkRadioModel;
    // Ends the transfer, closing the port, and reports the result.
    std::function<void(bool ok)> endCommSession;
    // Retry after three failures: the transfer starts again from the handshake.
    std::function<void()> restartComm;
    // A codeplug block reply was stored: the password block test, then the next step.
    std::function<void(std::span<const uint8_t> reply)> afterCodeplugBlock;
    // The recording and picture recognisers in their order: true when one accepted and took the
    // reply (a picture block stored); the dispatcher then calls commNextStep.
    std::function<bool(std::span<const uint8_t> reply)> recordingOrPictureReply;
    // The play command was acknowledged.
    std::function<void()> onPlayCmdReply;
    // Playback mode ended (error: it ended by a failure).
    std::function<void(bool error)> notifyPlayModeOver;
};

void SetLinkSessionHooks(LinkSessionHooks hooks);
const LinkSessionHooks& LinkHooks();
