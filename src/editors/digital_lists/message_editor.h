#pragma once

// The message editor's rules (Frm_X_SMS): one record of a message list. The preset messages are
// edited; the three other lists are only viewed, and their Previous and Next write nothing. Which list
// is shown comes with the editor, as a number of its own (9 to 12): 9 is also the position-based zone
// grid's kind, whose cursor the first list then shares, so the list's size bounds the steps.
//
// The texts are held as stored: the message's line breaks are CR LF pairs.

#include <cstdint>
#include <string>

#include "editors/editor_frame.h"

enum class SmsListNo : int {
    SmsList1 = 9,
    SmsList2 = 10,
    SmsList3 = 11,
    PrefabSms = 12,
};

class MessageEditor : public WorkingCopyModel<SMSData, kSmsCapacity> {
  public:
    static constexpr int32_t kCaptionText = 20891;     // plus the list's number
    static constexpr int32_t kNumberText = 20910;      // then 20911 for the message
    static constexpr int32_t kReadStatusText = 20920;  // then 20921 for the send type
    static constexpr int32_t kSendTypeItems = 20954;   // three items
    static constexpr int kNumberLength = 8;
    static constexpr int kMessageBytes = 200;

    MessageEditor(Codeplug& cp, SmsListNo list);

    SmsListNo List() const { return list_; }
    // The preset messages are edited; every other list is only viewed.
    bool IsEditor() const { return list_ == SmsListNo::PrefabSms; }
    // The window caption's language key.
    int32_t CaptionKey() const { return kCaptionText + static_cast<int32_t>(list_); }
    // The read-status choice: language keys of its two items, or 0 for the lists whose items are "0"
    // and "1" and whose choice is hidden.
    int32_t ReadStatusItems() const;

    std::string numberText;
    std::string messageText;
    int readStatus = 0;  // item of the read-status choice
    int sendType = 0;    // item of the send-type choice

    // Leaving the number box: its whole-number value, "" when it is not a number.
    void LeaveNumberBox();

  protected:
    void LoadCopy() override;
    void TakeControls() override;
    void WriteBack() override;
    int32_t LastRow() const override { return static_cast<int32_t>(kSmsCapacity); }
    // A preset message has no peer, read status or send type: they are stored cleared with its text.
    std::vector<std::string_view> CorrectedFields() const override { return {"Code", "Readed", "Attr"}; }

  private:
    SmsListNo list_;
};
