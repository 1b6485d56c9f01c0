#include "settings/option_pages.h"

#include <algorithm>

#include "core/config_files.h"
#include "core/language.h"
#include "core/ui_host.h"

namespace {

template <std::size_t N>
std::array<uint8_t, N> LoadPage(const OptionPageLayout<N>& page) {
    std::array<uint8_t, N> flags{};
    std::copy_n(OptionBlock.Bytes.begin() + static_cast<std::ptrdiff_t>(page.firstByte), N, flags.begin());
    return flags;
}

template <std::size_t N>
bool ApplyPage(const OptionPageLayout<N>& page, const std::array<uint8_t, N>& flags) {
    std::copy(flags.begin(), flags.end(), OptionBlock.Bytes.begin() + static_cast<std::ptrdiff_t>(page.firstByte));
    if (SaveInitExt()) return true;
    // Without the message the next start would quietly bring the old options back.
    Ui().ShowMessage(GetLanguageText(kOptionsNotSavedText), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

}  // namespace

ExtendedFlags LoadExtendedPage() { return LoadPage(kExtendedPage); }

AccessoryFlags LoadAccessoryPage() { return LoadPage(kAccessoryPage); }

uint8_t BoxValue(uint8_t loaded, bool ticked) {
    if (IsBoxTicked(loaded) == ticked) return loaded;
    return ticked ? 1 : 0;
}

bool ApplyExtendedPage(const ExtendedFlags& flags) { return ApplyPage(kExtendedPage, flags); }

bool ApplyAccessoryPage(const AccessoryFlags& flags, Codeplug& codeplug) {
    const bool saved = ApplyPage(kAccessoryPage, flags);
    Ui().Notify(UiEvent::AccessoriesChanged);
    if (OptionBlock.Bytes[OptionBlockData::kManDown] == 0) codeplug.RadioSet.Option.FailAlarm = 0;
    return saved;
}
