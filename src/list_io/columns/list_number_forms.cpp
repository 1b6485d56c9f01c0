#include "list_io/columns/list_number_forms.h"

#include "core/number_format.h"

std::string FormatOneDecimal(double value) { return FormatFixed(value, kOneDecimal); }

std::string FormatMinuteWord(int32_t value) { return FormatZeroPadded(value, 2) + ".00"; }
