#include "main_window/menu_visibility.h"

MainMenuVisibility GetMainMenuVisibility(bool freeLanguage, bool factoryTestMode, const ViewSettingData& view) {
    MainMenuVisibility shown;
    shown.helpAutoTest = factoryTestMode;
    shown.setLanguage = freeLanguage;
    shown.toolMode = !freeLanguage;
    shown.view5Tone = view.Flags[0] != 0;
    shown.view2Tone = view.Flags[1] != 0;
    shown.viewDtmf = view.Flags[2] != 0;
    return shown;
}
