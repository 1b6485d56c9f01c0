#include "list_io/shared/list_report_texts.h"

#include "core/language.h"
#include "list_io/shared/list_texts.h"

std::string ReportText(int32_t key, std::initializer_list<std::string_view> values) {
    return FillListText(key, values);
}

ReportPattern ReportPattern::Hole(uint8_t hole) {
    ReportPattern pattern;
    pattern.holes_.push_back({0, hole});
    return pattern;
}

ReportPattern ReportPattern::Of(int32_t key, std::initializer_list<ReportPattern> parts) {
    const std::string text = ListText(key);
    ReportPattern filled;
    ForEachFillMark(
        text, [&](std::string_view run) { filled.Append(run); },
        [&](std::size_t index) {
            if (index < parts.size()) filled.Append(*(parts.begin() + index));
        });
    return filled;
}

void ReportPattern::Append(const ReportPattern& pattern) {
    for (const HoleAt& hole : pattern.holes_) holes_.push_back({text_.size() + hole.at, hole.hole});
    text_.append(pattern.text_);
}

void ReportPattern::AppendFilled(std::string& text, std::initializer_list<std::string_view> values) const {
    std::size_t from = 0;
    for (const HoleAt& hole : holes_) {
        text.append(text_, from, hole.at - from);
        if (hole.hole < values.size()) text.append(*(values.begin() + hole.hole));
        from = hole.at;
    }
    text.append(text_, from);
}

std::string ReportPattern::Filled(std::initializer_list<std::string_view> values) const {
    std::size_t room = text_.size();
    for (const HoleAt& hole : holes_) room += hole.hole < values.size() ? (values.begin() + hole.hole)->size() : 0;
    std::string text;
    text.reserve(room);
    AppendFilled(text, values);
    return text;
}

namespace {

int32_t RecordUnitKey(RecordUnit unit) {
    return unit == RecordUnit::Record ? report_key::kRecordKey : report_key::kLineKey;
}

}  // namespace

ReportPattern RecordPlacePattern(RecordUnit unit, const ReportPattern& number) {
    return ReportPattern::Of(RecordUnitKey(unit), {number});
}

ReportPattern ColumnPlacePattern(const ReportPattern& place, std::size_t column,
                                 std::optional<std::string_view> heading) {
    const ReportPattern number(std::to_string(column));
    const ReportPattern which = heading
                                    ? ReportPattern::Of(report_key::kColumnHeadedKey, {number, ReportPattern(*heading)})
                                    : ReportPattern::Of(report_key::kColumnKey, {number});
    return ReportPattern::Of(report_key::kWithinKey, {place, which});
}

std::string RecordPlace(RecordUnit unit, std::size_t number) {
    return ReportText(RecordUnitKey(unit), {std::to_string(number)});
}

std::string ColumnPlace(std::string_view place, std::size_t column, std::optional<std::string_view> heading) {
    return ColumnPlacePattern(ReportPattern(place), column, heading).Filled();
}

std::string LanguageName(int16_t language) {
    constexpr int32_t kLanguageNameKeys[] = {1501, 1502, 1504};
    return ListText(kLanguageNameKeys[language >= 1 && language <= 3 ? language - 1 : 0]);
}
