#pragma once

// The radio plays its recordings on its own speaker (kind 6): "recording" puts it into playback
// mode, "END" takes it out, "Z" plays or stops one recording. Each exchange opens the port, sends
// its command without a handshake and ends when the port closes; a stop and the play that follows
// it share one opening.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

extern int32_t PlayIndex;          // 0-based entry of RadioRecordingList sent to play last; -1 none
extern int32_t PlayDuration;       // its Duration, seconds
extern int32_t PendingPlayNumber;  // 1-based entry to play once the current one is stopped; -1 none
extern std::chrono::steady_clock::time_point PlayStart;  // when the radio accepted the last play
extern std::chrono::steady_clock::time_point PlayEnd;    // PlayStart + PlayDuration

// The clock PlayStart and PlayEnd are read from (the steady clock unless a test sets one; an empty
// function puts the steady clock back).
void SetPlaybackClock(std::function<std::chrono::steady_clock::time_point()> clock);

void SendPlayModeIn();
void SendPlayModeOut();
// "Z", the index (most significant byte first), the flag (0 stop, 1 play), the checksum of bytes
// 0 to 5, 06.
std::array<uint8_t, 8> BuildPlayCmd(int32_t index, uint8_t flag);
void SendPlayCmd(uint8_t flag);
// Plays entry `number` (1-based), stopping the last one first while it may still play. False,
// sending nothing, for a number outside the list.
bool PlayRecording(int32_t number);
// The acknowledgement of the last "Z": after a stop the pending play goes out, after a play the
// exchange ends and the playing time starts.
void OnPlayCmdReply();

// What a playback exchange starts with.
enum class PlaybackCommand { ModeIn, ModeOut, Play };
// Runs one exchange to its end; true when the radio acknowledged it. `number` is the 1-based entry
// to play.
bool RunPlaybackExchange(PlaybackCommand command, int32_t number = 0);
// The command of the exchange being started (the link's kind-6 hook).
void SendPlaybackCommand();

// PlayIndex and PendingPlayNumber to -1, as the list window does when it loads.
void ResetPlayIndexes();
// Everything above as at start, the steady clock included (test fixtures).
void ResetPlayback();
