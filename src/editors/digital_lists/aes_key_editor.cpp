#include "editors/digital_lists/aes_key_editor.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/fixed_text.h"
#include "core/language.h"
#include "core/ui_host.h"
#include "core/unicode.h"

AesKeyEditor::AesKeyEditor(Codeplug& cp) : WorkingCopyModel(cp, ListKind::AesKey, &Codeplug::AesKeyList) {}

void AesKeyEditor::LoadCopy() {
    keyId = edit.key_id;
    keyText = TrimNullStr(edit.EMG_Key.raw());
    // A character that is no hexadecimal digit has no form in the radio: the key is shown without it from
    // the load on, and stored so.
    std::string digits;
    std::copy_if(keyText.begin(), keyText.end(), std::back_inserter(digits),
                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (digits != keyText) {
        keyText = digits;
        MarkEdited("EMG_Key");
    }
}

bool AesKeyEditor::ChooseKeyId(int index) {
    keyId = std::clamp(index, 0, kKeyIds - 1);
    if (keyId == 0) return true;
    const auto& keys = Data().AesKeyList;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<int32_t>(i) != Index() && keys[i].key_id == keyId) {
            keyId = 0;
            Ui().ShowMessage(GetLanguageText(kKeyIdTakenText));
            return false;
        }
    }
    return true;
}

void AesKeyEditor::TakeControls() {
    const std::string key = TrimNullStr(keyText);
    edit.EMG_Key = key;  // left-aligned, padded with blanks
    edit.key_id = static_cast<uint8_t>(keyId);
    edit.aes_key_num = static_cast<uint8_t>(std::min(Utf8ToUtf16(key).size(), std::size_t{kKeyLength}));
}
