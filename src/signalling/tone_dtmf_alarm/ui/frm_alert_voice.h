#pragma once

// The alarm-tone editor: the five alarm tones of the emergency alarm settings, one tab each, with
// their graphs and a preview on the sound output. OK writes the tones into the current codeplug's
// alarm settings at once; Cancel writes nothing.

#include <array>
#include <cstdint>

#include "editors/ui/editor_frame_ui.h"
#include "signalling/tone_dtmf_alarm/alert_voice_page.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class ToneGraph;

class Frm_AlertVoice : public EditorPage {
    Q_OBJECT

  public:
    explicit Frm_AlertVoice(QWidget* parent = nullptr);
    ~Frm_AlertVoice() override;

    void done(int result) override;

  protected:
    bool Apply() override;

  private:
    QWidget* BuildTab(std::size_t t);
    void ShowAlertTones();
    void Play(std::size_t t);
    void StopTonePreview(std::size_t t);
    void TabChanged(int index);
    // Ends a preview of this dialog at once; nothing of it runs afterwards.
    void EndPreview();

    AlertVoicePageModel model_;
    QTabWidget* SSTab1;
    std::array<QComboBox*, kAlarmToneCount> Combo1{};
    std::array<QComboBox*, kAlarmToneCount> Combo2{};
    std::array<QComboBox*, kAlarmToneCount * kAlarmToneSteps> Combo3{};
    std::array<QComboBox*, kAlarmToneCount * kAlarmToneSteps> Combo4{};
    std::array<QPushButton*, kAlarmToneCount> Command1{};
    std::array<QPushButton*, kAlarmToneCount> Command2{};
    std::array<ToneGraph*, kAlarmToneCount> Picture1{};
    int shownTab_ = 1;
    uint64_t preview_ = 0;  // the playback of this dialog's preview, 0 none
};

// Opens the editor modally.
void ShowAlertVoiceEditor(QWidget* parent);
