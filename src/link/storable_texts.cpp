#include "link/storable_texts.h"

#include <string_view>

#include "core/language.h"
#include "core/single_byte_text.h"
#include "core/ui_host.h"
#include "link/memory_map.h"

namespace {

constexpr int32_t kLineText = 99250;
constexpr int32_t kCloseText = 99251;
constexpr int32_t kAprsCommentText = 99252;
constexpr int32_t kAprsDestinationText = 99253;
constexpr int32_t kAprsSourceText = 99254;
constexpr int32_t kAprsPathText = 99255;
constexpr int32_t kAprsTableText = 99256;
constexpr int32_t kAprsSymbolText = 99257;
constexpr int32_t kBluetoothPinText = 99258;
constexpr int32_t kPassWordText = 99259;
constexpr int32_t kTone5CodeText = 99260;
constexpr int32_t kTone5InfoCodeText = 99261;
constexpr int32_t kTone2EncodeText = 99262;
constexpr int32_t kTone2DecodeText = 99263;
// So many lines fit a message box; the rest are counted.
constexpr std::size_t kMaxLines = 12;

class Finder {
  public:
    void Check(int32_t setting, int32_t record, const std::string& text) {
        std::string characters = UnstorableCharacters(text);
        if (!characters.empty()) found.push_back({setting, record, std::move(characters)});
    }

    std::vector<UnstorableText> found;
};

}  // namespace

std::vector<UnstorableText> FindUnstorableTexts(const Codeplug& cp) {
    Finder f;
    const ModeSetting& o = cp.RadioSet.Option;
    f.Check(kBluetoothPinText, 0, o.BhtPinCode.text());
    f.Check(kPassWordText, 0, o.ProgramPassWord.text());
    const APRS_Information& a = cp.AprsInfo;
    f.Check(kAprsDestinationText, 0, a.DestAdd.text());
    f.Check(kAprsSourceText, 0, a.SourceAdd.text());
    f.Check(kAprsPathText, 0, a.GateAdd.text());
    f.Check(kAprsTableText, 0, a.GpsTable.text());
    f.Check(kAprsSymbolText, 0, a.GpsIcon.text());
    f.Check(kAprsCommentText, 0, a.AprsTxText.text());
    // Only the entries the builders write: the information codes always, the others when in use.
    const Tone5Data& t5 = cp.RadioSet.Tone5;
    for (int j = 1; j <= 16; ++j) f.Check(kTone5InfoCodeText, j, t5.InfoCode[j].ToneShow.text());
    for (int k = 1; k <= kTone5CodePositions; ++k) {
        if (t5.Codes[k].Valid > 0) f.Check(kTone5CodeText, k, t5.Codes[k].ToneShow.text());
    }
    for (int k = 1; k <= kTone2EncodePositions; ++k) {
        const Tone2Infomation& entry = cp.RadioSet.Tone2.EncodeList[k];
        if (entry.Valid > 0) f.Check(kTone2EncodeText, k, entry.ToneShow.text());
    }
    for (int d = 0; d < kTone2DecodePositions; ++d) {
        const tone2_Decode& entry = cp.Tone2DecodeList[static_cast<std::size_t>(d)];
        if (entry.Valid > 0) f.Check(kTone2DecodeText, d + 1, entry.ToneShow.text());
    }
    return std::move(f.found);
}

std::string UnstorableTextsMessage(const std::vector<UnstorableText>& found) {
    const std::string line = GetLanguageText(kLineText);
    std::string message;
    for (std::size_t i = 0; i < found.size() && i < kMaxLines; ++i) {
        const UnstorableText& text = found[i];
        const std::string setting = FillText(GetLanguageText(text.setting), {std::to_string(text.record)});
        message += FillText(line, {setting, text.characters}) + "\n";
    }
    if (found.size() > kMaxLines) message += "... (+" + std::to_string(found.size() - kMaxLines) + ")\n";
    return message + GetLanguageText(kCloseText);
}

bool RefuseUnstorableTexts(const Codeplug& cp) {
    const auto found = FindUnstorableTexts(cp);
    if (found.empty()) return false;
    Ui().ShowMessage(UnstorableTextsMessage(found), MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}
