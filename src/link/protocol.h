#pragma once

// The radio protocol: one command, then exactly one reply of a length known in advance. Sending
// with time-outs and retries, the receive loop that collects replies, and the fixed order in which
// a complete reply is offered to the recognisers. What comes after a recognised reply is decided by
// the hooks of link/session_hooks.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Frames. Addresses are big-endian; blocks are always 16 bytes.
inline constexpr std::array<uint8_t, 7> kProgramCmd = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
inline constexpr std::array<uint8_t, 3> kEndCmd = {'E', 'N', 'D'};
inline constexpr uint8_t kIdentityCmd = 0x02;
inline constexpr uint8_t kInfo3Cmd = 0x03;
inline constexpr uint8_t kInfo4Cmd = 0x04;
inline constexpr uint8_t kReadCmd = 'R';
inline constexpr uint8_t kWriteCmd = 'W';
inline constexpr uint8_t kBlockReplyFirst = 'W';
inline constexpr uint8_t kIdentityReplyFirst = 'I';
inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kBlockLength = 0x10;

inline constexpr int kProgramReplyLen = 3;    // "NK", 06
inline constexpr int kIdentityReplyLen = 16;  // "I", model[7], band, version[4], -, hardware, 06
inline constexpr int kInfoReplyLen = 18;      // request byte, text[16], 06
inline constexpr int kBlockReplyLen = 24;     // "W", address[4], 10, data[16], checksum, 06
inline constexpr int kAckReplyLen = 1;        // 06
inline constexpr std::size_t kBlockFrameLen = 24;
inline constexpr std::size_t kBlockDataOffset = 6;

// Steps of a transfer (CommStep) that the time-out rule tells apart; the step machine uses the rest.
inline constexpr int16_t kStepHandshake = 1;
inline constexpr int16_t kStepInfo4 = 2;
inline constexpr int16_t kStepBlocks = 3;
inline constexpr int16_t kStepBlockWrites = 4;
inline constexpr int16_t kStepIdentity = 11;
inline constexpr int16_t kStepInfo3 = 12;
inline constexpr int16_t kStepRecordingList = 21;
inline constexpr int16_t kStepEndFailed = 68;  // "D": "END" after a write whose image failed to build
inline constexpr int16_t kStepEndDone = 69;    // "E": "END" after a completed transfer

inline constexpr std::size_t kRxBufSize = 128;

// Link state: one transfer at a time.
extern std::vector<uint8_t> TxBuf;  // the last command sent, kept for resending
extern int16_t TxLen;
extern int16_t ReplyLen;  // reply length awaited for the last command
extern int16_t RxLength;  // reply bytes awaited now
extern std::array<uint8_t, kRxBufSize> RxBuf;
extern int16_t RxCount;
extern int16_t RetryCount;  // resends of the last command
extern bool ReplyAwaited;   // tells the receive loop to read
extern int16_t CommStep;
extern int32_t BlockAddr;  // radio address of the block last requested or sent

// What the last identity and information replies said.
extern int16_t RadioBandCode;
extern std::string RadioBandText;  // "" for a code that is not a band of ours
extern std::string InfoText3;
extern std::string InfoText4;

// Every value above as it is before the first transfer (the port is left alone).
void ResetLinkState();

std::array<uint8_t, 6> BuildReadFrame(uint32_t address);
// The write frame of the 16 bytes with its checksum and 06; the same layout as a block reply.
std::array<uint8_t, kBlockFrameLen> BuildWriteFrame(uint32_t address, std::span<const uint8_t, 16> data);

// Sends one command and waits for its reply. Only ResendLastCmd resends (the command is then the
// one in TxBuf); only the handshake takes the long time-out. An error anywhere in the send or in
// the rest of the transfer that runs inside it closes the port, shows text 2002 and ends the
// transfer as failed.
void SendCommData(std::span<const uint8_t> command, int replyLength, bool resend = false, bool longTimeOut = false);
void SendProgramCmd();
void SendIdentityRequest();
void SendInfo3Request();
void SendInfo4Request();
void SendEndCmd();
void ResendLastCmd();
bool IsLastCmdProgram();
// The last command entered playback mode ("recording") or left it ("END" of a playback exchange):
// its "NK" 06 reply ends the exchange, and its failure ends playback mode in error.
bool IsPlayModeReply();

// Low 8 bits of the sum of bytes first to last; a last index of 0 means the third-last byte.
// Indexes outside the bytes add nothing.
uint8_t GetCheckSum(std::span<const uint8_t> bytes, int first, int last);
// GetCheckSum of the range equals the byte at the checksum index (0: the second-last byte); false
// when that index is outside the bytes.
bool IsCheckSumOK(std::span<const uint8_t> bytes, int first, int last, int checksumIndex);

// Recognisers: each takes a reply only at its exact length. The parsers store what they read.
bool IsProgramReply(std::span<const uint8_t> reply);
bool IsAckReply(std::span<const uint8_t> reply);
// ModelName, RadioBandCode, RadioBandText, RadioInfo.RadioFre, RadioVersion and RadioHwVersion.
bool ParseIdentityReply(std::span<const uint8_t> reply);
bool ParseInfo3Reply(std::span<const uint8_t> reply);
bool ParseInfo4Reply(std::span<const uint8_t> reply);
// A block reply for BlockAddr with a correct checksum.
bool IsReadBlockReply(std::span<const uint8_t> reply);

// The big-endian address in bytes 1 to 4 of a block frame or reply; the caller checks the length.
uint32_t FrameAddress(std::span<const uint8_t> frame);

// Copies the data bytes of a block frame into CommData at the frame's address. At most the 16 data
// bytes the frame holds are taken; bytes whose address lies outside the image are skipped.
void StoreBlock(std::span<const uint8_t> reply);

// Runs while the port is open, letting window events through and reading whenever a reply is
// awaited; only the send that finds CommLoopFlag set runs it.
void ReceiveLoop();
// Reads what the port has of the awaited reply and passes it on.
void OnCommReceive();
// Bytes of the awaited reply as one read returned them (none: the read timed out): collects them
// and dispatches a complete reply, or handles the time-out.
void OnReplyBytes(std::span<const uint8_t> bytes);
