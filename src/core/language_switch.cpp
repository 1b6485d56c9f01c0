#include "core/language_switch.h"

#include <string>

#include "core/language.h"
#include "core/language_files.h"
#include "core/ui_host.h"

namespace {

int32_t MessageKey(LanguageFileFault fault) {
    switch (fault) {
        case LanguageFileFault::Missing:
            return 1505;
        case LanguageFileFault::Unreadable:
            return 1506;
        case LanguageFileFault::NoTexts:
            break;
    }
    return 1507;
}

}  // namespace

bool SwitchLanguage(int16_t langIndex) {
    const auto fault = FindLanguageFileFault(langIndex);
    if (!fault) {
        SetLanguage(langIndex);
        return true;
    }
    std::string text = GetLanguageText(MessageKey(*fault));
    // The current file may have gone as well: the message must still say what is wrong.
    if (text.empty()) {
        text = "The language file \"%1\" in the folder \"%2\" " + LanguageFileProblem(langIndex).value_or("") +
               ". The program stays in the current language.";
    }
    const std::string file(LanguageFileName(langIndex));
    Ui().ShowMessage(FillText(text, {file, LanguageFolder().string()}), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}
