#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The password question: Text1 takes at most the four characters of a programming password.
class FrmPassWord : public QDialog {
    Q_OBJECT

  public:
    FrmPassWord(std::string_view label, std::string_view caption, std::string_view preset, QWidget* parent = nullptr);

    // Shows the dialog modally: the text of Text1 after OK, nullopt after Cancel or a close.
    std::optional<std::string> Ask();

  private:
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};

// Makes the link ask for a refused password with this dialog, over the open modal window when there
// is one, else over the active window.
void InstallPassWordDialog();
