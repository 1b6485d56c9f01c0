#include "editors/digital_lists/contact_picker.h"

#include <cstddef>
#include <span>
#include <utility>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/record_access.h"
#include "core/repeated_names.h"
#include "core/unicode.h"

bool ContactSelNone = false;
bool ContactSelOK = false;
std::string ContactSelName;
int32_t ContactSelId = -1;
int32_t ContactSelIndex = -1;

std::vector<ContactSelEntry> BuildContactSelEntries(const Codeplug& cp, bool withNone) {
    std::vector<ContactSelEntry> entries;
    if (withNone) entries.push_back({GetLanguageText(ContactPicker::kNoneText), -1, -1});
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
        const DigiContactData& contact = cp.ContactList[i];
        if (!IsPresent(contact)) continue;
        std::string name = contact.Name.text();
        if (!name.empty()) entries.push_back({std::move(name), contact.Code, static_cast<int32_t>(i)});
    }
    // The exchange sort, exactly: equal names keep the order it leaves them in, which callers see.
    std::vector<std::u16string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) keys.push_back(Utf8ToUtf16(entry.name));
    const std::size_t first = withNone ? 1 : 0;
    for (std::size_t i = first; i + 1 < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(entries[i], entries[j]);
            }
        }
    }
    return entries;
}

ContactPicker::ContactPicker(const Codeplug& cp) : entries_(BuildContactSelEntries(cp, ContactSelNone)) {
    ContactSelOK = false;
    shown_.reserve(entries_.size());
    for (const ContactSelEntry& entry : entries_) shown_.push_back(entry.name);
    const std::size_t first = ContactSelNone ? 1 : 0;
    if (first < shown_.size()) {
        MarkRepeatedNames(std::span<std::string>(shown_).subspan(first), [](std::string& text) -> std::string& { return text; },
                          [&](std::size_t i) {
                              const ContactSelEntry& entry = entries_[first + i];
                              return ContactKeyText(entry.callId, cp.ContactList[static_cast<std::size_t>(entry.index)].Call_Type);
                          });
    }
    int last = -1;
    int exact = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ContactSelEntry& entry = entries_[i];
        if (entry.name != ContactSelName || entry.callId != ContactSelId) continue;
        last = static_cast<int>(i);
        if (ContactSelIndex >= 0 && entry.index == ContactSelIndex) exact = last;
    }
    marked_ = exact >= 0 ? exact : last;
}

int ContactPicker::Rows() const { return static_cast<int>((entries_.size() + kColumns - 1) / kColumns); }

std::string ContactPicker::CellText(int cell) const {
    if (cell < 0 || static_cast<std::size_t>(cell) >= entries_.size()) return {};
    const ContactSelEntry& entry = entries_[static_cast<std::size_t>(cell)];
    const std::string& shown = shown_[static_cast<std::size_t>(cell)];
    // A repeated name already shows its call ID.
    if (cell == marked_ && shown == entry.name) return entry.name + "(" + std::to_string(entry.callId) + ")";
    return shown;
}

void ContactPicker::MoveTo(int cell) {
    marked_ = cell >= 0 && static_cast<std::size_t>(cell) < entries_.size() ? cell : -1;
}

bool ContactPicker::Choose(int cell) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= entries_.size()) return false;
    const ContactSelEntry& entry = entries_[static_cast<std::size_t>(cell)];
    ContactSelName = entry.name;
    ContactSelId = entry.callId;
    ContactSelIndex = entry.index;
    ContactSelOK = true;
    return true;
}
