#include "editors/digital_lists/one_key_model.h"

#include <algorithm>
#include <cstddef>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/range_corrections.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "main_window/grid/cell_formatters.h"
#include "main_window/grid/combo_fillers.h"
#include "main_window/grid/lookups.h"

namespace {

constexpr std::array<int, OneKeyModel::kGrids> kRows = {4, 32, OneKeyModel::kShownKeys};
constexpr std::array<int, OneKeyModel::kGrids> kColumns = {3, 2, 7};

// The names of the values: code kinds 0-3, target types 0-2 and call kinds 0-9.
constexpr std::array<int32_t, 4> kCodeKindTexts = {30350, 30351, 30352, 30353};
constexpr std::array<int32_t, 3> kTargetTypeTexts = {30350, 30356, 30357};
constexpr std::array<int32_t, 10> kCallKindTexts = {30350, 30358, 30359, 30383, 30360,
                                                    30361, 30362, 30384, 30385, 30386};

constexpr int kHeadingText = 30310;  // + 10 x grid + column
constexpr int16_t kNoTarget = 0;
constexpr int16_t kQuickCallTarget = 1;
constexpr int16_t kContactTarget = 2;
constexpr int16_t kPresetMessageCall = 4;
constexpr int16_t kStatusMessageCall = 6;
constexpr int kPrivateType = 1;

std::string NoneText() { return GetLanguageText(OneKeyModel::kNoneText); }

// The name of a value; a value outside the names shows the first one.
template <std::size_t N>
std::string NameOf(const std::array<int32_t, N>& texts, int value) {
    const std::size_t index = value >= 0 && static_cast<std::size_t>(value) < N ? static_cast<std::size_t>(value) : 0;
    return GetLanguageText(texts[index]);
}

template <std::size_t N>
std::vector<ComboItem> NamedItems(const std::array<int32_t, N>& texts) {
    std::vector<ComboItem> items;
    for (std::size_t i = 0; i < N; ++i) items.push_back({GetLanguageText(texts[i]), static_cast<int32_t>(i)});
    return items;
}

std::vector<ComboItem> NoneItem() { return {{NoneText(), 0}}; }

// The item whose text the cell shows, else the first.
int ItemWithText(const std::vector<ComboItem>& items, const std::string& text) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ComboItem& item) { return item.text == text; });
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

OneKeyEditor Choice(OneKeyControl control, std::vector<ComboItem> items, const std::string& shown) {
    OneKeyEditor editor;
    editor.control = control;
    editor.selected = ItemWithText(items, shown);
    editor.items = std::move(items);
    return editor;
}

bool IsContentCall(int callKind) { return callKind == kPresetMessageCall || callKind == kStatusMessageCall; }

// The 0-based contact a key's target number names; -1 for none. A stored number may be any value
// a file held, the lowest included, so it is not simply decremented.
int32_t ContactIndexOf(const OneKey& key) { return key.CallList > 0 ? key.CallList - 1 : -1; }

}  // namespace

int GetContactOneKeyType(const Codeplug& cp, int32_t index) {
    const DigiContactData* contact = FindPresentRecord(cp.ContactList, index);
    return contact == nullptr ? -1 : GetOneKeyCallType(contact->Call_Type);
}

std::vector<ComboItem> ShowCBL_QCall(const OneKeySettings& settings) {
    std::vector<ComboItem> items = NoneItem();
    for (std::size_t i = 0; i < settings.QuickCalls.size(); ++i) {
        const auto number = static_cast<int32_t>(i + 1);
        if (settings.QuickCalls[i].Kind > 0) items.push_back({"QuickCall " + std::to_string(number), number});
    }
    return items;
}

std::vector<ComboItem> ShowCBL_QCallCode(const Codeplug& cp, int kind) {
    std::vector<ComboItem> codes;
    switch (kind) {
        case 1:
            AddDTMFCodeItems(cp, codes);
            break;
        case 2:
            Add2ToneCodeItems(cp, codes);
            break;
        case 3:
            Add5ToneCodeItems(cp, codes);
            break;
        default:
            break;
    }
    std::vector<ComboItem> items = NoneItem();
    for (ComboItem& code : codes) items.push_back({code.text, std::stoi(code.text)});
    return items;
}

std::vector<ComboItem> ShowCBL_Contact_OneKey(const Codeplug& cp) {
    std::vector<ComboItem> items = NoneItem();
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
        const DigiContactData& contact = cp.ContactList[i];
        if (IsPresent(contact)) items.push_back({contact.Name.text(), static_cast<int32_t>(i + 1)});
    }
    return items;
}

std::vector<ComboItem> ShowCBL_Target(const Codeplug& cp, const OneKeySettings& settings, int targetType) {
    switch (targetType) {
        case kQuickCallTarget:
            return ShowCBL_QCall(settings);
        case kContactTarget:
            return ShowCBL_Contact_OneKey(cp);
        default:
            return NoneItem();
    }
}

std::vector<ComboItem> ShowCBL_CallKind(int contactType) {
    std::vector<int> kinds = {0};
    if (contactType >= 0) kinds.push_back(contactType + 1);
    kinds.insert(kinds.end(), {5, 6});
    if (contactType == kPrivateType) kinds.insert(kinds.end(), {7, 8, 9});
    std::vector<ComboItem> items;
    for (const int kind : kinds) items.push_back({NameOf(kCallKindTexts, kind), kind});
    return items;
}

std::vector<ComboItem> InitCBList_Content(const Codeplug& cp, const OneKeySettings& settings, int callKind) {
    std::vector<ComboItem> items = NoneItem();
    if (callKind == kPresetMessageCall) {
        for (const SMSData& message : cp.PrefabSmsList) {
            if (IsPresent(message)) items.push_back({std::to_string(message.ID), message.ID});
        }
    } else if (callKind == kStatusMessageCall) {
        for (const StatusInformation& status : settings.StatusList) {
            if (status.Valid > 0) items.push_back({std::to_string(status.ID), status.ID});
        }
    }
    return items;
}

OneKeyModel::OneKeyModel(Codeplug& cp) : edit(cp.RadioSet.OneKey), cp_(cp) {
    // A value the radio cannot hold is shown corrected from the start; OK stores the working copy.
    // The keys the page does not show never reach the radio and pass through as they are.
    for (QiuckCall& call : edit.QuickCalls) CorrectToRanges(call);
    for (int row = 1; row <= kShownKeys; ++row) CorrectToRanges(*Key(row));
    for (int row = 1; row <= kShownKeys; ++row) ShowKeyRow(row);
}

int OneKeyModel::Rows(int grid) { return grid >= 0 && grid < kGrids ? kRows[static_cast<std::size_t>(grid)] : 0; }

int OneKeyModel::Columns(int grid) { return grid >= 0 && grid < kGrids ? kColumns[static_cast<std::size_t>(grid)] : 0; }

bool OneKeyModel::ColumnShown(int grid, int column) {
    return column >= 0 && column < Columns(grid) && !(grid == kOneTouchGrid && (column == 1 || column == 2));
}

const QiuckCall* OneKeyModel::Slot(int number) const {
    return number >= 1 && number <= static_cast<int>(edit.QuickCalls.size())
               ? &edit.QuickCalls[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

const StatusInformation* OneKeyModel::Status(int number) const {
    return number >= 1 && number <= static_cast<int>(edit.StatusList.size())
               ? &edit.StatusList[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

OneKey* OneKeyModel::Key(int row) {
    return row >= 1 && row <= kShownKeys ? &edit.OneKeyList[static_cast<std::size_t>(row - 1)] : nullptr;
}

const OneKey* OneKeyModel::Key(int row) const {
    return row >= 1 && row <= kShownKeys ? &edit.OneKeyList[static_cast<std::size_t>(row - 1)] : nullptr;
}

void OneKeyModel::ShowKeyRow(int row) {
    OneKey* key = Key(row);
    if (key == nullptr) return;
    key->Kind = 0;
    if (key->CallAttr == kContactTarget && key->CallKind >= 1 && key->CallKind <= 3) {
        key->CallKind = static_cast<int16_t>(GetContactOneKeyType(cp_, ContactIndexOf(*key)) + 1);
    }
}

std::string OneKeyModel::TargetText(const OneKey& key) const {
    if (key.CallList <= 0) return NoneText();
    switch (key.CallAttr) {
        case kQuickCallTarget: {
            const QiuckCall* slot = Slot(key.CallList);
            return slot != nullptr && slot->Kind > 0 ? "QuickCall " + std::to_string(key.CallList) : NoneText();
        }
        case kContactTarget:
            return GetContactName(cp_, key.CallList - 1);
        default:
            return NoneText();
    }
}

std::string OneKeyModel::ContentText(const OneKey& key) const {
    if (key.Content_ID < 1) return NoneText();
    if (key.CallKind == kPresetMessageCall) {
        const SMSData* message = FindPresentRecord(cp_.PrefabSmsList, key.Content_ID - 1);
        if (message != nullptr) return GetSmsShowText(message->Context.raw());
    } else if (key.CallKind == kStatusMessageCall) {
        const StatusInformation* status = Status(key.Content_ID);
        if (status != nullptr && status->Valid > 0) return GetSmsShowText(status->Content.raw());
    }
    return NoneText();
}

std::string OneKeyModel::CellText(int grid, int row, int column) const {
    if (row < 0 || row > Rows(grid) || !ColumnShown(grid, column)) return {};
    if (row == 0) return GetLanguageText(kHeadingText + 10 * grid + column);
    if (column == 0) return grid == kOneTouchGrid ? GetKeyName(row) : std::to_string(row);
    switch (grid) {
        case kQuickCallGrid: {
            const QiuckCall& slot = *Slot(row);
            if (column == 1) return NameOf(kCodeKindTexts, slot.Kind);
            return slot.Call_ID > 0 ? std::to_string(slot.Call_ID) : NoneText();
        }
        case kStatusGrid: {
            const StatusInformation& status = *Status(row);
            return status.Valid >= 1 ? status.Content.text() : std::string();
        }
        default: {
            const OneKey& key = *Key(row);
            switch (column) {
                case 3:
                    return NameOf(kTargetTypeTexts, key.CallAttr);
                case 4:
                    return TargetText(key);
                case 5:
                    return NameOf(kCallKindTexts, key.CallKind);
                default:
                    return ContentText(key);
            }
        }
    }
}

bool OneKeyModel::CellEnabled(int grid, int row, int column) const {
    if (grid != kOneTouchGrid) return true;
    const OneKey* key = Key(row);
    const bool quickCall = key != nullptr && key->CallAttr == kQuickCallTarget;
    const bool contact = key != nullptr && key->CallAttr == kContactTarget;
    switch (column) {
        case 2:
            return false;
        case 4:
            return quickCall || contact;
        case 5:
            return contact;
        case 6:
            return contact && IsContentCall(key->CallKind);
        default:
            return true;
    }
}

OneKeyEditor OneKeyModel::OpenEditor(int grid, int row, int column) const {
    if (row < 1 || row > Rows(grid) || column < 1 || column >= Columns(grid) || !CellEnabled(grid, row, column)) {
        return {};
    }
    const std::string shown = CellText(grid, row, column);
    switch (grid) {
        case kQuickCallGrid: {
            const QiuckCall& slot = *Slot(row);
            if (column == 1) return Choice(OneKeyControl::Combo1_0, NamedItems(kCodeKindTexts), shown);
            if (slot.Kind < 1) return {};
            return Choice(OneKeyControl::Combo1_1, ShowCBL_QCallCode(cp_, slot.Kind), shown);
        }
        case kStatusGrid: {
            OneKeyEditor editor;
            editor.control = OneKeyControl::Text1;
            editor.text = shown;
            return editor;
        }
        default:
            break;
    }
    const OneKey& key = *Key(row);
    switch (column) {
        case 3:
            return Choice(OneKeyControl::Combo1_4, NamedItems(kTargetTypeTexts), shown);
        case 4: {
            if (key.CallAttr < 1) return {};
            if (key.CallAttr != kContactTarget) {
                return Choice(OneKeyControl::Combo1_5, ShowCBL_Target(cp_, edit, key.CallAttr), shown);
            }
            OneKeyEditor editor;
            editor.control = OneKeyControl::Command_Contact;
            editor.text = shown;
            if (FindPresentRecord(cp_.ContactList, ContactIndexOf(key)) != nullptr) {
                editor.contactIndex = ContactIndexOf(key);
                editor.contactId = GetContactCallId(cp_, editor.contactIndex);
            }
            return editor;
        }
        case 5:
            return Choice(OneKeyControl::Combo2, ShowCBL_CallKind(GetContactOneKeyType(cp_, ContactIndexOf(key))), shown);
        case 6:
            if (!IsContentCall(key.CallKind)) return {};
            return Choice(OneKeyControl::Combo1_7, InitCBList_Content(cp_, edit, key.CallKind),
                          std::to_string(key.Content_ID));
        default:
            return {};
    }
}

void OneKeyModel::Apply(int grid, int row, int column, const OneKeyValue& value) {
    if (row < 1 || row > Rows(grid) || column < 1 || column >= Columns(grid)) return;
    if (grid == kStatusGrid) {
        const auto* typed = std::get_if<std::string>(&value);
        if (typed == nullptr) return;
        StatusInformation& status = edit.StatusList[static_cast<std::size_t>(row - 1)];
        const std::string text = CutNullStr(*typed);
        if (text.empty()) {
            status.Valid = 0;  // the old text stays behind the flag
            return;
        }
        status.Valid = 1;
        status.Content = text + '\0';
        return;
    }
    const auto* chosen = std::get_if<int32_t>(&value);
    if (chosen == nullptr) return;
    const int32_t v = *chosen;
    if (grid == kQuickCallGrid) {
        QiuckCall& slot = edit.QuickCalls[static_cast<std::size_t>(row - 1)];
        if (column == 1) {
            if (v < 0 || v >= static_cast<int32_t>(kCodeKindTexts.size())) return;
            slot.Kind = static_cast<int16_t>(v);
            slot.Call_ID = static_cast<int16_t>(CheckQuickCallCodeRef(cp_, slot));
        } else {
            slot.Call_ID = static_cast<int16_t>(std::clamp(v, 0, 100));
        }
        return;
    }
    OneKey& key = *Key(row);
    switch (column) {
        case 3:
            if (v < 0 || v >= static_cast<int32_t>(kTargetTypeTexts.size())) return;
            key.CallAttr = static_cast<int16_t>(v);
            if (key.CallAttr == kQuickCallTarget) {
                const QiuckCall* slot = Slot(key.CallList);
                if (slot == nullptr || slot->Kind <= 0) key.CallList = 0;
            } else if (key.CallAttr == kContactTarget) {
                if (FindPresentRecord(cp_.ContactList, ContactIndexOf(key)) == nullptr) key.CallList = 0;
            } else {
                key.CallList = kNoTarget;
            }
            break;
        case 4:
            if (key.CallAttr == kQuickCallTarget) {
                key.CallList = Slot(v) != nullptr ? v : 0;
            } else if (key.CallAttr == kContactTarget) {
                // The contact picked, by its place in the list: another contact may share its call ID.
                key.CallList = FindPresentRecord(cp_.ContactList, v) != nullptr ? v + 1 : 0;
            } else {
                key.CallList = 0;
            }
            break;
        case 5:
            if (v < 0 || v >= static_cast<int32_t>(kCallKindTexts.size())) return;
            key.CallKind = static_cast<int16_t>(v);
            break;
        case 6:
            key.Content_ID = IsContentCall(key.CallKind) ? static_cast<int16_t>(std::clamp(v, 0, 100)) : int16_t{0};
            break;
        default:
            return;
    }
    ShowKeyRow(row);
}

void OneKeyModel::Save() const { cp_.RadioSet.OneKey = edit; }
