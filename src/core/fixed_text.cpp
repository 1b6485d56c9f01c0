#include "core/fixed_text.h"

std::string CutNullStr(std::string_view text) { return std::string(CutNullView(text)); }

std::string TrimNullStr(std::string_view text) { return std::string(TrimNullView(text)); }

std::string_view CutNullView(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
    return text.substr(0, text.find('\0'));
}

std::string_view TrimNullView(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    return CutNullView(begin == std::string_view::npos ? std::string_view{} : text.substr(begin));
}
