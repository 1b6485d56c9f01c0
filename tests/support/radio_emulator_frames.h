#pragma once

// The radio's frame table and reply encoders, free of any I/O, for the radio emulator.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/radio_emulator.h"

namespace radio_frames {

inline constexpr uint8_t kAck = 0x06;
// Any byte but 06 tells the program a frame was refused; 15 is the usual negative acknowledgement.
inline constexpr uint8_t kRefused = 0x15;
inline constexpr uint8_t kBlockLength = 0x10;
inline constexpr std::size_t kBlockReplyLength = 24;
inline constexpr std::size_t kBlockChecksumAt = 22;
inline constexpr std::size_t kDataReplyLength = 28;
inline constexpr std::size_t kDataChecksumAt = 26;

// The length of the frame that begins with `first`; 0 when no frame begins with it.
std::size_t FrameLength(uint8_t first);

// A complete frame (of FrameLength bytes) whose constant bytes and checksum are right.
bool IsWellFormed(std::span<const uint8_t> frame);

// Low 8 bits of the sum of bytes [first, last].
uint8_t Checksum(std::span<const uint8_t> bytes, std::size_t first, std::size_t last);

uint32_t BigEndian32(std::span<const uint8_t> bytes, std::size_t at);

std::vector<uint8_t> HandshakeReply();
std::vector<uint8_t> IdentityReply(const std::string& model, uint8_t bandCode, const std::array<uint8_t, 4>& version,
                                   uint8_t hardware);
std::vector<uint8_t> InfoReply(uint8_t request, const std::string& text);
std::vector<uint8_t> BlockReply(uint32_t address, std::span<const uint8_t> data16);
// Recomputes the checksum of a block reply after one of its bytes 1-21 changed.
void ResealBlockReply(std::vector<uint8_t>& reply);
std::vector<uint8_t> CountReply(int32_t count);
// `recording` null: an entry of zeros.
std::vector<uint8_t> EntryReply(const RadioEmulator::Recording* recording);
// `recording` null, or bytes beyond its data: zeros.
std::vector<uint8_t> DataReply(uint32_t index, uint32_t offset, const RadioEmulator::Recording* recording);

}  // namespace radio_frames
