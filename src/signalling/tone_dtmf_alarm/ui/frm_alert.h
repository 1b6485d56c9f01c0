#pragma once

// The emergency alarm page: the analogue, digital, lone-worker and man-down alarm settings, and the
// way to the alarm tones. OK writes every field it shows; the tones are the alarm-tone editor's.

#include <array>
#include <utility>
#include <vector>

#include "editors/ui/editor_frame_ui.h"
#include "signalling/tone_dtmf_alarm/alert_page.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmAlert : public EditorPage {
    Q_OBJECT

  public:
    explicit FrmAlert(QWidget* parent = nullptr);

  protected:
    bool Apply() override;

  private:
    QComboBox* AddList(QGridLayout* grid, const QString& name, const QString& labelName, int32_t labelKey, int* field,
                       const QStringList& entries);
    void FillIdCodes();
    void ApplyRules();

    AlertPageModel model_;
    std::array<QComboBox*, 9> Combo1{};
    std::array<QComboBox*, 9> Combo2{};
    std::array<QComboBox*, 3> Combo3{};
    QComboBox* Combo4 = nullptr;
    QLabel* Label5 = nullptr;  // Combo4's label
    QLineEdit* Text1_0;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command_RB;
    // The lists that show one field of the model by their entry.
    std::vector<std::pair<QComboBox*, int*>> fieldLists_;
};

void ShowAlertPage(QWidget* parent);
