#include "core/ui/stored_value_controls.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QVariant>

#include "core/combo_item.h"
#include "core/language.h"
#include "core/stored_value_item.h"

namespace {

constexpr int32_t kStoredCheckText = 99269;  // "%1 (stored value %2)"
constexpr char kStoredTextProperty[] = "storedValueText";

}  // namespace

void ShowStoredPosition(QComboBox* combo, int32_t value, int entries) {
    if (entries < 0 || entries > combo->count()) entries = combo->count();
    while (combo->count() > entries) combo->removeItem(combo->count() - 1);
    for (int i = 0; i < entries; ++i) combo->setItemData(i, i);
    if (value >= 0 && value < entries) {
        combo->setCurrentIndex(value);
        return;
    }
    std::vector<ComboItem> shown;
    for (int i = 0; i < entries; ++i) shown.push_back({combo->itemText(i).toStdString(), i});
    combo->addItem(QString::fromStdString(StoredValueText(shown, value)), value);
    combo->setCurrentIndex(entries);
}

void ShowStoredCheck(QCheckBox* box, int32_t value, bool ticked) {
    // The box's own text, also when it is shown again.
    const QVariant own = box->property(kStoredTextProperty);
    const QString text = own.isValid() ? own.toString() : box->text();
    box->setChecked(ticked);
    if (value == 0 || value == 1) {
        if (own.isValid()) box->setText(text);
        return;
    }
    box->setProperty(kStoredTextProperty, text);
    std::string form = GetLanguageText(kStoredCheckText);
    if (form.empty()) form = "%1 (stored value %2)";
    box->setText(QString::fromStdString(FillText(form, {text.toStdString(), std::to_string(value)})));
    if (own.isValid()) return;  // already waiting for the user
    // The user's tick or clear is the box's own state again.
    QObject::connect(
        box, &QCheckBox::toggled, box,
        [box] {
            const QVariant kept = box->property(kStoredTextProperty);
            if (!kept.isValid()) return;
            box->setText(kept.toString());
            box->setProperty(kStoredTextProperty, QVariant());
        },
        Qt::SingleShotConnection);
}
