#include "core/stored_value_item.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/language.h"

namespace {

constexpr int32_t kStoredFormText = 99268;  // "%1 (stored)"

// An entry's text split around its first number: "0.5s" gives "", 5 tenths and "s".
struct EntryForm {
    std::string prefix;
    std::string suffix;
    int decimals = 0;
    int64_t units = 0;  // the number in units of its last decimal
    bool plus = false;  // written with "+"
};

// Entries whose number is written with a leading zero ("D023") or not at all have no such form.
std::optional<EntryForm> SplitEntry(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::find_if(text.begin(), text.end(), isDigit);
    if (first == text.end()) return std::nullopt;
    std::size_t at = static_cast<std::size_t>(first - text.begin());
    EntryForm form;
    const char sign = at > 0 ? text[at - 1] : ' ';
    const bool hasSign = sign == '-' || sign == '+';
    form.plus = sign == '+';
    form.prefix = std::string(text.substr(0, hasSign ? at - 1 : at));
    const std::size_t integerStart = at;
    constexpr std::size_t kMostDigits = 9;
    std::size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) {
        form.units = form.units * 10 + (text[at++] - '0');
        if (++digits > kMostDigits) return std::nullopt;
    }
    if (at - integerStart > 1 && text[integerStart] == '0') return std::nullopt;
    if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            form.units = form.units * 10 + (text[at++] - '0');
            ++form.decimals;
            if (++digits > kMostDigits) return std::nullopt;
        }
    }
    form.suffix = std::string(text.substr(at));
    if (sign == '-') form.units = -form.units;
    return form;
}

// How the entries of one form write their numbers.
struct NumberStyle {
    int decimals = 0;
    bool dropZeros = false;  // "1", "1.5", "2": trailing zeros of the decimals left off
    bool plus = false;       // "+1"
};

// Units at `style.decimals` places written as the entries write theirs ("-0.5", "+3", "1.5").
std::string UnitsText(int64_t units, const NumberStyle& style) {
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (style.decimals > 0) {
        const auto places = static_cast<std::size_t>(style.decimals);
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
        if (style.dropZeros) {
            while (digits.back() == '0') digits.pop_back();
            if (digits.back() == '.') digits.pop_back();
        }
    }
    if (negative) return "-" + digits;
    return style.plus && units > 0 ? "+" + digits : digits;
}

// Units of `from` decimals in units of `to` decimals; of at most 9 digits, so at most 18 in all.
int64_t Scaled(int64_t units, int from, int to) {
    for (int i = from; i < to; ++i) units *= 10;
    return units;
}

// The value written as the list's entries write theirs: the prefix and suffix most numbered entries
// share, and a number that follows their values in a straight line. Nothing unless more than half of
// the entries, and at least three (two always make a line), share that form and follow one line:
// names that hold a number ("ZVEI1", "CCIR2") or a pair of unrelated numbers give no form.
std::optional<std::string> InListForm(const std::vector<ComboItem>& items, int32_t value) {
    struct Point {
        int64_t value;
        EntryForm form;
    };
    std::map<std::pair<std::string, std::string>, std::vector<Point>> byForm;
    for (const ComboItem& item : items) {
        if (auto form = SplitEntry(item.text)) {
            auto key = std::pair{form->prefix, form->suffix};
            byForm[key].push_back({item.data, std::move(*form)});
        }
    }
    const auto widest = std::max_element(
        byForm.begin(), byForm.end(), [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    constexpr std::size_t kFewestPoints = 3;
    if (widest == byForm.end() || widest->second.size() < kFewestPoints || widest->second.size() * 2 <= items.size()) {
        return std::nullopt;
    }
    const std::vector<Point>& points = widest->second;
    NumberStyle style;
    for (const Point& point : points) {
        style.decimals = std::max(style.decimals, point.form.decimals);
        style.plus = style.plus || point.form.plus;
    }
    for (const Point& point : points) style.dropZeros = style.dropZeros || point.form.decimals < style.decimals;
    const int decimals = style.decimals;
    const auto units = [decimals](const Point& point) {
        return Scaled(point.form.units, point.form.decimals, decimals);
    };
    const Point& a = points[0];
    const auto other =
        std::find_if(points.begin() + 1, points.end(), [&a](const Point& p) { return p.value != a.value; });
    if (other == points.end()) return std::nullopt;
    const int64_t rise = units(*other) - units(a);
    const int64_t run = other->value - a.value;
    // Numbers too large to compare exactly give no form.
    const auto product = [](int64_t x, int64_t y) {
        int64_t result = 0;
        return __builtin_mul_overflow(x, y, &result) ? std::nullopt : std::optional<int64_t>(result);
    };
    for (const Point& point : points) {
        const auto left = product(units(point) - units(a), run);
        const auto right = product(rise, point.value - a.value);
        if (!left || !right || *left != *right) return std::nullopt;
    }
    const auto step = product(rise, static_cast<int64_t>(value) - a.value);
    int64_t shown = 0;
    if (!step || *step % run != 0 || __builtin_add_overflow(units(a), *step / run, &shown) || shown == INT64_MIN) {
        return std::nullopt;
    }
    return widest->first.first + UnitsText(shown, style) + widest->first.second;
}

bool SomeItemReads(const std::vector<ComboItem>& items, const std::string& text) {
    return std::any_of(items.begin(), items.end(), [&text](const ComboItem& item) { return item.text == text; });
}

}  // namespace

std::string StoredValueText(const std::vector<ComboItem>& items, int32_t value) {
    // A number in a list of words, or of numbers that are codes for something else, would read as one
    // of those things: it says it is the stored value instead.
    const std::optional<std::string> inForm = InListForm(items, value);
    if (inForm && !SomeItemReads(items, *inForm)) return *inForm;
    const std::string form = GetLanguageText(kStoredFormText);
    return FillText(form.empty() ? "%1 (stored)" : form, {std::to_string(value)});
}

int PositionOfValue(const std::vector<ComboItem>& items, int32_t value) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (items[position].data == value) return static_cast<int>(position);
    }
    return -1;
}

int ShowStoredValue(std::vector<ComboItem>& items, int32_t value, std::string ownText) {
    const int position = PositionOfValue(items, value);
    if (position >= 0) return position;
    if (ownText.empty()) ownText = StoredValueText(items, value);
    items.push_back({std::move(ownText), value});
    return static_cast<int>(items.size()) - 1;
}

std::vector<ComboItem> NumberedItems(const std::vector<std::string>& texts, int32_t first) {
    std::vector<ComboItem> items;
    items.reserve(texts.size());
    for (const std::string& text : texts) items.push_back({text, first + static_cast<int32_t>(items.size())});
    return items;
}

std::vector<ComboItem> ValueItems(int32_t first, int count) {
    std::vector<ComboItem> items;
    for (int32_t value = first; value < first + count; ++value) items.push_back({std::to_string(value), value});
    return items;
}

int32_t ValueAt(const std::vector<ComboItem>& items, int position) {
    if (items.empty()) return 0;
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return items.front().data;
    return items[static_cast<std::size_t>(position)].data;
}
