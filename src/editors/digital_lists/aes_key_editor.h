#pragma once

// The AES key editor's rules (Frm_X_EMG_Code1): a key ID (none, or 1 to 255) and the key as up to 64
// hexadecimal digits. A key ID other than none is taken only while no other stored key holds it; the
// rule runs when the user chooses an ID, not at the commit, which refuses nothing. A stored key holding
// other characters than hexadecimal digits is shown and stored without them.

#include <string>

#include "editors/editor_frame.h"

class AesKeyEditor : public WorkingCopyModel<EMG_Code32, kAesKeyCapacity> {
  public:
    static constexpr int32_t kCaptionText = 21600;
    static constexpr int32_t kKeyIdText = 11901;  // then 11902 for the key
    static constexpr int32_t kNoKeyIdText = 20050;
    static constexpr int32_t kKeyIdTakenText = 21700;
    static constexpr int kKeyIds = 256;  // none, then 1 to 255
    static constexpr int kKeyLength = 64;

    explicit AesKeyEditor(Codeplug& cp);

    std::string keyText;
    int keyId = 0;

    // The user chose item `index` of the key-ID list. An ID another stored key holds is refused with
    // message 21700 and the choice falls back to none. The record being edited does not count: choosing
    // its own stored ID again is no conflict. False when refused.
    bool ChooseKeyId(int index);

  protected:
    void LoadCopy() override;
    void TakeControls() override;
};
