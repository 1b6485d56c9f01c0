#pragma once

// The radio's side of the link protocol on a pseudo-terminal, for tests and benchmarks: the
// program opens devicePath() as its serial port and runs real transfers through its own serial
// code. The emulator serves frames on a thread of its own until it is destroyed; every member may
// be called from any thread meanwhile.
//
// Frames are recognised by their first byte and collected until their length is reached; an
// unknown first byte, a frame whose constant bytes or checksum are wrong and a frame that stays
// incomplete longer than the gap are dropped whole without a reply. The program resends after
// its time-out, so silence is always safe. Requests are answered in any state unless strict.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class RadioEmulator {
  public:
    // A frame the emulator received, and the reply it sent (empty when it stayed silent).
    struct LoggedFrame {
        // First byte of the frame: 'P' handshake, 0x02/0x03/0x04, 'R', 'W', 'E', 'X', 'V', 'M', 'r', 'Z'.
        char type = 0;
        uint32_t address = 0;  // block address (R, W), recording index (V, M, Z)
        uint32_t offset = 0;   // data offset (M)
        std::vector<uint8_t> frame{};
        std::vector<uint8_t> reply{};                  // every byte sent or scheduled for the frame, faults applied
        std::chrono::steady_clock::time_point time{};  // when the frame was complete (or dropped)
        bool dropped = false;  // unknown byte, broken or incomplete frame: dropped whole, unanswered
    };

    enum class FaultAction {
        Silent,           // no reply
        Delay,            // reply after `delay`
        Partial,          // only the first `count` bytes of the reply
        Split,            // the reply in two pieces, `count` bytes first, then the rest after `delay`
        CorruptChecksum,  // block and "M" replies: checksum off by one
        WrongAddress,     // block replies name `wrongAddress` instead of the one asked for (checksum kept right)
        WrongFirstByte,   // the first byte inverted
        WrongLengthByte,  // block replies: byte 5 is 0F instead of 10 (checksum kept right)
        MissingTrailer,   // the final 06 replaced by 00
        ExtraBytes,       // `count` bytes `extraByte` after the reply, in the same write
        StrayByteAfter,   // one unsolicited byte `extraByte`, `delay` after the reply
        NonAck,           // "W" and "Z": answer 15 instead of 06 and ignore the frame (a refused frame)
        HangUp,           // no reply: the line is closed as by HangUp(), right at the frame
    };

    // Applies to frames of `type` (0 = any) and, when set, only at `address` (the block address of
    // "R" and "W", the index of "V", "M" and "Z"); to the first `attempts` matching frames (0 = every
    // one) counted from when the rule was added. Only frames the emulator answers are counted:
    // dropped frames and those a strict emulator ignores are not. Every rule that applies acts, in
    // the order added. Apart from NonAck a fault changes only the reply: the frame still takes
    // effect (a "W" is stored, "END" ends the session).
    struct FaultRule {
        char type = 0;
        std::optional<uint32_t> address{};
        int attempts = 0;
        FaultAction action = FaultAction::Silent;
        std::chrono::microseconds delay{0};
        std::size_t count = 0;
        uint32_t wrongAddress = 0;
        // 06 by default: a stale acknowledgement is the surplus most likely to pass for a reply.
        uint8_t extraByte = 0x06;
    };

    enum class Mode { Idle, Programming, Playback };

    struct Recording {
        int32_t recNumber = 0;
        int32_t dataLen = 0;  // as reported in the entry
        int16_t duration = 0;
        int16_t year = 2026, month = 1, day = 1, hour = 0, minute = 0;
        uint8_t rxTxType = 0, callType = 0;
        uint16_t extraWord = 0;
        uint32_t callId = 0xFFFFFFFF;
        std::vector<uint8_t> data;
    };

    RadioEmulator();
    RadioEmulator(const RadioEmulator&) = delete;
    RadioEmulator& operator=(const RadioEmulator&) = delete;
    ~RadioEmulator();

    // The pseudo-terminal's slave, to be opened as the serial port. Throws std::system_error from
    // the constructor when no pseudo-terminal can be had.
    const std::string& devicePath() const;

    // Identity and information replies.
    void SetModel(const std::string& model);             // "VR70M" by default; at most 7 bytes are sent
    void SetBandCode(uint8_t bandCode);                  // 0 by default
    void SetVersionBytes(std::array<uint8_t, 4> bytes);  // "1030" by default
    void SetHardwareByte(uint8_t value);                 // 0x10 by default
    void SetInfoTexts(const std::string& text3, const std::string& text4);

    // Memory: never-written bytes read as the fill (0 by default).
    void SetFill(uint8_t fill);
    // Every "1 = used" bitmap 0, the contact bitmap and contact index all FF: a radio with no records.
    void PresetEmptyRadio();
    void Poke(uint32_t address, std::span<const uint8_t> bytes);
    std::vector<uint8_t> Peek(uint32_t address, std::size_t count) const;
    // Copies the image's bytes of the given ranges ([begin, end) addresses) into the memory.
    void SeedFromImage(std::span<const uint8_t> image, const std::vector<std::pair<uint32_t, uint32_t>>& ranges);

    void SetRecordings(std::vector<Recording> recordings);
    // The count the "X" reply gives (by default the number of recordings); -1 and > 50,000 for tests.
    void SetRecordingCountOverride(std::optional<int32_t> count);

    void AddFault(const FaultRule& rule);
    void ClearFaults();
    // Stay silent to requests outside their state ("R" before "PROGRAM" and the like). In playback
    // mode "PROGRAM" (answered, mode kept) and the programming requests (served, programming mode)
    // are always accepted.
    void SetStrict(bool strict);
    // Pace replies at 921600 baud, 10 bits a byte: a reply is sent whole when its last byte would
    // have arrived over a real line, after the frame's own bytes and the replies before it.
    void SetLineSpeedPacing(bool on);
    // How long an incomplete frame may wait for its next byte before it is dropped; 50 ms by
    // default. Keep it below the program's soonest resend when its time-outs are scaled down.
    void SetIncompleteFrameGap(std::chrono::microseconds gap);
    // Closes the master side: the program's reads fail from then on, as when the cable is pulled.
    // Replies not yet sent are dropped. Returns once the master is closed.
    void HangUp();

    // Mode and the recording "Z" last started (none after a stop); both survive port closes.
    Mode CurrentMode() const;
    std::optional<uint32_t> PlayingIndex() const;

    std::vector<LoggedFrame> Log() const;
    void ClearLog();
    // Waits (without a fixed sleep) until `count` frames have been logged or the time-out passes.
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until an incomplete frame of at least `count` bytes is held, for tests of frames that
    // arrive in pieces.
    bool WaitForBufferedBytes(std::size_t count, std::chrono::milliseconds timeout) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};
