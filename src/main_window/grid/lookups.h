#pragma once

// References shown by name and records found by name or ID. A reference is an index read from a
// record, so it may lie anywhere: an absent record or an index outside its list gives the none value
// of each function, never an error. Names are compared after CutNullStr, exactly and case-sensitively;
// the first present record in list order wins. (FindChannelZone lives in core/reference_maintenance.h.)

#include <cstdint>
#include <string>
#include <string_view>

#include "core/codeplug.h"

// Name of a present channel (0-based index), else the default text.
std::string GetChannelName(const Codeplug& cp, int index, std::string_view defaultText);
// A channel choice: 0 text 2430, 1 text 10320, n >= 2 GetChannelName(n - 2); a negative choice gives
// the default text.
std::string GetChSelectText(const Codeplug& cp, int selection, std::string_view defaultText);
// Names of present records by 0-based index; "" when absent.
std::string GetContactName(const Codeplug& cp, int32_t index);
std::string GetPersonName(const Codeplug& cp, int index);
std::string GetZoneName(const Codeplug& cp, int index);
std::string GetScanListName(const Codeplug& cp, int index);
// Name of a present group-call list by 1-based number, else text 20089.
std::string GetGCallName(const Codeplug& cp, int number);
// A programmable key: 1-6 texts 30062-30067, 7-16 text 30304 and a digit, 17 "*", 18 "#"; else "".
std::string GetKeyName(int32_t keyNumber);
// The same with the language texts from `text` (a list file in another language names keys in its own).
std::string GetKeyName(int32_t keyNumber, std::string (*text)(int32_t key));
// The first `length` characters of CutNullStr(text); a negative length gives "".
std::string GetLeftText(std::string_view text, int length);
std::string GetIdText(int32_t number);
// "" unless CutNullStr(text) is a number; else its value rounded to a 32-bit integer (halves to even),
// zero-padded to `width` digits when width > 0. A number beyond the 32-bit range also gives "".
std::string FormatNumText(std::string_view text, int width);

// Frequencies of a present channel in MHz, -1 when absent; the transmit one as read back from its
// 10 Hz text.
double GetChannelRxFreq(const Codeplug& cp, int index);
double GetChannelTxFreq(const Codeplug& cp, int index);
// Call ID of a present contact, -1 when absent.
int32_t GetContactCallId(const Codeplug& cp, int32_t index);

// Channel index by name, -1 when none.
int FindChannelByName(const Codeplug& cp, std::string_view name);
// Channel index by name and by the 10 Hz texts of both frequencies, -1 when none.
int FindChannelByNameFreq(const Codeplug& cp, std::string_view name, double rxMhz, double txMhz);
int FindScanListByName(const Codeplug& cp, std::string_view name, int defaultIndex);
int FindZoneByName(const Codeplug& cp, std::string_view name, int defaultIndex);
// The 1-based number of the group-call list with the name.
int FindGCallByName(const Codeplug& cp, std::string_view name, int defaultNumber);
// Radio-ID index by name; without a match the first present radio ID, the default only when none is present.
int FindPersonByName(const Codeplug& cp, std::string_view name, int defaultIndex);
// Contact index by call ID, -1 when none.
int32_t FindContactById(const Codeplug& cp, int32_t callId);
// Contact index by name, and by call ID too when callId > 0; without a match the first present contact
// when fallbackToFirst is set and one is present, else the default.
int32_t FindContactByName(const Codeplug& cp, std::string_view name, int32_t defaultIndex, bool fallbackToFirst,
                          int32_t callId);
