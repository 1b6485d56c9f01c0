#include "signalling/five_tone/info_codes.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/unicode.h"

namespace {

constexpr int kKill = 3;
constexpr int kStun = 4;
constexpr int kWakeUp = 5;

bool NameOff(int function) { return function == 0 || function == 6; }

}  // namespace

void ChooseInfoFunction(InfoCodeForm& form, int function) {
    form.function = function;
    // The response list holds all three again, its choice kept.
    form.responses = kInfoResponses;
    switch (function) {
        case 2:
        case 6:
            form.response = 0;
            form.responseEnabled = false;
            break;
        case 1:
            form.responseEnabled = true;
            form.responses = 2;
            form.response = 0;
            break;
        case kKill:
        case kStun:
        case kWakeUp:
            form.response = 2;
            form.responseEnabled = false;
            break;
        default:
            form.responseEnabled = true;
            break;
    }
    form.nameEnabled = !NameOff(function);
    if (!form.nameEnabled) form.name.clear();
}

std::string InfoCodeText(const Tone5Infomation2& record) {
    const auto& units = record.Tones.units();
    const std::size_t count = std::min<std::size_t>(record.ToneCount, units.size());
    return Utf16ToUtf8(std::u16string_view(units.data(), count));
}

InfoCodeForm ShowInfoCode(const Tone5Infomation2& record) {
    InfoCodeForm form;
    ChooseInfoFunction(form, record.CodeType < kInfoFunctions ? record.CodeType : 0);
    form.response = record.UncodeAck < form.responses ? record.UncodeAck : 0;
    form.code = record.ToneCount != 0 ? InfoCodeText(record) : "";
    form.name = NameOff(form.function) ? "" : record.ToneShow.text();
    return form;
}

void SaveInfoCode(const InfoCodeForm& form, Tone5Infomation2& record) {
    record.CodeType = static_cast<uint8_t>(form.function);
    record.UncodeAck = static_cast<uint8_t>(form.response);
    record.Tones = form.code;
    record.ToneCount =
        static_cast<uint8_t>(std::min<std::size_t>(Utf8ToUtf16(form.code).size(), decltype(record.Tones)::kLength));
    record.ToneShow = CutNullStr(form.name);
}

InfoCodeCheck CheckKillStunWaken(const Tone5Data& edit) {
    InfoCodeCheck check;
    const std::string selfId = edit.UncodeTones.text();
    bool killOrStun = false;
    bool wakeUp = false;
    bool conflict = false;
    for (const Tone5Infomation2& info : edit.InfoCode.items) {
        const int function = info.CodeType;
        if (function == kKill || function == kStun) killOrStun = true;
        if (function == kWakeUp) wakeUp = true;
        if (function < kKill || function > kWakeUp) continue;
        const std::string code = InfoCodeText(info);
        if (code == selfId) return {false, {60350}};
        for (const Tone5Infomation2& other : edit.InfoCode.items) {
            if (other.CodeType != function && InfoCodeText(other) == code) conflict = true;
        }
    }
    if (killOrStun && !wakeUp) {
        check.ok = false;
        check.messages.push_back(60300);
    }
    if (conflict) {
        check.ok = false;
        check.messages.push_back(60301);
    }
    return check;
}
