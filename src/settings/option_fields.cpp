#include "settings/option_fields.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace {

// Calls use(member) with the int16_t or uint8_t the field names, the entry of an array field included.
template <class Record, class Use>
bool VisitOptionField(Record& option, const OptionField& field, Use&& use) {
    bool found = false;
    ModeSetting::ForEachField(option, [&](std::string_view name, auto& member) {
        if (found || name != field.name) return;
        using M = std::remove_cvref_t<decltype(member)>;
        if constexpr (std::is_same_v<M, int16_t> || std::is_same_v<M, uint8_t>) {
            if (field.index < 0) {
                use(member);
                found = true;
            }
        } else if constexpr (requires {
                                 typename M::value_type;
                                 std::tuple_size<M>::value;
                             }) {
            using E = typename M::value_type;
            if constexpr (std::is_same_v<E, int16_t> || std::is_same_v<E, uint8_t>) {
                if (field.index >= 0 && static_cast<std::size_t>(field.index) < member.size()) {
                    use(member[static_cast<std::size_t>(field.index)]);
                    found = true;
                }
            }
        }
    });
    return found;
}

}  // namespace

int32_t ReadOptionField(const ModeSetting& option, const OptionField& field) {
    int32_t value = 0;
    VisitOptionField(option, field, [&value](const auto& member) { value = member; });
    return value;
}

void WriteOptionField(ModeSetting& option, const OptionField& field, int32_t value) {
    VisitOptionField(option, field,
                     [value](auto& member) { member = static_cast<std::remove_cvref_t<decltype(member)>>(value); });
}

std::optional<OptionField::Width> OptionFieldWidth(const OptionField& field) {
    std::optional<OptionField::Width> width;
    const ModeSetting probe;
    VisitOptionField(probe, field, [&width](const auto& member) {
        width = std::is_same_v<std::remove_cvref_t<decltype(member)>, int16_t> ? OptionField::Width::Signed16
                                                                               : OptionField::Width::Unsigned8;
    });
    return width;
}
