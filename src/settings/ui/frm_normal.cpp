#include "settings/ui/frm_normal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "main_window/window_layout.h"

namespace {

// Between a caption and its box.
constexpr int kLabelGapTwips = 100;

}  // namespace

Frm_Normal::Frm_Normal(QWidget* parent) : QDialog(parent), CommandClose(new QPushButton(this)) {
    setObjectName("Frm_Normal");
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, logicalDpiX()));
    for (std::size_t i = 0; i < kBasicInformationRows; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QWidget* box = nullptr;
        if (i == kBasicInformationBandRow) {
            bandBox_ = new QPlainTextEdit(this);
            SetUpBandTextBox(bandBox_);
            box = bandBox_;
        } else {
            Text1[i] = new QLineEdit(this);
            Text1[i]->setReadOnly(true);
            box = Text1[i];
        }
        box->setObjectName(QString("Text1_%1").arg(i));
        const auto row = static_cast<int>(i);
        rows->addWidget(Label1[i], row, 0);
        rows->addWidget(box, row, 1);
    }
    rows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(CloseButtonRow(this, CommandClose));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetNormalCaptions();
    ShowNormalData();
}

void Frm_Normal::SetNormalCaptions() {
    setWindowTitle(UiText(kBasicInformationTitle));
    for (std::size_t i = 0; i < kBasicInformationRows; ++i) {
        Label1[i]->setText(UiText(kBasicInformationFirstCaption + static_cast<int32_t>(i)));
    }
    SetCloseCaption(this);
}

void Frm_Normal::ShowNormalData() {
    const auto texts = BasicInformationTexts();
    for (std::size_t i = 0; i < kBasicInformationRows; ++i) {
        if (Text1[i] != nullptr) {
            Text1[i]->setText(QString::fromStdString(texts[i]));
        } else {
            ShowBandText(bandBox_, texts[i]);
        }
    }
}
