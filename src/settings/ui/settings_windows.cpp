#include "settings/ui/settings_windows.h"

#include <utility>

#include "core/ui_host.h"
#include "main_window/window_dispatch.h"
#include "settings/ui/frm_annex.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/frm_emg.h"
#include "settings/ui/frm_extended.h"
#include "settings/ui/frm_normal.h"
#include "settings/ui/frm_opt.h"

namespace {

constexpr int kOptionalSettingsNode = 20;
constexpr int kBasicInformationNode = 27;
constexpr int kAprsNode = 29;

MelodyPlayer melodyPlayer;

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

void ShowOptionalSettings(QWidget* parent) {
    Frm_Opt dialog(melodyPlayer, parent);
    dialog.exec();
}

void RegisterSettingsWindows(MelodyPlayer playMelody) {
    melodyPlayer = std::move(playMelody);
    SetToolWindow(ToolWindow::ExtendedOptions, ShowExtendedPage);
    SetToolWindow(ToolWindow::AccessoryOptions, ShowAccessoryPage);
    SetStartupWindow(UiWindow::AccessoryOptions, ShowAccessoryPage);
    SetStartupWindow(UiWindow::EmbeddedInformation, ShowEmbeddedInformation);
    SetTreePage(kOptionalSettingsNode, ShowOptionalSettings);
    SetTreePage(kBasicInformationNode, ShowBasicInformation);
    SetTreePage(kAprsNode, ShowAprsPage);
}
