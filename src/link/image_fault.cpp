#include "link/image_fault.h"

#include "core/language.h"

namespace {

constexpr int32_t kRecordFieldText = 99132;
constexpr int32_t kSettingsFieldText = 99133;

std::optional<ImageFaultPlace>& Fault() {
    static std::optional<ImageFaultPlace> fault;
    return fault;
}

}  // namespace

uint8_t PackedByte(std::initializer_list<PackedBits> fields) {
    int sum = 0;
    int shift = 0;
    for (const PackedBits& bits : fields) {
        sum += bits.value * (1 << shift);
        shift += bits.width;
    }
    if (sum >= 0 && sum <= 0xFF) return static_cast<uint8_t>(sum);
    for (const PackedBits& bits : fields) {
        if (bits.value < 0 || bits.value >= (1 << bits.width)) throw ImageValueError(bits.field, "value outside its bits");
    }
    throw ImageValueError(fields.begin()->field, "value does not fit its byte");
}

const std::optional<ImageFaultPlace>& LastImageFault() { return Fault(); }

void ClearImageFault() { Fault().reset(); }

void NoteImageFault(const ImageFaultPlace& place) {
    if (!Fault()) Fault() = place;
}

std::string ImageFaultText(const ImageFaultPlace& place) {
    std::string list = GetLanguageText(place.listKey);
    while (!list.empty() && list.back() == ' ') list.pop_back();
    if (place.number <= 0) return FillText(GetLanguageText(kSettingsFieldText), {list, place.field});
    std::string record = std::to_string(place.number);
    if (!place.name.empty()) record += " \"" + place.name + "\"";
    return FillText(GetLanguageText(kRecordFieldText), {list, record, place.field});
}
