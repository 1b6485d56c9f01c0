#pragma once

// The 5-Tone editor without a window: the working copy Tone5Edit of RadioSet.Tone5, what the
// editor's controls show, the handling of their choices, the self-ID commit and OK.
//
// The dialog draws this state and forwards the user's actions; every choice the show makes in code is
// made here in the order the editor relies on (a standard is chosen before its period is shown), so
// no rule rests on a control's signal.

#include <array>
#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "core/edited_fields.h"
#include "core/signalling_records.h"
#include "signalling/five_tone/code_list.h"
#include "signalling/five_tone/general_settings.h"
#include "signalling/five_tone/info_codes.h"
#include "signalling/five_tone/special_call.h"

// The working copy of the 5-Tone editor and its two sub-dialogs; it outlives the editor and the next
// load overwrites it.
extern Tone5Data Tone5Edit;
// Where the special-call composer puts its code: 0 a code record and its grid row, 1 the PTT-ID
// begin code, 2 the PTT-ID end code.
extern int16_t SpecialCallTarget;

enum class SelfIdLeave {
    Refused,    // fewer than 5 characters: the message was shown, the focus goes back to the box
    Committed,  // stored and the codes brought in line: the whole form shows the working copy again
};

enum class OkEnd {
    RefusedSelfId,  // the self ID is not 5 characters: the focus goes to its box, nothing stored
    RefusedCodes,   // the information codes do not agree: the editor stays open with the collected copy
    Closed,         // what the user changed written to RadioSet.Tone5 and the code references repaired
};

class FiveToneSession {
  public:
    explicit FiveToneSession(Codeplug& cp) : cp_(cp) {}
    FiveToneSession(const FiveToneSession&) = delete;
    FiveToneSession& operator=(const FiveToneSession&) = delete;

    // The form state reset, the working copy taken from RadioSet.Tone5 and shown.
    void Load();

    // The form state.
    int16_t CurTone5Row = 0;
    int16_t CurTone5Col = 0;
    int16_t CurInfoCodeID = 0;
    bool FormLoaded = false;
    std::string OldSelfID;

    // What the controls show.
    GeneralSettingsForm general;
    std::array<PttIdFrame, 2> pttId{};
    bool pauseTimeEnabled = false;  // Combo1(9)
    std::string toneTable;          // Text1
    CodeListModel codes;            // the grid's cells and the PTT-ID code boxes
    // The grid's cell editor: the column of the one shown over (CurTone5Row, CurTone5Col), 0 none,
    // and its text (for the standard and period lists the entry's text).
    int openEditor = 0;
    std::string editorValue;
    InfoCodeForm infoCode;  // the information-code frame, showing code CurInfoCodeID

    // The user's (or the show's) choices.
    void ChooseGeneralStandard(int position);
    void ChoosePttIdStandard(int frame, int position);
    void ChoosePauseCode(int position);
    // Any other general list.
    void ChooseGeneral(GeneralList list, int position);

    // The grid's current cell moved to (row, column), or the user clicked it: the cell left is
    // committed and the cell's editor opened where the cell may be edited. True when the cells or
    // the editor changed.
    bool EnterCell(int row, int column);
    // The editor open on (row, column) committed to that cell and closed (the grid scrolled, or the
    // editor is left); the cell stays current. Nothing when no editor is open there.
    void CommitCell(int row, int column);
    // Escape in the open editor: closed without a commit, the cell keeps what it showed; a standard
    // picked in it is taken back with the period and tone table it brought.
    void DropCellEditor();
    // A standard picked in the open standard editor: its table, and its period for the row.
    void PickCellStandard(int position);
    // A double-click on (row, column): a special code's reset, asked first. True when it was reset
    // (the code editor is then open on the emptied cell).
    bool ResetSpecialCode(int row, int column);
    // Leaving a PTT-ID code box: its text becomes its stored form.
    void LeavePttIdCode(int frame);
    // The code editor committed and closed, as the code list's special-call button does first.
    void CommitCodeEditor();

    // Another information code chosen (1 to 16): the one shown saved first.
    void ChooseInfoCode(int number);
    // The function of the information code shown.
    void ChooseInfoFunction(int function);
    // The special-call composer's OK: the call into a code record and its row, or a PTT-ID box.
    bool ComposeSpecialCall(const SpecialCall& call);

    // Whether the self-ID box holds enough characters to be committed on leaving it.
    bool SelfIdComplete() const;
    // Leaving the self-ID box.
    SelfIdLeave LeaveSelfId();
    // The user-defined standard dialog has closed: the general standard's table again.
    void AfterUserTones();
    OkEnd Ok();

    // The name of the general standard's entry.
    std::string GeneralStandardName() const;

  private:
    void ShowTone5ToForm();
    void SaveFormToTone5();
    void ShowToneTable(int standardPosition);

    // The open cell editor into its record and cell; nothing when none is open.
    void SaveOpenCell();
    void SaveInfoCode(int16_t number);
    // The check of the information codes, its messages shown.
    bool IsInfoKillStunWakenOK();

    Codeplug& cp_;
    Tone5Data untouched_;  // what OK writes with no edit
    EditedFields edits_;   // the corrections shown from the load on
    // What a pick in the standard editor changes at once, as it was when the editor opened.
    struct BeforeStandardPick {
        uint8_t toneLong = 0;
        std::string period;
        std::string toneTable;
    };
    BeforeStandardPick beforePick_;
};
