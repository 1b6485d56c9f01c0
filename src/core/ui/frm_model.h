#pragma once

#include <cstdint>

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Number of band variants of a band family (0 UHF 12, 1 VHF 5, 2 LHF 1, 3 MHF 5); 0 for another.
int BandVariantCount(int family);

// The band the user confirmed in the model dialog. When its band text differs from BandText, asks
// (text 99117, title 99118, OK and Cancel); on OK BandCode, BandText and the limits follow the new
// code and the data are reset to a new codeplug of that band (ResetData). True when the band changed.
bool ChangeBand(int16_t chosenCode);

// The model and band dialog: combo 0 chooses the band family ("VR70MUHF" ...), combo 1 the variant
// ("Band 1" ...), Text1 shows the band's display text. It never changes ModelName.
class FrmModel : public QDialog {
    Q_OBJECT

  public:
    explicit FrmModel(QWidget* parent = nullptr);

  private:
    void Form_Load();
    void Combo0_Click();
    void Combo1_Click();
    void CommandOK_Click();

    QLabel* Label1_0;
    QLabel* Label1_1;
    QComboBox* Combo1_0;
    QComboBox* Combo1_1;
    QPlainTextEdit* Text1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    bool loading_ = false;
    int lastModelIndex_ = -1;
    int rememberedBandCode_ = 0;
};
