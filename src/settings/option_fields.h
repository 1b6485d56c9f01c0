#pragma once

// Reaching a field of ModeSetting by the name its field visitor gives it, as the option rows name them.

#include <cstdint>
#include <optional>

#include "core/settings_records.h"
#include "settings/option_rows.h"

// The field's value; 0 when the name or index names no 16-bit or 8-bit field.
int32_t ReadOptionField(const ModeSetting& option, const OptionField& field);
// Writes the value cut to the field's width; nothing when the name or index names no such field.
void WriteOptionField(ModeSetting& option, const OptionField& field, int32_t value);
// The width of the member the field names, nullopt when it names none.
std::optional<OptionField::Width> OptionFieldWidth(const OptionField& field);
