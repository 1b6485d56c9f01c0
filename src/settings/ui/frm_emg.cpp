#include "settings/ui/frm_emg.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/program_records.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "main_window/window_layout.h"
#include "settings/embedded_information.h"

namespace {

// Between a caption and its box.
constexpr int kLabelGapTwips = 50;
constexpr int kRemarkLines = 4;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QGridLayout* RowGrid(QWidget* owner) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, owner->logicalDpiX()));
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

FrmEMG::FrmEMG(QWidget* parent)
    : QDialog(parent),
      Label2(new QLabel(this)),
      Combo1(new QComboBox(this)),
      bandBox_(new QPlainTextEdit(this)),
      remarkBox_(new QPlainTextEdit(this)),
      Frame1(new QGroupBox(this)),
      CommandClose(new QPushButton(this)) {
    setObjectName("FrmEMG");
    Label2->setObjectName("Label2");
    Combo1->setObjectName("Combo1");
    bandBox_->setObjectName(QString("Text1_%1").arg(kBand));
    remarkBox_->setObjectName(QString("Text1_%1").arg(kRepairReason));
    Frame1->setObjectName("Frame1");

    // The model row names the program's own model whatever the radio said.
    Combo1->setEnabled(false);
    SetUpBandTextBox(bandBox_);
    remarkBox_->setReadOnly(true);
    remarkBox_->setFixedHeight(QFontMetrics(remarkBox_->font()).lineSpacing() * kRemarkLines +
                               2 * remarkBox_->frameWidth() +
                               static_cast<int>(remarkBox_->document()->documentMargin() * 2));

    QGridLayout* top = RowGrid(this);
    QGridLayout* dealer = RowGrid(this);
    for (std::size_t i = 0; i < kRowCount; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QWidget* box = nullptr;
        switch (i) {
            case kModel:
                box = Combo1;
                break;
            case kBand:
                box = bandBox_;
                break;
            case kRepairReason:
                box = remarkBox_;
                break;
            default:
                Text1[i] = new QLineEdit(this);
                Text1[i]->setObjectName(QString("Text1_%1").arg(i));
                Text1[i]->setReadOnly(true);
                box = Text1[i];
                break;
        }
        const bool inFrame = i >= kDealerCode;
        QGridLayout* grid = inFrame ? dealer : top;
        const int row = static_cast<int>(inFrame ? i - kDealerCode : i);
        if (i == kRepairReason) {
            // Two caption lines above each other, at the top of the box.
            Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
            Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            auto* captions = new QVBoxLayout;
            captions->setSpacing(0);
            captions->addWidget(Label1[i]);
            captions->addWidget(Label2);
            captions->addStretch();
            grid->addLayout(captions, row, 0);
        } else {
            grid->addWidget(Label1[i], row, 0);
        }
        grid->addWidget(box, row, 1);
    }
    Frame1->setLayout(dealer);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addLayout(CloseButtonRow(this, CommandClose));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetEMGCaptions();
    ShowByData();
}

void FrmEMG::SetEMGCaptions() {
    const EmbeddedInformationCaptions captions = GetEmbeddedInformationCaptions(LangIndex);
    setWindowTitle(Q(captions.title));
    const std::array<const std::string*, kRowCount> rows = {
        &captions.areaCode,     &captions.batchCode,    &captions.model,          &captions.band,
        &captions.version,      &captions.serialNumber, &captions.productionDate, &captions.repairDate,
        &captions.repairReason, &captions.dealerCode,   &captions.stockDate,      &captions.sellDate,
        &captions.seller};
    for (std::size_t i = 0; i < kRowCount; ++i) Label1[i]->setText(Q(*rows[i]));
    Label2->setText(Q(captions.repairReasonMore));
    Frame1->setTitle(Q(captions.dealerFrame));
    SetCloseCaption(this);
}

void FrmEMG::ShowByData() {
    const EmbeddedInformationValues values = GetEmbeddedInformationValues(RadioInfo);
    const std::array<const std::string*, kRowCount> rows = {
        &values.areaCode,     &values.batchCode,      &values.model,      &values.band,         &values.version,
        &values.serialNumber, &values.productionDate, &values.repairDate, &values.repairReason, &values.dealerCode,
        &values.stockDate,    &values.sellDate,       &values.seller};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        if (Text1[i] != nullptr) Text1[i]->setText(Q(*rows[i]));
    }
    Combo1->clear();
    Combo1->addItem(Q(values.model));
    Combo1->setCurrentIndex(0);
    ShowBandText(bandBox_, values.band);
    remarkBox_->setPlainText(Q(values.repairReason));
}
