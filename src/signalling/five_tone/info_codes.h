#pragma once

// The sixteen 5-Tone information codes without a window: what the information-code frame shows of
// one code, how a function choice changes the response list and the name box, the save of the
// frame into its record, and the kill, stun and wake-up check OK runs.

#include <cstdint>
#include <string>
#include <vector>

#include "core/signalling_records.h"

inline constexpr int kInfoCodes = 16;
inline constexpr int kInfoFunctions = 7;
inline constexpr int kInfoResponses = 3;
// Characters the user may type into the code and name boxes; a loaded text is shown whole.
inline constexpr int kInfoCodeTyped = 12;
inline constexpr int kInfoNameTyped = 7;

// The function entries' and response entries' language keys (section OPTION), in list order.
inline constexpr int32_t kInfoFunctionKeys[kInfoFunctions] = {60098, 60075, 60074, 60069, 60093, 60082, 60099};
inline constexpr int32_t kInfoResponseKeys[kInfoResponses] = {60057, 60058, 60059};

// What the frame's controls show of one information code.
struct InfoCodeForm {
    int function = 0;                // Combo7(0)
    int responses = kInfoResponses;  // entries of Combo7(1): all three, or the first two
    int response = 0;                // Combo7(1)
    bool responseEnabled = true;
    bool nameEnabled = true;
    std::string code;  // Text5
    std::string name;  // Text7

    bool operator==(const InfoCodeForm&) const = default;
};

// A function chosen (by the user or the show): the response list refilled keeping its choice, then
// set by the function (functions 3, 4 and 5 answer with the third response, 2 and 6 with the first,
// 1 offers two); functions 0 and 6 empty and disable the name.
void ChooseInfoFunction(InfoCodeForm& form, int function);

// The record shown: its function chosen (a function above 6 shows the first), then its response (one
// the list does not offer shows the first), its code (ToneCount characters) and its name.
InfoCodeForm ShowInfoCode(const Tone5Infomation2& record);

// The frame into the record: function, response, code and its length, name; the rest kept.
void SaveInfoCode(const InfoCodeForm& form, Tone5Infomation2& record);

// The code an information code holds: its first ToneCount characters, at most the field's 13.
std::string InfoCodeText(const Tone5Infomation2& record);

// The check of the kill, stun and wake-up codes against the self ID and each other: whether OK may
// go on, and the keys (section OPTION) of the messages to show, in order.
struct InfoCodeCheck {
    bool ok = true;
    std::vector<int32_t> messages;

    bool operator==(const InfoCodeCheck&) const = default;
};
InfoCodeCheck CheckKillStunWaken(const Tone5Data& edit);
