#include "editors/digital_lists/ui/digital_list_editors.h"

#include "editors/digital_lists/ui/frm_one_key.h"
#include "editors/digital_lists/ui/frm_x_cb.h"
#include "editors/digital_lists/ui/frm_x_contact.h"
#include "editors/digital_lists/ui/frm_x_emg_code.h"
#include "editors/digital_lists/ui/frm_x_emg_code1.h"
#include "editors/digital_lists/ui/frm_x_gcall.h"
#include "editors/digital_lists/ui/frm_x_person.h"
#include "editors/digital_lists/ui/frm_x_sms.h"
#include "main_window/window_dispatch.h"

namespace {

constexpr int kOneTouchNode = 26;

}  // namespace

void RegisterDigitalListEditors() {
    SetGridEditor(ListKind::RadioId, [](QWidget* owner) { ShowRecordEditor<Frm_X_Person>(ListKind::RadioId, owner); });
    SetGridEditor(ListKind::EncryptCode,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_EMG_Code>(ListKind::EncryptCode, owner); });
    SetGridEditor(ListKind::AesKey, [](QWidget* owner) { ShowRecordEditor<Frm_X_EMG_Code1>(ListKind::AesKey, owner); });
    SetGridEditor(ListKind::Contact, [](QWidget* owner) { ShowRecordEditor<Frm_X_Contact>(ListKind::Contact, owner); });
    SetGridEditor(ListKind::GroupCall,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_GCall>(ListKind::GroupCall, owner); });
    // No tree node shows the address book or the message lists: these open only when asked for.
    SetGridEditor(ListKind::AddressBook,
                  [](QWidget* owner) { ShowRecordEditor<Frm_X_CB>(ListKind::AddressBook, owner); });
    for (const SmsListNo list : {SmsListNo::SmsList2, SmsListNo::SmsList3, SmsListNo::PrefabSms}) {
        SetGridEditor(static_cast<ListKind>(list), [list](QWidget* owner) { ShowMessageEditor(list, owner); });
    }
    SetTreePage(kOneTouchNode, ShowOneKeyPage);
}
