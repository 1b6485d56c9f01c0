#pragma once

#include <array>
#include <cstddef>

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The embedded production information page, shown read-only when a radio-information read has
// succeeded. Its captions are fixed English or Chinese texts by the language; Close takes text 90002.
class FrmEMG : public QDialog {
    Q_OBJECT

  public:
    // The rows top to bottom; the last four stand in the dealer frame.
    enum Row : std::size_t {
        kAreaCode,
        kBatchCode,
        kModel,
        kBand,
        kVersion,
        kSerialNumber,
        kProductionDate,
        kRepairDate,
        kRepairReason,
        kDealerCode,
        kStockDate,
        kSellDate,
        kSeller,
        kRowCount
    };

    explicit FrmEMG(QWidget* parent = nullptr);

    // Fills every value box from RadioInfo, the radio's band and RadioVersion.
    void ShowByData();

  private:
    void SetEMGCaptions();

    std::array<QLabel*, kRowCount> Label1{};
    QLabel* Label2;  // the repair reason's second caption line
    // Text1_i of the text rows (nullptr for the model, band and repair reason rows).
    std::array<QLineEdit*, kRowCount> Text1{};
    QComboBox* Combo1;
    QPlainTextEdit* bandBox_;
    QPlainTextEdit* remarkBox_;
    QGroupBox* Frame1;
    QPushButton* CommandClose;
};
