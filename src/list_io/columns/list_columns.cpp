#include "list_io/columns/list_columns.h"

#include <algorithm>

#include "core/program_records.h"
#include "core/program_state.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/shared/list_texts.h"

std::string HeadingText(const ListHeading& heading) {
    std::string text = heading.key != 0 ? ListCellText(heading.key, heading.section) : std::string(heading.fixed);
    if (heading.secondKey != 0) {
        text += heading.separator;
        text += ListCellText(heading.secondKey, heading.section);
    }
    text += heading.suffix;
    return text;
}

void WriteNewEnumCell(const ListEnumCell& cell, ListFieldWriter& out) {
    out.AddKept(EnumCellKey(cell), [&] { return GetListValueText(cell.kind, cell.code, cell.value, cell.second); });
}

std::string_view ReadBackField(std::string_view written, std::string& rewritten) {
    // The writer puts every field in quotes and doubles a quote inside. Read as one field of a line, not
    // as a line of its own: a line's last field would also lose the blanks at its end.
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') return written;
    const std::string_view text = written.substr(1, written.size() - 2);
    if (text.find('"') == std::string_view::npos) return text;
    rewritten.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        rewritten += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return rewritten;
}

std::string_view ListKeptTexts::Text(const ListEnumCell& cell) {
    return Kept(EnumCellKey(cell), [&](ListFieldWriter& out) { WriteNewEnumCell(cell, out); });
}

void AppendMemberName(std::u16string_view name, ListRowNotes& notes, ListFieldWriter& out) {
    if (name.find(u'|') == std::u16string_view::npos) {
        out.AppendPart(name);
        return;
    }
    std::u16string written(name);
    std::replace(written.begin(), written.end(), u'|', u' ');
    notes.memberNameHadBar = true;
    out.AppendPart(std::u16string_view(written));
}

bool IsWrittenMemberNameEmpty(std::u16string_view name) {
    // A "|" is written as a blank, and a name of blanks reads back as none.
    return name.find_first_not_of(u" |") == std::u16string_view::npos;
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i];
    }
    return joined;
}

int MemberCount(int storedCount, std::size_t capacity) {
    return std::clamp(storedCount, 0, static_cast<int>(capacity));
}
