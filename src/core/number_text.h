#pragma once

#include <optional>
#include <string_view>

// Reads a typed number the way the program's numeric test does, always with "." as the decimal
// separator whatever the user's locale:
//   blanks, an optional "+" or "-", digits with at most one "." (at least one digit in all),
//   an optional exponent "e" or "E" with optional sign and digits, blanks;
//   or "&H" with hexadecimal digits / "&O" with octal digits (letters in either case), a whole
//   non-negative number.
// nullopt for anything else: an empty text, a stray character, a value beyond the range of a double.
std::optional<double> ParseNumber(std::string_view text);

// True when the text has one of the forms above, whatever its size: ParseNumber gives nullopt for
// such a text only when its value lies beyond the range of a double.
bool HasNumberForm(std::string_view text);
