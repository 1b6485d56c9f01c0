#include "editors/channel_plan/ui/frm_x_zone_bars.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/codeplug.h"
#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"

namespace {

using Axis = ZoneBarsEditor::Axis;

// The tab boxes take digits and "." only.
constexpr KeyRule kDegreeKeys = kFrequencyKeys;

QLabel* TabLabel(const char* name, int32_t key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty(kTagProperty, key);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

template <class Control>
Control* Named(const char* name, QWidget* parent) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

void AddRow(QGridLayout* grid, QLabel* label, QWidget* field) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

void FillKinds(QComboBox* combo, int32_t firstKey) {
    combo->addItem(UiText(firstKey));
    combo->addItem(UiText(firstKey + 1));
}

void Select(QComboBox* combo, int index) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

}  // namespace

Frm_X_ZONE_BARS::Frm_X_ZONE_BARS(QWidget* parent)
    : RecordEditorDialog(ZoneBarsEditor::kCaptionText, parent),
      ComboBox1_0(new QComboBox(this)),
      ComboBox1_1(new QComboBox(this)),
      txtText1_6(new QLineEdit(this)),
      SSTab1(Named<QTabWidget>("SSTab1", this)),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_ZONE_BARS");
    AddField("Label1_0", ZoneBarsEditor::kFieldText, ComboBox1_0, "ComboBox1_0");
    AddField("Label1_1", ZoneBarsEditor::kFieldText + 1, ComboBox1_1, "ComboBox1_1");
    AddField("Label1_10", ZoneBarsEditor::kFieldText + 10, txtText1_6, "txtText1_6");
    Fields()->addWidget(SSTab1, Fields()->rowCount(), 0, 1, 2);
    FillKinds(ComboBox1_0, ZoneBarsEditor::kOnOffText);

    auto* degreeTab = new QWidget;
    auto* decimalTab = new QWidget;
    Degree = {Named<QComboBox>("ComboBox1_9", degreeTab), Named<QComboBox>("ComboBox1_11", degreeTab)};
    Minutes = {Named<QLineEdit>("TextBox1_7", degreeTab), Named<QLineEdit>("TextBox1_8", degreeTab)};
    KindDegreeTab = {Named<QComboBox>("ComboBox1_10", degreeTab), Named<QComboBox>("ComboBox1_12", degreeTab)};
    Decimal = {Named<QLineEdit>("TextBox1_1", decimalTab), Named<QLineEdit>("TextBox1_0", decimalTab)};
    KindDecimalTab = {Named<QComboBox>("ComboBox1_5", decimalTab), Named<QComboBox>("ComboBox1_4", decimalTab)};

    auto* degrees = new QGridLayout(degreeTab);
    AddRow(degrees, TabLabel("Label3_9", 10903, degreeTab), Degree[0]);
    AddRow(degrees, TabLabel("Label1_14", 10920, degreeTab), Minutes[0]);
    AddRow(degrees, TabLabel("Label3_10", 10906, degreeTab), KindDegreeTab[0]);
    AddRow(degrees, TabLabel("Label3_11", 10907, degreeTab), Degree[1]);
    AddRow(degrees, TabLabel("Label1_13", 10921, degreeTab), Minutes[1]);
    AddRow(degrees, TabLabel("Label3_12", 10910, degreeTab), KindDegreeTab[1]);
    auto* decimals = new QGridLayout(decimalTab);
    AddRow(decimals, TabLabel("Label1_16", 10922, decimalTab), Decimal[0]);
    AddRow(decimals, TabLabel("Label3_1", 10906, decimalTab), KindDecimalTab[0]);
    AddRow(decimals, TabLabel("Label1_15", 10923, decimalTab), Decimal[1]);
    AddRow(decimals, TabLabel("Label3_0", 10910, decimalTab), KindDecimalTab[1]);
    decimals->setRowStretch(decimals->rowCount(), 1);
    SSTab1->addTab(degreeTab, QStringLiteral("ddd.mm.mm"));
    SSTab1->addTab(decimalTab, QStringLiteral("ddd.ddddd"));

    for (const Axis axis : {ZoneBarsEditor::Latitude, ZoneBarsEditor::Longitude}) {
        for (int degree = 0; degree <= ZoneBarsEditor::MaxDegree(axis); ++degree) {
            Degree[axis]->addItem(QString::number(degree));
        }
        const int32_t kindKey =
            axis == ZoneBarsEditor::Latitude ? ZoneBarsEditor::kLatitudeKindText : ZoneBarsEditor::kLongitudeKindText;
        for (QComboBox* kind : {KindDegreeTab[axis], KindDecimalTab[axis]}) {
            FillKinds(kind, kindKey);
            // Either tab's choice is the coordinate's hemisphere: the other tab shows it too.
            connect(kind, &QComboBox::activated, this, [this, axis](int index) {
                model_.coordinates[axis].kind = index;
                ShowPosition();
            });
        }
        connect(Degree[axis], &QComboBox::activated, this,
                [this, axis](int index) { model_.coordinates[axis].degree = index; });
        SetBoxRule(Minutes[axis],
                   {.keys = kDegreeKeys,
                    .changed = [this, axis](
                                   const QString& text) { model_.coordinates[axis].minutesText = text.toStdString(); },
                    .leave =
                        [this, axis] {
                            model_.LeaveMinutesBox(axis);
                            ShowPosition();
                        }});
        SetBoxRule(Decimal[axis],
                   {.keys = kDegreeKeys,
                    .changed = [this, axis](
                                   const QString& text) { model_.coordinates[axis].decimalText = text.toStdString(); },
                    .leave =
                        [this, axis] {
                            model_.LeaveDecimalBox(axis);
                            ShowPosition();
                        }});
    }
    SetBoxRule(txtText1_6, {.keys = kDigitKeys,
                            .changed = [this](const QString& text) { model_.distanceText = text.toStdString(); },
                            .leave =
                                [this] {
                                    model_.LeaveDistanceBox();
                                    txtText1_6->setText(FromUtf8(model_.distanceText));
                                }});
    connect(ComboBox1_0, &QComboBox::activated, this, [this](int index) { model_.onOff = index; });
    connect(ComboBox1_1, &QComboBox::activated, this, [this](int index) { model_.zoneChoice = index; });
    // QTabWidget names only the tab shown; the model remembers the one left and runs its rules.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        model_.ChangeTab(index);
        ShowPosition();
    });

    SetTabChain({ComboBox1_0, ComboBox1_1, txtText1_6, SSTab1, Degree[0], Minutes[0], KindDegreeTab[0], Degree[1],
                 Minutes[1], KindDegreeTab[1], Decimal[0], KindDecimalTab[0], Decimal[1], KindDecimalTab[1]});
    Open(model_, ComboBox1_0);
}

void Frm_X_ZONE_BARS::ShowRecord() {
    Select(ComboBox1_0, model_.onOff);
    {
        const QSignalBlocker blocker(ComboBox1_1);
        ComboBox1_1->clear();
        for (const ComboItem& item : model_.zoneChoices) ComboBox1_1->addItem(FromUtf8(item.text), item.data);
        ComboBox1_1->setCurrentIndex(model_.zoneChoice);
    }
    txtText1_6->setText(FromUtf8(model_.distanceText));
    {
        // Only here: the model's tab changes only as the widget's does, and a box left while the tab
        // widget switches pages must not switch it back.
        const QSignalBlocker blocker(SSTab1);
        SSTab1->setCurrentIndex(model_.tab);
    }
    ShowPosition();
}

void Frm_X_ZONE_BARS::ShowPosition() {
    for (const Axis axis : {ZoneBarsEditor::Latitude, ZoneBarsEditor::Longitude}) {
        const ZoneBarsEditor::Coordinate& c = model_.coordinates[axis];
        Select(Degree[axis], c.degree);
        Select(KindDegreeTab[axis], c.kind);
        Select(KindDecimalTab[axis], c.kind);
        Minutes[axis]->setText(FromUtf8(c.minutesText));
        Decimal[axis]->setText(FromUtf8(c.decimalText));
    }
}
