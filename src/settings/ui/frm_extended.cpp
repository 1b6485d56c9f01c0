#include "settings/ui/frm_extended.h"

#include "settings/option_pages.h"

Frm_Extended::Frm_Extended(QWidget* parent)
    : OptionCheckPage("Frm_Extended", kExtendedPage.title, kExtendedPage.heading, kExtendedPage.boxTexts,
                      LoadExtendedPage(), parent) {}

void Frm_Extended::CommandOK_Click() { ApplyExtendedPage(BoxValues<std::tuple_size_v<ExtendedFlags>>()); }
