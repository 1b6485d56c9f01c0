#include "tools/ui/frm_x_record.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_language.h"
#include "core/ui/missing_keys.h"
#include "tools/recording_hooks.h"

namespace {

constexpr int kLabel1Text = 21410;
constexpr int kLabel2Text = 21420;
constexpr int kDumpBox = 4;
// Read the recording from the radio; export it to a file.
constexpr int32_t kReadText = 99283;
constexpr int32_t kExportText = 3201;
// The items of the three lists: receive or transmit, data read, call type.
constexpr std::array<std::array<int, 3>, 3> kComboItems = {
    {{21450, 21451, 21452}, {91000, 91001, 0}, {21460, 21461, 21462}}};

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

Frm_X_Record::Frm_X_Record(QWidget* parent)
    : QDialog(parent),
      Text1_4(new QPlainTextEdit(this)),
      Command3(Button(this, "Command3", UiText(kReadText))),
      Command2(Button(this, "Command2", UiText(kExportText))),
      CommandOK(Button(this, "CommandOK", QString())),
      CommandCancel(Button(this, "CommandCancel", QString())) {
    setObjectName("Frm_X_Record");
    auto* fields = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QWidget* field = Text1_4;
        if (i != kDumpBox) {
            Text1[i] = new QLineEdit(this);
            field = Text1[i];
        }
        field->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Label1[i]->setBuddy(field);
        fields->addWidget(Label1[i], i, 0, Qt::AlignRight | (i == kDumpBox ? Qt::AlignTop : Qt::AlignVCenter));
        fields->addWidget(field, i, 1);
    }
    Text1_4->setReadOnly(true);
    Text1_4->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1_4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Four lines of 32 digits fit without scroll bars.
    Text1_4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1_4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics dump(Text1_4->font());
    const int margins = 2 * (static_cast<int>(Text1_4->document()->documentMargin()) + Text1_4->frameWidth()) + 4;
    Text1_4->setFixedSize(dump.horizontalAdvance(QString(32, QLatin1Char('0'))) + margins,
                          dump.lineSpacing() * 4 + margins);
    for (int j = 0; j < 3; ++j) {
        Label2[j] = new QLabel(this);
        Label2[j]->setObjectName(QStringLiteral("Label2_%1").arg(j));
        Combo1[j] = new QComboBox(this);
        Combo1[j]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Label2[j]->setBuddy(Combo1[j]);
        fields->addWidget(Label2[j], j, 2, Qt::AlignRight | Qt::AlignVCenter);
        fields->addWidget(Combo1[j], j, 3);
    }
    auto* actions = new QVBoxLayout;
    actions->addWidget(Command3);
    actions->addWidget(Command2);
    fields->addLayout(actions, 3, 3, 3, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CommandOK->setDefault(true);

    connect(Command3, &QPushButton::clicked, this, &Frm_X_Record::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_X_Record::Command2_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_X_Record::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm_X_Record::reject);

    hooks_ = std::make_unique<RecordingTransferInstallation>(RecordingWindowHooks{
        .showListByComm = {},
        .showRecordingByComm = [this] { ShowDataByComm(); },
        .playModeOver = {},
    });
    Form_Load();
}

// The hooks go before the controls they call.
Frm_X_Record::~Frm_X_Record() { hooks_.reset(); }

void Frm_X_Record::Form_Load() {
    setWindowTitle(QString::fromStdString(model_.Caption()));
    for (int i = 0; i < 6; ++i) Label1[i]->setText(UiText(kLabel1Text + i));
    for (int j = 0; j < 3; ++j) {
        Label2[j]->setText(UiText(kLabel2Text + j));
        for (const int key : kComboItems[static_cast<std::size_t>(j)]) {
            if (key != 0) Combo1[j]->addItem(UiText(key));
        }
        Combo1[j]->setCurrentIndex(0);
    }
    SetOKCancelCaption(this);
    // Nothing to read, export or store without an entry of the list.
    for (QPushButton* button : {Command3, Command2, CommandOK}) button->setEnabled(model_.hasEntry());
    ShowRecording();
}

void Frm_X_Record::ShowDataByComm() { ShowRecording(); }

void Frm_X_Record::ShowRecording() {
    const RecordingFields shown = ShowRecordingFields(EditRecording);
    if (!shown.filled) return;
    for (int i = 0; i < 6; ++i) {
        const QString text = QString::fromStdString(shown.texts[static_cast<std::size_t>(i)]);
        if (i == kDumpBox) {
            // The dump's CR LF line breaks as the box's own.
            Text1_4->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        } else {
            Text1[i]->setText(text);
        }
    }
    for (int j = 0; j < 3; ++j) Combo1[j]->setCurrentIndex(shown.items[static_cast<std::size_t>(j)]);
}

void Frm_X_Record::Command3_Click() { model_.ReadData(); }

void Frm_X_Record::Command2_Click() { model_.Export(); }

void Frm_X_Record::CommandOK_Click() {
    if (model_.Ok(Text1[0]->text().isEmpty())) accept();
}

void Frm_X_Record::reject() {
    if (!busy()) QDialog::reject();
}

void Frm_X_Record::closeEvent(QCloseEvent* event) {
    if (busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ShowRecordingViewer(QWidget* parent) {
    Frm_X_Record dialog(parent);
    dialog.exec();
}
