#include "support/radio_emulator_frames.h"

#include <algorithm>
#include <string_view>

namespace radio_frames {

namespace {

constexpr std::string_view kProgram = "PROGRAM";
constexpr std::string_view kEnd = "END";
constexpr std::string_view kRecording = "recording";

bool Spells(std::span<const uint8_t> frame, std::string_view word) {
    return frame.size() == word.size() && std::equal(word.begin(), word.end(), frame.begin(),
                                                     [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A text field of `width` bytes, cut or padded with 00.
void PutText(std::vector<uint8_t>& out, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

}  // namespace

std::size_t FrameLength(uint8_t first) {
    switch (first) {
        case 'P':
            return kProgram.size();
        case 0x02:
        case 0x03:
        case 0x04:
            return 1;
        case 'R':
            return 6;
        case 'W':
            return 24;
        case 'E':
            return kEnd.size();
        case 'X':
        case 'V':
            return 6;
        case 'M':
            return 10;
        case 'r':
            return kRecording.size();
        case 'Z':
            return 8;
        default:
            return 0;
    }
}

bool IsWellFormed(std::span<const uint8_t> frame) {
    if (frame.empty() || frame.size() != FrameLength(frame[0])) return false;
    switch (frame[0]) {
        case 'P':
            return Spells(frame, kProgram);
        case 'E':
            return Spells(frame, kEnd);
        case 'r':
            return Spells(frame, kRecording);
        case 'R':
            return frame[5] == kBlockLength;
        case 'W':
            return frame[5] == kBlockLength && frame[22] == Checksum(frame, 1, 21) && frame[23] == kAck;
        case 'X':
            return frame[1] == 0 && frame[2] == 0 && frame[3] == 0 && frame[4] == 0 && frame[5] == kAck;
        case 'V':
            return frame[5] == kAck;
        case 'M':
            return frame[9] == kBlockLength;
        // Only play (1) and stop (0) exist; another flag is as broken as a bad checksum.
        case 'Z':
            return frame[5] <= 1 && frame[6] == Checksum(frame, 0, 5) && frame[7] == kAck;
        default:
            return true;  // 02, 03 and 04 are the whole frame
    }
}

uint8_t Checksum(std::span<const uint8_t> bytes, std::size_t first, std::size_t last) {
    unsigned sum = 0;
    for (std::size_t i = first; i <= last && i < bytes.size(); ++i) sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

uint32_t BigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

std::vector<uint8_t> HandshakeReply() { return {'N', 'K', kAck}; }

std::vector<uint8_t> IdentityReply(const std::string& model, uint8_t bandCode, const std::array<uint8_t, 4>& version,
                                   uint8_t hardware) {
    std::vector<uint8_t> reply{'I'};
    PutText(reply, model, 7);
    reply.push_back(bandCode);
    reply.insert(reply.end(), version.begin(), version.end());
    reply.push_back(0);
    reply.push_back(hardware);
    reply.push_back(kAck);
    return reply;
}

std::vector<uint8_t> InfoReply(uint8_t request, const std::string& text) {
    std::vector<uint8_t> reply{request};
    PutText(reply, text, 16);
    reply.push_back(kAck);
    return reply;
}

std::vector<uint8_t> BlockReply(uint32_t address, std::span<const uint8_t> data16) {
    std::vector<uint8_t> reply{'W'};
    PutBigEndian32(reply, address);
    reply.push_back(kBlockLength);
    reply.insert(reply.end(), data16.begin(), data16.begin() + 16);
    reply.push_back(0);
    reply.push_back(kAck);
    ResealBlockReply(reply);
    return reply;
}

void ResealBlockReply(std::vector<uint8_t>& reply) {
    if (reply.size() == kBlockReplyLength) reply[kBlockChecksumAt] = Checksum(reply, 1, 21);
}

std::vector<uint8_t> CountReply(int32_t count) {
    std::vector<uint8_t> reply{'X'};
    PutBigEndian32(reply, static_cast<uint32_t>(count));
    reply.push_back(kAck);
    return reply;
}

std::vector<uint8_t> EntryReply(const RadioEmulator::Recording* recording) {
    std::vector<uint8_t> reply{'V'};
    RadioEmulator::Recording none;
    none.year = none.month = none.day = 0;
    none.callId = 0;
    const auto& r = recording ? *recording : none;
    PutLittleEndian(reply, static_cast<uint32_t>(r.recNumber), 4);
    PutLittleEndian(reply, 0, 4);
    PutLittleEndian(reply, static_cast<uint32_t>(r.dataLen), 4);
    PutLittleEndian(reply, static_cast<uint16_t>(r.duration), 2);
    PutLittleEndian(reply, static_cast<uint16_t>(r.year), 2);
    for (int16_t field : {r.month, r.day, r.hour, r.minute}) reply.push_back(static_cast<uint8_t>(field));
    reply.push_back(r.rxTxType);
    reply.push_back(r.callType);
    PutLittleEndian(reply, r.extraWord, 2);
    PutBigEndian32(reply, r.callId);
    PutLittleEndian(reply, 0, 4);
    reply.push_back(kAck);
    return reply;
}

std::vector<uint8_t> DataReply(uint32_t index, uint32_t offset, const RadioEmulator::Recording* recording) {
    // Bytes 1-9 are not examined by the program: they repeat the request.
    std::vector<uint8_t> reply{'M'};
    PutBigEndian32(reply, index);
    PutBigEndian32(reply, offset);
    reply.push_back(kBlockLength);
    for (uint32_t i = 0; i < 16; ++i) {
        const uint64_t at = uint64_t{offset} + i;
        reply.push_back(recording && at < recording->data.size() ? recording->data[at] : 0);
    }
    reply.push_back(Checksum(reply, 1, 25));
    reply.push_back(kAck);
    return reply;
}

}  // namespace radio_frames
