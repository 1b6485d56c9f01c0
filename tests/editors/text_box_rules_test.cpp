#include "editors/text_box_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct KeyCase {
    const char* rule;
    char32_t code;
    KeyAction action;
    char32_t typed;
};

const KeyRule& RuleNamed(std::string_view name) {
    static const KeyRule none{};
    if (name == "digits") return kDigitKeys;
    if (name == "hex") return kHexKeys;
    if (name == "frequency") return kFrequencyKeys;
    if (name == "plain") return kPlainKeys;
    static const KeyRule pasting{true, "0123456789", false, true};
    if (name == "pasting digits") return pasting;
    return none;
}

TEST(KeyRules, EachRuleInItsOrder) {
    const KeyCase cases[] = {
        // The clipboard keys, Enter and codes above 127 go before the allowed characters are asked.
        {"digits", kCutKey, KeyAction::Swallow, 0},
        {"digits", kPasteKey, KeyAction::Swallow, 0},
        {"hex", kCopyKey, KeyAction::Swallow, 0},
        {"digits", kEnterKey, KeyAction::MoveOn, 0},
        {"plain", kEnterKey, KeyAction::MoveOn, 0},
        {"plain", U'é', KeyAction::Swallow, 0},
        {"plain", U'中', KeyAction::Swallow, 0},
        {"plain", U' ', KeyAction::Pass, U' '},
        {"plain", U'~', KeyAction::Pass, U'~'},
        // Backspace and other control codes always pass.
        {"digits", 8, KeyAction::Pass, 8},
        {"hex", 1, KeyAction::Pass, 1},
        {"digits", U'7', KeyAction::Pass, U'7'},
        {"digits", U'a', KeyAction::Swallow, 0},
        {"digits", U'.', KeyAction::Swallow, 0},
        {"digits", U'-', KeyAction::Swallow, 0},
        {"frequency", U'.', KeyAction::Pass, U'.'},
        {"frequency", U'-', KeyAction::Swallow, 0},
        {"hex", U'a', KeyAction::Pass, U'A'},
        {"hex", U'f', KeyAction::Pass, U'F'},
        {"hex", U'F', KeyAction::Pass, U'F'},
        {"hex", U'g', KeyAction::Swallow, 0},
        {"hex", U' ', KeyAction::Swallow, 0},
        {"hex", U'+', KeyAction::Swallow, 0},
        // A rule that lets the clipboard keys pass still holds back the rest.
        {"pasting digits", kPasteKey, KeyAction::Pass, kPasteKey},
        {"pasting digits", kCutKey, KeyAction::Pass, kCutKey},
        {"pasting digits", kEnterKey, KeyAction::MoveOn, 0},
        {"pasting digits", U'x', KeyAction::Swallow, 0},
        {"pasting digits", U'é', KeyAction::Swallow, 0},
        // A box without key rule takes everything.
        {"none", kPasteKey, KeyAction::Pass, kPasteKey},
        {"none", kEnterKey, KeyAction::Pass, kEnterKey},
        {"none", U'中', KeyAction::Pass, U'中'},
    };
    for (const auto& c : cases) {
        const KeyVerdict verdict = FilterKey(RuleNamed(c.rule), c.code);
        EXPECT_EQ(verdict.action, c.action) << c.rule << " " << static_cast<uint32_t>(c.code);
        if (c.action == KeyAction::Pass) {
            EXPECT_EQ(verdict.code, c.typed) << c.rule << " " << static_cast<uint32_t>(c.code);
        }
    }
}

TEST(KeyRules, TypedLengthLimit) {
    EXPECT_TRUE(FitsMaxLength(0, 500, 0));
    EXPECT_TRUE(FitsMaxLength(4, 3, 0));
    EXPECT_FALSE(FitsMaxLength(4, 4, 0));
    EXPECT_TRUE(FitsMaxLength(4, 4, 1));  // the selection is replaced
    // A loaded text longer than the limit takes no more characters, but is not cut.
    EXPECT_FALSE(FitsMaxLength(8, 9, 0));
}

TEST(ByteRule, CutsTheTrimmedTextOnlyWhenTooLong) {
    const struct {
        const char* text;
        int maxBytes;
        std::optional<std::string> result;
    } cases[] = {
        {"Radio 1", 16, std::nullopt},
        {"  padded  ", 16, std::nullopt},  // within the limit: blanks stay
        {"  0123456789ABCDEFG  ", 16, "0123456789ABCDEF"},
        {"0123456789ABCDEFG", 16, "0123456789ABCDEF"},
        {"   0123456789ABCDEF   ", 16, std::nullopt},   // trimmed it fits, so nothing changes
        {"中文中文中文中文X", 16, "中文中文中文中文"},  // two bytes each in the record's code page
        {"A中文中文中文中文", 16, "A中文中文中文中"},   // a character is never split
        {"", 16, std::nullopt},
        {"123456789", 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyByteRule(c.text, c.maxBytes), c.result) << c.text;
}

}  // namespace
