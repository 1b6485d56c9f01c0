#include "app_export/app_db_values.h"

#include <charconv>
#include <cmath>

std::string DoubleFormText(double value) {
    // to_chars ignores the locale, and "general" drops trailing zeros and a bare point.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return {buffer, result.ptr};
}

double DoubleValue(double value) {
    if (!std::isfinite(value)) return value;
    const std::string text = DoubleFormText(value);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}
