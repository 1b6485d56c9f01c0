#include "core/text_width.h"

#include <cstddef>

#include "platform/codepage.h"

bool IsOverByteLen(std::string_view text, int maxBytes) {
    if (text.empty()) return false;
    return maxBytes < 0 || Cp936Length(text) > static_cast<std::size_t>(maxBytes);
}

std::string CutByteLen(std::string_view text, int maxBytes) {
    if (text.empty() || maxBytes <= 0) return "";
    return CutToCp936Bytes(text, static_cast<std::size_t>(maxBytes));
}

std::string GetFileTitle(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
