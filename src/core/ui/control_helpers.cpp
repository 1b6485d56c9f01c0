#include "core/ui/control_helpers.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>

void PlaceLabelBefore(QLabel* label, const QWidget* textBox, int gap) {
    label->move(textBox->x() - label->width() - gap, label->y());
}

void PlaceLabelBeforeCombo(QLabel* label, const QComboBox* combo, int gap) { PlaceLabelBefore(label, combo, gap); }

namespace {

class TextMenuFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ContextMenu:
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: {
                // The middle button pastes the X11 selection, past the box's key rule, as the menu's
                // Paste would.
                const auto button = static_cast<QMouseEvent*>(event)->button();
                return button == Qt::RightButton || button == Qt::MiddleButton;
            }
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

TextMenuFilter& Filter() {
    static TextMenuFilter filter;
    return filter;
}

// A multi-line box takes its mouse events and context menus in its viewport.
template <typename Apply>
void ForBoxAndViewport(QWidget* textBox, Apply apply) {
    if (!textBox) return;
    apply(textBox);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(textBox)) apply(area->viewport());
}

}  // namespace

void HookTextMenu(QWidget* textBox) {
    ForBoxAndViewport(textBox, [](QWidget* widget) { widget->installEventFilter(&Filter()); });
}

void UnhookTextMenu(QWidget* textBox) {
    ForBoxAndViewport(textBox, [](QWidget* widget) { widget->removeEventFilter(&Filter()); });
}

void LayOutLabelFieldDialog(QDialog* dialog, QLabel* label, QWidget* field, QPushButton* ok, QPushButton* cancel,
                            Qt::Alignment labelAlignment) {
    label->setObjectName("Label1");
    ok->setObjectName("CommandOK");
    cancel->setObjectName("CommandCancel");
    ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QGridLayout(dialog);
    layout->addWidget(label, 0, 0, labelAlignment);
    layout->addWidget(field, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* CloseButtonRow(QDialog* dialog, QPushButton* close) {
    close->setObjectName("CommandClose");
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    return row;
}

void SetUpBandTextBox(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(box->font());
    box->setFixedHeight(metrics.lineSpacing() * 2 + 2 * box->frameWidth() +
                        static_cast<int>(box->document()->documentMargin() * 2));
    box->setMinimumWidth(metrics.horizontalAdvance("VHF Rx(136 - 174 MHz) ") + 16);
}

void ShowBandText(QPlainTextEdit* box, const std::string& text) {
    box->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}
