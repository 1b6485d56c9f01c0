#include "core/repeated_names.h"

#include "core/language.h"

namespace {

constexpr int32_t kChannelKeyText = 20094;    // "CH"
constexpr int32_t kFirstCallTypeText = 20550;  // private, group and all call
constexpr int kCallTypes = 3;

}  // namespace

std::string ChannelKeyText(int32_t channelNumber) {
    return GetLanguageText(kChannelKeyText) + " " + std::to_string(channelNumber);
}

std::string ContactKeyText(int32_t callId, int callType) {
    std::string key = std::to_string(callId);
    if (callType >= 0 && callType < kCallTypes) key += ", " + GetLanguageText(kFirstCallTypeText + callType);
    return key;
}
