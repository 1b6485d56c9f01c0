#pragma once

// Decoding code page 936 through a table of every character, filled once per run from the system's
// converter: a list file decodes a few hundred kilobytes, and the converter's per-character cost was
// most of an import's time.

#include <string>
#include <string_view>

// Appends to `out` exactly what Cp936ToUtf8(bytes) gives.
void AppendCp936AsUtf8(std::string_view bytes, std::string& out);
