#include "list_io/list_field_setters.h"

#include "list_io/list_import_fields.h"

std::optional<std::string> SetImportField(const ImportFieldTarget& target, PortListKind kind, int32_t number,
                                          int16_t code, std::string_view field) {
    return SetImportFieldText(target, kind, number, code, FieldView(field));
}

std::optional<std::string> SetImportFieldText(const ImportFieldTarget& target, PortListKind kind, int32_t number,
                                              int16_t code, std::string_view text) {
    try {
        switch (kind) {
            case PortListKind::Channel:
                SetChannelField(target, number, code, text);
                break;
            case PortListKind::RadioId:
            case PortListKind::Zone:
            case PortListKind::ScanList:
            case PortListKind::Contact:
            case PortListKind::GroupCall:
            case PortListKind::RoamingZone:
                SetDigitalListField(target, kind, number, code, text);
                break;
            case PortListKind::FiveToneCode:
            case PortListKind::TwoToneCode:
            case PortListKind::DtmfCode:
            case PortListKind::QuickCall:
            case PortListKind::StatusMessage:
            case PortListKind::OneTouch:
            case PortListKind::Aprs:
            case PortListKind::GpsZone:
                SetSignallingField(target, kind, number, code, text);
                break;
            default:
                break;
        }
    } catch (const ImportFieldFailure& failure) {
        return failure.what();
    }
    return std::nullopt;
}
