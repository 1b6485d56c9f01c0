#include "editors/digital_lists/ui/digital_list_editors.h"

#include "editors/digital_lists/ui/frm_x_emg_code.h"
#include "editors/digital_lists/ui/frm_x_emg_code1.h"
#include "editors/digital_lists/ui/frm_x_person.h"
#include "main_window/window_dispatch.h"

void RegisterDigitalListEditors() {
    SetGridEditor(ListKind::RadioId, [](QWidget* owner) { ShowRecordEditor<Frm_X_Person>(ListKind::RadioId, owner); });
    SetGridEditor(ListKind::EncryptCode,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_EMG_Code>(ListKind::EncryptCode, owner); });
    SetGridEditor(ListKind::AesKey, [](QWidget* owner) { ShowRecordEditor<Frm_X_EMG_Code1>(ListKind::AesKey, owner); });
}
