#include "list_io/shared/list_report_texts.h"

#include "list_io/shared/list_texts.h"

std::string ReportText(int32_t key, std::initializer_list<std::string_view> values) {
    return FillListText(key, values);
}

std::string RecordPlace(RecordUnit unit, std::size_t number) {
    return ReportText(unit == RecordUnit::Record ? report_key::kRecordKey : report_key::kLineKey,
                      {std::to_string(number)});
}

std::string ColumnPlace(std::string_view place, std::size_t column, std::optional<std::string_view> heading) {
    const std::string number = std::to_string(column);
    const std::string which = heading ? ReportText(report_key::kColumnHeadedKey, {number, *heading})
                                      : ReportText(report_key::kColumnKey, {number});
    return ReportText(report_key::kWithinKey, {place, which});
}

std::string LanguageName(int16_t language) {
    constexpr int32_t kLanguageNameKeys[] = {1501, 1502, 1504};
    return ListText(kLanguageNameKeys[language >= 1 && language <= 3 ? language - 1 : 0]);
}
