#pragma once

// Which of the main window's menu entries the edition, the factory test mode and the menu flags of
// "Setting.ini" show. Every other entry is shown or hidden for the whole run.

#include "core/program_records.h"

struct MainMenuVisibility {
    bool helpAutoTest = false;  // production data export, factory test mode only
    bool setLanguage = false;   // language dialog, default edition only
    bool toolMode = false;      // duplicate-name option, English and Traditional Chinese editions
    // Entries of the hidden Edit menu, each following its flag.
    bool view5Tone = false;
    bool view2Tone = false;
    bool viewDtmf = false;

    bool operator==(const MainMenuVisibility&) const = default;
};

MainMenuVisibility GetMainMenuVisibility(bool freeLanguage, bool factoryTestMode, const ViewSettingData& view);
