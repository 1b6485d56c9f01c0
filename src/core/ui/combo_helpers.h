#pragma once

// Reading and setting drop-down lists by text or item data, with the fallbacks the editors rely on.
// An entry's item data is its QVariant in Qt::UserRole (QComboBox::addItem(text, data)); an entry
// without one counts as 0.

#include <cstdint>
#include <vector>

#include <QString>

#include "core/combo_item.h"

class QComboBox;
class QListWidget;

// The selected entry's text and item data; ("", -1) when nothing is selected.
struct ComboSelection {
    QString text;
    int32_t data = -1;

    bool operator==(const ComboSelection&) const = default;
    // Whether it names an entry: text not "" and item data not -1.
    bool IsSet() const { return !text.isEmpty() && data != -1; }
};

int32_t ComboItemData(const QComboBox* combo, int index);

ComboSelection GetComboSelection(const QComboBox* combo);
// Selects keep unless it equals avoid, else an entry other than avoid; one entry only is always
// selected; when no entry fits, the selection stays as it was.
void SelectComboAvoiding(QComboBox* combo, const ComboSelection& keep, const ComboSelection& avoid);
// The destination is cleared and takes every entry's text and item data in order.
void CopyComboList(const QComboBox* source, QComboBox* destination);

// "" for an empty list; entry 0's text for an index outside the list; else that entry's text.
QString GetComboListText(const QComboBox* combo, int index);
QString GetListText(const QComboBox* combo, int index);
QString GetListText(const QListWidget* list, int index);
// The entry's text, or entry defaultIndex's text for an index outside the list ("" when that one is
// outside too).
QString GetComboListTextOrDefault(int index, const QComboBox* combo, int defaultIndex);

// "" for an empty list. When exclude is not "" and text equals it, the first entry that differs from
// text; otherwise the first entry equal to text. When none is found, fallback, or entry 0's text when
// fallback is "".
QString FindComboText(const QComboBox* combo, const QString& text, const QString& fallback, const QString& exclude);
// Selects the first entry with the text FindComboText gives; "" selects nothing. A fallback that no
// entry holds leaves a list without an edit field as it was.
void SetComboText(QComboBox* combo, const QString& text, const QString& fallback);
// The same with the text of GetComboListText(combo, index).
void SetComboTextByIndex(QComboBox* combo, int index);

// defaultIndex for an empty list or text ""; else the first entry equal to text, 0 when there is none.
int GetComboIndexByText(const QComboBox* combo, const QString& text, int16_t defaultIndex);
// defaultValue when nothing is selected or the item data does not fit 16 bits; else the selected
// entry's item data.
int16_t GetComboItemData(const QComboBox* combo, int16_t defaultValue);
// The first entry with this text and item data, else entry 0; nothing for an empty list.
void SelectComboItem(QComboBox* combo, const QString& text, int32_t data);
// Empty list: nothing selected; data < 0: entry 0; else the first entry with this item data, entry 0
// when none has it.
void SelectComboItemData(QComboBox* combo, int16_t data);

// Makes the list's items after its first `entries` those of `items` after as many (the items of their
// own that stored values outside the list were given); entries < 0 counts every item the list holds.
void AddStoredValueItems(QComboBox* combo, const std::vector<ComboItem>& items, int entries = -1);
