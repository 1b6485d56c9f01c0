#pragma once

// The rules a record editor's text box follows while the user types, as pure functions the dialog's
// event filter calls: which key codes pass, how long a typed text may grow, and the byte limit on a
// changed text. Each editor picks, box by box, which of them apply.

#include <optional>
#include <string>
#include <string_view>

// Character codes as the keyboard delivers them: the clipboard keys Ctrl+X, Ctrl+V, Ctrl+C, and Enter.
inline constexpr char32_t kCutKey = 24;
inline constexpr char32_t kPasteKey = 22;
inline constexpr char32_t kCopyKey = 3;
inline constexpr char32_t kEnterKey = 13;

struct KeyRule {
    bool filtered = false;  // false: every key passes (a box without key rule)
    // The printable characters (32 to 126) that pass; empty: all of them.
    std::string_view allowed;
    bool upperCase = false;  // "a" to "z" become capitals
    bool clipboard = false;  // the clipboard keys pass (the box filters what a paste brings itself)
};

// The digits, the hexadecimal digits in either case, the digits and ".".
inline constexpr KeyRule kDigitKeys{true, "0123456789", false};
inline constexpr KeyRule kHexKeys{true, "0123456789ABCDEFabcdef", true};
inline constexpr KeyRule kFrequencyKeys{true, "0123456789.", false};
// Every printable character, with the clipboard keys, Enter and codes above 127 held back.
inline constexpr KeyRule kPlainKeys{true, "", false};

enum class KeyAction {
    Pass,     // the box takes the key (as `code` of the verdict)
    Swallow,  // dropped
    MoveOn,   // dropped, and the focus moves to the next control as with Tab
};

struct KeyVerdict {
    KeyAction action = KeyAction::Pass;
    char32_t code = 0;  // what the box receives when the key passes
};

// In this order: clipboard keys dropped (unless the rule lets them pass); Enter moves on; codes above
// 127 dropped; a printable character not allowed dropped (an allowed one changed to a capital where the
// rule says so). Control codes below 32 (Backspace) always pass.
KeyVerdict FilterKey(const KeyRule& rule, char32_t code);

// Whether one more typed character fits a box of maxLength characters (0: no limit) that holds
// textLength characters of which selectedLength are selected (and so replaced). The limit bounds typing
// only: a text the editor loads is shown whole.
bool FitsMaxLength(int maxLength, int textLength, int selectedLength);

// After the user changed a box's text: when the text without leading and trailing blanks takes more
// than maxBytes in the record's code page, that trimmed text cut to the limit; nullopt when the text
// stays as it is (blanks included) or the box has no limit (maxBytes 0).
std::optional<std::string> ApplyByteRule(std::string_view text, int maxBytes);
