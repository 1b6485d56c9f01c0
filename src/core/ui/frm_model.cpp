#include "core/ui/frm_model.h"

#include <string>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "codeplug_file/codeplug_snapshot.h"
#include "core/band.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/control_helpers.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "core/ui_host.h"

namespace {

inline constexpr char kModel[] = "VR70M";
inline constexpr int kFamilyCount = 4;

}  // namespace

int BandVariantCount(int family) {
    switch (family) {
        case 0:
            return 12;
        case 1:
        case 3:
            return 5;
        case 2:
            return 1;
        default:
            return 0;
    }
}

bool ChangeBand(int16_t chosenCode) {
    const std::string chosenText = GetBandText(chosenCode);
    if (chosenText == BandText) return false;
    if (Ui().ShowMessage(LookUpUiText(99117), MsgButtons::OkCancel, MsgIcon::Exclamation, LookUpUiText(99118)) !=
        MsgAnswer::Ok) {
        return false;
    }
    if (!AdoptBand(chosenCode, chosenText)) {
        // Only a code outside the band table gets here; the data stay with their band.
        Ui().ShowMessage(kBandErrorText);
        return false;
    }
    ResetData();
    return true;
}

FrmModel::FrmModel(QWidget* parent)
    : QDialog(parent),
      Label1_0(new QLabel(this)),
      Label1_1(new QLabel(this)),
      Combo1_0(new QComboBox(this)),
      Combo1_1(new QComboBox(this)),
      Text1(new QPlainTextEdit(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)) {
    setObjectName("FrmModel");
    Label1_0->setObjectName("Label1_0");
    Label1_1->setObjectName("Label1_1");
    Combo1_0->setObjectName("Combo1_0");
    Combo1_1->setObjectName("Combo1_1");
    Text1->setObjectName("Text1");
    CommandOK->setObjectName("CommandOK");
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setDefault(true);

    Label1_0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1_1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetUpBandTextBox(Text1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1_0, 0, 0);
    layout->addWidget(Combo1_0, 0, 1);
    layout->addWidget(Label1_1, 1, 0);
    layout->addWidget(Combo1_1, 1, 1);
    layout->addWidget(Text1, 2, 1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(UiText(2300));
    Label1_0->setText(UiText(2301));
    Label1_1->setText(UiText(2302));
    SetOKCancelCaption(this);

    connect(Combo1_0, &QComboBox::activated, this, [this] { Combo0_Click(); });
    connect(Combo1_1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void FrmModel::Form_Load() {
    loading_ = true;
    Combo1_0->clear();
    for (int family = 0; family < kFamilyCount; ++family) {
        Combo1_0->addItem(QString::fromStdString(GetModelKey(kModel, family * 32)));
    }
    SetComboText(Combo1_0, QString::fromStdString(GetModelKey(ModelName, BandCode)), QString());
    Combo0_Click();
    SetComboTextByIndex(Combo1_1, BandCode % 32);
    Combo1_Click();
    rememberedBandCode_ = BandCode;
    loading_ = false;
}

void FrmModel::Combo0_Click() {
    const int model = Combo1_0->currentIndex();
    if (model == lastModelIndex_) return;
    const int notedBand = Combo1_1->currentIndex();
    Combo1_1->clear();
    for (int variant = 1; variant <= BandVariantCount(model); ++variant)
        Combo1_1->addItem(QString("Band %1").arg(variant));
    if (!loading_) {
        SetComboTextByIndex(Combo1_1, rememberedBandCode_ % 32);
        Combo1_Click();
        rememberedBandCode_ = lastModelIndex_ * 32 + notedBand;
    }
    lastModelIndex_ = model;
}

void FrmModel::Combo1_Click() {
    const int code = Combo1_0->currentIndex() * 32 + Combo1_1->currentIndex();
    ShowBandText(Text1, GetBandShowText(code));
}

void FrmModel::CommandOK_Click() {
    ChangeBand(static_cast<int16_t>(Combo1_0->currentIndex() * 32 + Combo1_1->currentIndex()));
    accept();
}
