#include "list_io/list_columns.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "list_io/list_texts.h"

std::string HeadingText(const ListHeading& heading) {
    std::string text = heading.key != 0 ? ListText(heading.key, heading.section) : std::string(heading.fixed);
    if (heading.secondKey != 0) {
        text += heading.separator;
        text += ListText(heading.secondKey, heading.section);
    }
    text += heading.suffix;
    return text;
}

bool IsColumnShown(ColumnShown shown, std::size_t optionByte) {
    switch (shown) {
        case ColumnShown::Always:
            return true;
        case ColumnShown::WithSameName:
            return AllowSameName > 0;
        case ColumnShown::WithOptionByte:
            return optionByte < OptionBlock.Bytes.size() && OptionBlock.Bytes[optionByte] != 0;
    }
    return false;
}

std::string MemberName(std::string name, ListRowNotes& notes) {
    if (name.find('|') != std::string::npos) {
        std::replace(name.begin(), name.end(), '|', ' ');
        notes.memberNameHadBar = true;
    }
    return name;
}

bool IsWrittenMemberNameEmpty(std::string name) {
    std::replace(name.begin(), name.end(), '|', ' ');
    return TrimNullStr(name).empty();
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i];
    }
    return joined;
}

std::string JoinMembers(const std::vector<std::string>& texts) { return JoinTexts(texts, "|"); }

int MemberCount(int storedCount, std::size_t capacity) {
    return std::clamp(storedCount, 0, static_cast<int>(capacity));
}
