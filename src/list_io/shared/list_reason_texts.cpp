#include "list_io/shared/list_reason_texts.h"

#include "list_io/shared/list_report_texts.h"

std::string ReasonText(int32_t key, std::initializer_list<std::string_view> values) {
    std::string text = ReportText(key, values);
    if (text.empty()) text = "#" + std::to_string(key);
    return text;
}
