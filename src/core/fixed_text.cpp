#include "core/fixed_text.h"

std::string CutNullStr(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
    return std::string(text.substr(0, text.find('\0')));
}

std::string TrimNullStr(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    return CutNullStr(begin == std::string_view::npos ? std::string_view{} : text.substr(begin));
}
