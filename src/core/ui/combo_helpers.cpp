#include "core/ui/combo_helpers.h"

#include <cstddef>
#include <limits>

#include <QComboBox>
#include <QListWidget>

#include "core/stored_value_item.h"

int32_t ComboItemData(const QComboBox* combo, int index) { return combo->itemData(index).toInt(); }

ComboSelection GetComboSelection(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (index < 0) return {};
    return {combo->itemText(index), ComboItemData(combo, index)};
}

namespace {

bool EntryEquals(const QComboBox* combo, int index, const ComboSelection& pair) {
    return combo->itemText(index) == pair.text && ComboItemData(combo, index) == pair.data;
}

bool EntryDiffersInBoth(const QComboBox* combo, int index, const ComboSelection& pair) {
    return combo->itemText(index) != pair.text && ComboItemData(combo, index) != pair.data;
}

template <typename Match>
int FirstEntry(const QComboBox* combo, Match match) {
    for (int i = 0; i < combo->count(); ++i) {
        if (match(i)) return i;
    }
    return -1;
}

}  // namespace

void SelectComboAvoiding(QComboBox* combo, const ComboSelection& keep, const ComboSelection& avoid) {
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    int found = -1;
    if (avoid.IsSet() && keep == avoid) {
        found = FirstEntry(combo, [&](int i) { return EntryDiffersInBoth(combo, i, avoid); });
    } else {
        found = FirstEntry(combo, [&](int i) { return EntryEquals(combo, i, keep); });
    }
    if (found < 0) {
        found = combo->count() == 1 ? 0 : FirstEntry(combo, [&](int i) { return EntryDiffersInBoth(combo, i, avoid); });
    }
    if (found >= 0) combo->setCurrentIndex(found);
}

void CopyComboList(const QComboBox* source, QComboBox* destination) {
    destination->clear();
    for (int i = 0; i < source->count(); ++i) destination->addItem(source->itemText(i), source->itemData(i));
}

QString GetComboListText(const QComboBox* combo, int index) {
    if (combo->count() == 0) return {};
    if (index < 0 || index >= combo->count()) index = 0;
    return combo->itemText(index);
}

QString GetListText(const QComboBox* combo, int index) { return GetComboListText(combo, index); }

QString GetListText(const QListWidget* list, int index) {
    if (list->count() == 0) return {};
    if (index < 0 || index >= list->count()) index = 0;
    return list->item(index)->text();
}

QString GetComboListTextOrDefault(int index, const QComboBox* combo, int defaultIndex) {
    if (index < 0 || index >= combo->count()) index = defaultIndex;
    if (index < 0 || index >= combo->count()) return {};
    return combo->itemText(index);
}

QString FindComboText(const QComboBox* combo, const QString& text, const QString& fallback, const QString& exclude) {
    if (combo->count() == 0) return {};
    int found = -1;
    if (!exclude.isEmpty() && text == exclude) {
        found = FirstEntry(combo, [&](int i) { return combo->itemText(i) != text; });
    } else {
        found = FirstEntry(combo, [&](int i) { return combo->itemText(i) == text; });
    }
    if (found >= 0) return combo->itemText(found);
    return fallback.isEmpty() ? combo->itemText(0) : fallback;
}

namespace {

// What assigning the text of a drop-down list does: select the first entry holding it.
void SelectText(QComboBox* combo, const QString& text) {
    if (text.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    const int index = FirstEntry(combo, [&](int i) { return combo->itemText(i) == text; });
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setEditText(text);
    }
}

}  // namespace

void SetComboText(QComboBox* combo, const QString& text, const QString& fallback) {
    SelectText(combo, FindComboText(combo, text, fallback, QString()));
}

void SetComboTextByIndex(QComboBox* combo, int index) { SelectText(combo, GetComboListText(combo, index)); }

int GetComboIndexByText(const QComboBox* combo, const QString& text, int16_t defaultIndex) {
    if (combo->count() == 0 || text.isEmpty()) return defaultIndex;
    const int index = FirstEntry(combo, [&](int i) { return combo->itemText(i) == text; });
    return index < 0 ? 0 : index;
}

int16_t GetComboItemData(const QComboBox* combo, int16_t defaultValue) {
    const int index = combo->currentIndex();
    if (index < 0) return defaultValue;
    const int32_t data = ComboItemData(combo, index);
    if (data < std::numeric_limits<int16_t>::min() || data > std::numeric_limits<int16_t>::max()) return defaultValue;
    return static_cast<int16_t>(data);
}

void SelectComboItem(QComboBox* combo, const QString& text, int32_t data) {
    if (combo->count() == 0) return;
    const int index = FirstEntry(combo, [&](int i) { return EntryEquals(combo, i, {text, data}); });
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void SelectComboItemData(QComboBox* combo, int16_t data) {
    if (combo->count() == 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    const int index = data < 0 ? 0 : FirstEntry(combo, [&](int i) { return ComboItemData(combo, i) == data; });
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void AddStoredValueItems(QComboBox* combo, const std::vector<ComboItem>& items, int entries) {
    if (entries < 0) entries = combo->count();
    while (combo->count() > entries) combo->removeItem(combo->count() - 1);
    // An item of its own reads as the list's entries read, which may say more than the items do (a unit).
    std::vector<ComboItem> shown;
    for (int i = 0; i < entries && static_cast<std::size_t>(i) < items.size(); ++i) {
        shown.push_back({combo->itemText(i).toStdString(), items[static_cast<std::size_t>(i)].data});
    }
    for (std::size_t i = static_cast<std::size_t>(entries); i < items.size(); ++i) {
        combo->addItem(QString::fromStdString(StoredValueText(shown, items[i].data)), items[i].data);
    }
}
