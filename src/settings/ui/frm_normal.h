#pragma once

#include <array>

#include <QDialog>

#include "settings/basic_information.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The basic information page: model, band and the three version texts, read-only. It reads the
// globals once as it opens and writes nothing.
class Frm_Normal : public QDialog {
    Q_OBJECT

  public:
    explicit Frm_Normal(QWidget* parent = nullptr);

  private:
    void SetNormalCaptions();
    void ShowNormalData();

    std::array<QLabel*, kBasicInformationRows> Label1{};
    // Text1_i: the band's row is a two-line box, the others are line boxes (nullptr in the band's place).
    std::array<QLineEdit*, kBasicInformationRows> Text1{};
    QPlainTextEdit* bandBox_ = nullptr;
    QPushButton* CommandClose;
};
