#include "settings/ui/settings_windows.h"

#include "core/ui_host.h"
#include "main_window/window_dispatch.h"
#include "settings/ui/frm_annex.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/frm_emg.h"
#include "settings/ui/frm_extended.h"
#include "settings/ui/frm_normal.h"

namespace {

constexpr int kBasicInformationNode = 27;
constexpr int kAprsNode = 29;

template <typename Dialog>
void ShowModal(QWidget* parent) {
    Dialog dialog(parent);
    dialog.exec();
}

}  // namespace

void ShowExtendedPage(QWidget* parent) { ShowModal<Frm_Extended>(parent); }

void ShowAccessoryPage(QWidget* parent) { ShowModal<Frm_Annex>(parent); }

void ShowBasicInformation(QWidget* parent) { ShowModal<Frm_Normal>(parent); }

void ShowEmbeddedInformation(QWidget* parent) { ShowModal<FrmEMG>(parent); }

void ShowAprsPage(QWidget* parent) { ShowModal<Frm_APRS>(parent); }

void RegisterSettingsWindows() {
    SetToolWindow(ToolWindow::ExtendedOptions, ShowExtendedPage);
    SetToolWindow(ToolWindow::AccessoryOptions, ShowAccessoryPage);
    SetStartupWindow(UiWindow::AccessoryOptions, ShowAccessoryPage);
    SetStartupWindow(UiWindow::EmbeddedInformation, ShowEmbeddedInformation);
    SetTreePage(kBasicInformationNode, ShowBasicInformation);
    SetTreePage(kAprsNode, ShowAprsPage);
}
