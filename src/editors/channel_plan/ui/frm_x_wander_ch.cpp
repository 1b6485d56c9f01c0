#include "editors/channel_plan/ui/frm_x_wander_ch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/codeplug.h"
#include "core/ui/missing_keys.h"

namespace {

// Enter moves on, codes above 127 are dropped, the clipboard keys pass.
constexpr KeyRule kFreqBoxKeys{true, "0123456789.", false, true};
constexpr KeyRule kNameBoxKeys{true, "", false, true};

}  // namespace

Frm_X_WanderCH::Frm_X_WanderCH(QWidget* parent)
    : RecordEditorDialog(RoamChannelEditor::kCaptionText, parent), model_(CurrentCodeplug) {
    setObjectName("Frm_X_WanderCH");
    for (std::size_t i = 0; i < TextBox1.size(); ++i) TextBox1[i] = new QLineEdit(this);
    for (std::size_t i = 0; i < Combo1.size(); ++i) Combo1[i] = new QComboBox(this);
    AddField("Label1_0", RoamChannelEditor::kRxText, TextBox1[0], "TextBox1_0");
    AddField("Label1_1", RoamChannelEditor::kRxText + 1, TextBox1[1], "TextBox1_1");
    AddField("Label2_0", RoamChannelEditor::kRxText + 2, Combo1[0], "Combo1_0");
    AddField("Label2_1", RoamChannelEditor::kRxText + 3, Combo1[1], "Combo1_1");
    AddField("Label1_2", RoamChannelEditor::kRxText + 4, TextBox1[2], "TextBox1_2");
    TextBox1[2]->setMinimumWidth(TextBox1[2]->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);

    for (int code = 0; code < RoamChannelEditor::kColourCodes - 1; ++code) Combo1[0]->addItem(QString::number(code));
    Combo1[0]->addItem(UiText(RoamChannelEditor::kAnyText));
    for (int slot = 0; slot < RoamChannelEditor::kSlots; ++slot) {
        Combo1[1]->addItem(UiText(RoamChannelEditor::kFirstSlotText + slot));
    }
    connect(Combo1[0], &QComboBox::activated, this, [this](int index) { model_.colourCode = index; });
    connect(Combo1[1], &QComboBox::activated, this, [this](int index) { model_.slot = index; });

    for (const int box : {RoamChannelEditor::kRxBox, RoamChannelEditor::kTxBox}) {
        SetBoxRule(TextBox1[static_cast<std::size_t>(box)],
                   {.keys = kFreqBoxKeys,
                    .maxLength = RoamChannelEditor::kFreqLength,
                    .changed = [this, box](const QString& text) {
                        model_.TextBox1[static_cast<std::size_t>(box)] = text.toStdString();
                    },
                    .leave = [this, box] {
                        model_.LeaveFreqBox(box);
                        const auto i = static_cast<std::size_t>(box);
                        TextBox1[i]->setText(FromUtf8(model_.TextBox1[i]));
                    }});
    }
    SetBoxRule(TextBox1[2], {.keys = kNameBoxKeys,
                             .maxLength = RoamChannelEditor::kNameLength,
                             .maxBytes = RoamChannelEditor::kNameLength,
                             .changed = [this](const QString& text) {
                                 model_.TextBox1[RoamChannelEditor::kNameBox] = text.toStdString();
                             }});
    SetTabChain({TextBox1[0], TextBox1[1], TextBox1[2]}, {Combo1[0], Combo1[1]});
    Open(model_, TextBox1[0]);
}

void Frm_X_WanderCH::ShowRecord() {
    for (std::size_t i = 0; i < TextBox1.size(); ++i) TextBox1[i]->setText(FromUtf8(model_.TextBox1[i]));
    const QSignalBlocker colourBlocker(Combo1[0]);
    const QSignalBlocker slotBlocker(Combo1[1]);
    Combo1[0]->setCurrentIndex(model_.colourCode);
    Combo1[1]->setCurrentIndex(model_.slot);
}

QWidget* Frm_X_WanderCH::BoxWidget(int box) const {
    if (box < 0 || box >= static_cast<int>(TextBox1.size())) return nullptr;
    return TextBox1[static_cast<std::size_t>(box)];
}
