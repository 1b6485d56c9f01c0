#pragma once

// The DTMF page: codes, timing and own ID of the codeplug's DTMF settings, saved on the first tick
// of a 50 ms timer after OK; Cancel or closing before that tick leaves the record as it was, the
// load's corrections included.

#include <array>
#include <cstdint>

#include "editors/ui/editor_frame_ui.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

class FrmDTMF : public EditorPage {
    Q_OBJECT

  public:
    explicit FrmDTMF(QWidget* parent = nullptr);

    // The code box (0-19) the user entered last; 0 when the page opens.
    int16_t CurDTMFEditID = 0;

    void done(int result) override;

  protected:
    void CommandOK_Click() override;

  private:
    QComboBox* List(int index, const QString& labelText, const QStringList& entries);
    void ShowDTMFData();
    void FillPauseList();
    void ShowCodes();
    void CommandSpecial_Click();
    void OKTimer_Timer();

    DtmfPageModel model_;
    std::array<QComboBox*, 15> Combo1{};  // 2, 6-12, 14; the separator has no control
    QLineEdit* Text3;
    std::array<QLineEdit*, kDtmfCodeBoxes> Text2{};
    std::array<QCheckBox*, 2> Check1{};
    QPushButton* CommandSpecial;
    QTimer* OKTimer;
};

void ShowDtmfPage(QWidget* parent);
