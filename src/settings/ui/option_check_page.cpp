#include "settings/ui/option_check_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui/stored_value_controls.h"
#include "settings/option_pages.h"

OptionCheckPage::OptionCheckPage(const char* name, int32_t title, int32_t heading, std::span<const int32_t> boxTexts,
                                 std::span<const uint8_t> loaded, QWidget* parent)
    : QDialog(parent),
      loaded_(loaded.begin(), loaded.end()),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)) {
    setObjectName(name);
    setWindowTitle(UiText(title));
    auto* layout = new QVBoxLayout(this);
    if (heading != 0) {
        Label1 = new QLabel(UiText(heading), this);
        Label1->setObjectName("Label1");
        layout->addWidget(Label1);
    }
    for (std::size_t i = 0; i < boxTexts.size(); ++i) {
        auto* box = new QCheckBox(UiText(boxTexts[i]), this);
        box->setObjectName(QString("Check1_%1").arg(i));
        const uint8_t value = i < loaded_.size() ? loaded_[i] : 0;
        ShowStoredCheck(box, value, IsBoxTicked(value));
        layout->addWidget(box);
        boxes_.push_back(box);
    }
    CommandOK->setObjectName("CommandOK");
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setDefault(true);
    SetOKCancelCaption(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK, &QPushButton::clicked, this, [this] {
        CommandOK_Click();
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

uint8_t OptionCheckPage::BoxValue(std::size_t index) const {
    const uint8_t loaded = index < loaded_.size() ? loaded_[index] : 0;
    return ::BoxValue(loaded, boxes_[index]->isChecked());
}
