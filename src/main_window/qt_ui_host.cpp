#include "main_window/qt_ui_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "core/ui/frm_report.h"
#include "core/ui/missing_keys.h"
#include "main_window/frm_main.h"
#include "main_window/window_dispatch.h"

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Boxes belong to the open modal dialog when there is one, else to the main window.
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return frmMain::Instance();
}

QString BoxTitle(std::string_view title) { return title.empty() ? QApplication::applicationName() : FromUtf8(title); }

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// The captions of the answer buttons, as the windows' own buttons say them.
int32_t CaptionKey(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Ok:
            return 90000;
        case MsgAnswer::Cancel:
            return 90001;
        case MsgAnswer::Yes:
            return 91001;
        case MsgAnswer::No:
            return 91000;
        case MsgAnswer::Retry:
            return 99285;
    }
    return 90000;
}

// "Codeplug files (*.rdt)|*.rdt|All (*.*)|*.*" -> "Codeplug files (*.rdt);;All (*.*)": Qt reads the
// patterns from the descriptions.
QString ToQtFilter(std::string_view filter) {
    const QStringList parts = FromUtf8(filter).split('|');
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i];
        if (i + 1 < parts.size() && !description.contains('(')) description += " (" + parts[i + 1] + ")";
        descriptions << description;
    }
    return descriptions.join(";;");
}

// In the order shown.
std::vector<ButtonAnswer> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return {{QMessageBox::Ok, MsgAnswer::Ok}};
        case MsgButtons::OkCancel:
            return {{QMessageBox::Ok, MsgAnswer::Ok}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo:
            return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
        case MsgButtons::YesNoCancel:
            return {{QMessageBox::Yes, MsgAnswer::Yes},
                    {QMessageBox::No, MsgAnswer::No},
                    {QMessageBox::Cancel, MsgAnswer::Cancel}};
        case MsgButtons::RetryCancel:
            return {{QMessageBox::Retry, MsgAnswer::Retry}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MsgAnswer::Ok}};
}

}  // namespace

MsgAnswer QtUiHost::ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
    QMessageBox box(ToQtIcon(icon), BoxTitle(title), FromUtf8(text), QMessageBox::NoButton, BoxOwner());
    box.setObjectName("MessageBox");
    const auto answers = ButtonsOf(buttons);
    // Without its language text (start-up's message that the language file is missing) a button keeps
    // Qt's own caption rather than none.
    for (const auto& entry : answers) {
        QPushButton* button = box.addButton(entry.button);
        if (const QString caption = UiText(CaptionKey(entry.answer)); !caption.isEmpty()) button->setText(caption);
    }
    box.setDefaultButton(buttons == MsgButtons::YesNoDefaultNo ? answers.back().button : answers.front().button);
    // Closing the box by its title bar or Escape gives the harmless answer.
    const MsgAnswer cautious = CautiousAnswer(buttons);
    for (const auto& entry : answers) {
        if (entry.answer == cautious) box.setEscapeButton(entry.button);
    }
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& entry : answers) {
        if (entry.button == clicked) return entry.answer;
    }
    return cautious;
}

std::optional<std::string> QtUiHost::AskInput(std::string_view prompt, std::string_view title,
                                              std::string_view initial) {
    QInputDialog dialog(BoxOwner());
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(BoxTitle(title));
    dialog.setLabelText(FromUtf8(prompt));
    dialog.setTextValue(FromUtf8(initial));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

void QtUiHost::ProcessEvents() { QCoreApplication::processEvents(); }

void QtUiHost::Notify(UiEvent event) {
    frmMain* window = frmMain::Instance();
    if (window == nullptr) return;
    switch (event) {
        case UiEvent::CodeplugReplaced:
            window->ShowListByData();
            return;
        case UiEvent::TitleChanged:
            window->ShowTitle();
            return;
        case UiEvent::AccessoriesChanged:
            window->LoadShowTree();
            return;
    }
}

void QtUiHost::RefreshGrid(ListKind kind) {
    if (frmMain* window = frmMain::Instance()) window->ReShow_GridData(kind);
}

void QtUiHost::RefreshGridRow(ListKind kind, int32_t row) {
    if (frmMain* window = frmMain::Instance()) window->ShowGridRow(kind, row);
}

void QtUiHost::ShowReport(std::string_view summary, std::span<const std::string> lines, MsgIcon icon) {
    ReportWindowModel model{std::string(summary), {lines.begin(), lines.end()}};
    FrmReport window(model, icon, BoxOwner());
    window.exec();
}

void QtUiHost::ShowWindow(UiWindow window) { OpenStartupWindow(window, frmMain::Instance()); }

std::optional<std::string> QtUiHost::AskFileName(const FileDialogRequest& request) {
    const QString title = BoxTitle(request.title);
    const QString filter = ToQtFilter(request.filter);
    const QString proposed = FromUtf8(request.proposedName);
    const QString path = request.mode == FileDialogMode::Open
                             ? QFileDialog::getOpenFileName(BoxOwner(), title, proposed, filter)
                             : QFileDialog::getSaveFileName(BoxOwner(), title, proposed, filter);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}
