#include "core/fixed_text.h"

std::string CutNullStr(std::string_view text) { return std::string(CutNullView(text)); }

std::string TrimNullStr(std::string_view text) { return std::string(TrimNullView(text)); }
