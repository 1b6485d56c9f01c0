#pragma once

// The optional settings page: the radio-wide options in eleven tabs of option rows, the three report
// IDs, the programming password, the Bluetooth PIN and, on the prompt-tone tab, the three alert-tone
// melodies with their Play buttons. It draws an OptionsPageSession and forwards the user's edits to
// it; OK commits the session, Cancel and the close box drop it.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/ui/editor_frame_ui.h"
#include "settings/options_page.h"

class QComboBox;
class QGroupBox;
class QTabWidget;

class Frm_Opt : public EditorPage {
    Q_OBJECT

  public:
    // `play` receives the notes of a melody whose Play button is pressed; nothing plays without it.
    explicit Frm_Opt(MelodyPlayer play = {}, QWidget* parent = nullptr);

    // The tab the page opens on: the programmable keys.
    static constexpr int kFirstTab = 4;

    QTabWidget* SSTab1;

  protected:
    void CommandOK_Click() override;
    bool Apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildTabPages(std::vector<QWidget*>& chain);
    QGroupBox* BuildMelodyFrame(int melody, std::vector<QWidget*>& chain);
    void SetNumberRule(QLineEdit* box, int maxLength, std::function<const std::string&(std::string_view)> edit,
                       std::function<const std::string&()> leave);

    void ApplyAccessoryLayout();
    void ShowOptData();
    void ShowRowChoices();
    void ShowReportIdBox(int box);
    void ShowNotes();

    void RowChosen(int row, int position);
    void EnableCurrentTab();
    void PinLeft();
    // The PIN's length message; the focus goes back to the PIN box.
    void RefusePin();
    void Play(int melody);

    OptionsPageSession session_;
    std::array<QComboBox*, kOptionRowCount> Combo1{};
    std::array<QLabel*, kOptionRowCount> Label1{};
    std::array<QWidget*, kOptionTabCount> Frame3{};
    std::array<QLineEdit*, kReportIdBoxCount> Text1{};
    QLineEdit* Text2;
    QLineEdit* txtText3;
    std::array<QGroupBox*, kMelodyCount> Frame1{};
    std::array<QLineEdit*, kNoteBoxCount> Text5{};
    std::array<QLineEdit*, kNoteBoxCount> Text6{};
};
