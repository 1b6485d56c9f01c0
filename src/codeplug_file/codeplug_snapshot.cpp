#include "codeplug_file/codeplug_snapshot.h"

#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_writer.h"
#include "core/band.h"
#include "core/data_reset.h"
#include "core/ui_host.h"

Codeplug CodeplugBuf;

namespace {

// What the change test compares: the file form of everything a file holds, without the fields
// that only live while contacts are renumbered and with the header stamped the same way.
std::vector<uint8_t> ComparableForm(const Codeplug& cp) {
    Codeplug copy = cp;
    StampSettingsHeader(copy.RadioSet);
    for (auto& channel : copy.ChannelList) {
        channel.Call_ID_Index = -1;
        channel.GroupID_Index = -1;
    }
    for (auto& key : copy.RadioSet.OneKey.OneKeyList) {
        key.Call_ID_Index = -1;
        key.Content_Index = -1;
    }
    return BuildComparableRdtBody(copy);
}

}  // namespace

void StampSettingsHeader(RadioSetData& settings) {
    settings.ModelName = kRdtModelName;
    settings.DataVersion = kRdtDataVersion;
    settings.BandCode = BandCode;
}

void SaveDataToFileBuf() {
    StampSettingsHeader(CurrentCodeplug.RadioSet);
    CodeplugBuf = CurrentCodeplug;
}

bool LoadDataFromFileBuf() {
    const int16_t band = CodeplugBuf.RadioSet.BandCode;
    if (!IsKnownBandCode(band) || !AdoptBand(band, GetBandText(band))) return false;
    ModelName = CodeplugBuf.RadioSet.ModelName.text();
    CurrentCodeplug = CodeplugBuf;
    return true;
}

bool IsDataChanged() { return ComparableForm(CurrentCodeplug) != ComparableForm(CodeplugBuf); }

void ResetData() {
    InitAllData();
    // The default codeplug load takes the reference; without one the new data are the reference.
    SaveDataToFileBuf();
    Ui().Notify(UiEvent::CodeplugReplaced);
}
