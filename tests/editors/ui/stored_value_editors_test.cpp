// Record editors opened on a record holding values their lists lack: each list shows the stored value
// in an item of its own, and OK with no edit keeps the record as it was.

#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <string>

#include "core/program_records.h"
#include "editors/channel_plan/ui/frm_x_scan.h"
#include "editors/digital_lists/ui/frm_x_contact.h"
#include "editors/ui/editor_dialog_fixture.h"
#include "support/sample_codeplug.h"
#include "support/scripted_ui_host.h"

namespace {

class StoredValueEditors : public EditorDialogTest {
  protected:
    ScriptedUiHost host;
};

// Opens the record's editor, reads what the list shows and presses OK.
template <class Dialog>
std::string ShownThenOk(ListKind kind, int32_t row, const std::function<QComboBox*(Dialog&)>& list) {
    CurListKind = kind;
    CurListRow[static_cast<std::size_t>(kind)] = row;
    Dialog dialog;
    dialog.show();
    const std::string shown = list(dialog)->currentText().toStdString();
    dialog.CommandOK->click();
    return shown;
}

TEST_F(StoredValueEditors, AStoredValueTheListLacksIsShownAndKept) {
    PutContact(CurrentCodeplug, 0, 100, 0, "Dispatch");
    Scan& scan = CurrentCodeplug.ScanLists[0];
    scan.valid = 1;
    scan.name = "Hills";
    const auto contactList = [](Frm_X_Contact& d) { return d.Combo1[1]; };
    const auto scanTime = [](std::size_t combo) { return [combo](Frm_X_Scan& d) { return d.Combo1[combo]; }; };
    struct Case {
        const char* what;
        std::function<void(Codeplug&)> store;
        std::function<std::string()> open;
        std::string shown;
    };
    const Case cases[] = {
        {"contact call type", [](Codeplug& cp) { cp.ContactList[0].Call_Type = 5; },
         [&] { return ShownThenOk<Frm_X_Contact>(ListKind::Contact, 1, contactList); }, "5 (stored)"},
        {"scan look-back time A", [](Codeplug& cp) { cp.ScanLists[0].Timing.Scn_LookBackTimeA = 0; },
         [&] { return ShownThenOk<Frm_X_Scan>(ListKind::ScanList, 1, scanTime(5)); }, "0.0"},
        {"scan look-back time B", [](Codeplug& cp) { cp.ScanLists[0].Timing.Scn_LookBackTimeB = 51; },
         [&] { return ShownThenOk<Frm_X_Scan>(ListKind::ScanList, 1, scanTime(6)); }, "5.1"},
        {"scan dropout delay", [](Codeplug& cp) { cp.ScanLists[0].Timing.Scn_DropoutDelay = 0; },
         [&] { return ShownThenOk<Frm_X_Scan>(ListKind::ScanList, 1, scanTime(7)); }, "0.0"},
    };
    for (const Case& c : cases) {
        const Codeplug before = CurrentCodeplug;
        c.store(CurrentCodeplug);
        const Codeplug stored = CurrentCodeplug;
        EXPECT_EQ(c.open(), c.shown) << c.what;
        EXPECT_TRUE(CurrentCodeplug == stored) << c.what << ": OK changed the record";
        CurrentCodeplug = before;
    }
}

}  // namespace
