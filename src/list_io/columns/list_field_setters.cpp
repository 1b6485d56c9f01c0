#include "list_io/columns/list_field_setters.h"

#include <string>

#include "list_io/columns/list_import_fields.h"

namespace {

// A value out of its field's range is named with the cell's text, which the number came from.
template <void (*Setter)(const ImportFieldTarget&, PortListKind, int32_t, int16_t, std::string_view)>
void NamingTheCell(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                   std::string_view text) {
    try {
        Setter(target, kind, number, code, text);
    } catch (const ImportValueOutOfRange& failure) {
        throw ImportFieldFailure("\"" + std::string(text) + "\": " + failure.what());
    }
}

void SetChannelOfKind(const ImportFieldTarget& target, PortListKind, int32_t number, int16_t code,
                      std::string_view text) {
    SetChannelField(target, number, code, text);
}

}  // namespace

ImportFieldSetter GetImportFieldSetter(PortListKind kind) {
    switch (kind) {
        case PortListKind::Channel:
            return NamingTheCell<SetChannelOfKind>;
        case PortListKind::RadioId:
        case PortListKind::Zone:
        case PortListKind::ScanList:
        case PortListKind::Contact:
        case PortListKind::GroupCall:
        case PortListKind::RoamingZone:
            return NamingTheCell<SetDigitalListField>;
        case PortListKind::FiveToneCode:
        case PortListKind::TwoToneCode:
        case PortListKind::DtmfCode:
        case PortListKind::QuickCall:
        case PortListKind::StatusMessage:
        case PortListKind::OneTouch:
        case PortListKind::Aprs:
        case PortListKind::GpsZone:
            return NamingTheCell<SetSignallingField>;
        default:
            return nullptr;
    }
}

std::optional<std::string> SetImportField(const ImportFieldTarget& target, PortListKind kind, int32_t number,
                                          int16_t code, std::string_view field) {
    const ImportFieldSetter setter = GetImportFieldSetter(kind);
    if (setter == nullptr) return std::nullopt;
    try {
        setter(target, kind, number, code, FieldView(field));
    } catch (const ImportFieldFailure& failure) {
        return failure.what();
    }
    return std::nullopt;
}
