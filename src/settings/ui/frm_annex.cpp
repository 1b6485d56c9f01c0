#include "settings/ui/frm_annex.h"

#include "core/codeplug.h"
#include "settings/option_pages.h"

Frm_Annex::Frm_Annex(QWidget* parent)
    : OptionCheckPage("Frm_Annex", kAccessoryPage.title, kAccessoryPage.heading, kAccessoryPage.boxTexts,
                      LoadAccessoryPage(), parent) {}

void Frm_Annex::CommandOK_Click() {
    ApplyAccessoryPage(BoxValues<std::tuple_size_v<AccessoryFlags>>(), CurrentCodeplug);
}
