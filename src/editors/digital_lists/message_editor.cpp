#include "editors/digital_lists/message_editor.h"

#include "core/fixed_text.h"
#include "editors/text_box_rules.h"
#include "main_window/grid/lookups.h"

namespace {

template <auto List>
SMSData& EntryIn(Codeplug& cp, std::size_t position) {
    return (cp.*List)[position];
}

SMSData& (*MessageEntry(SmsListNo list))(Codeplug&, std::size_t) {
    switch (list) {
        case SmsListNo::SmsList1:
            return &EntryIn<&Codeplug::SmsList1>;
        case SmsListNo::SmsList2:
            return &EntryIn<&Codeplug::SmsList2>;
        case SmsListNo::SmsList3:
            return &EntryIn<&Codeplug::SmsList3>;
        case SmsListNo::PrefabSms:
            break;
    }
    return &EntryIn<&Codeplug::PrefabSmsList>;
}

// A stored value outside the choice's items shows its first item.
int ChoiceItem(int16_t value, int items) { return value >= 0 && value < items ? value : 0; }

// The text a box shows once its byte rule has run over it.
std::string WithinBytes(std::string text, int maxBytes) {
    if (auto cut = ApplyByteRule(text, maxBytes)) return *cut;
    return text;
}

// The message without its CR LF pairs and without leading and trailing blanks.
bool HoldsText(std::string_view message) {
    std::string rest;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') {
            ++i;
            continue;
        }
        rest += message[i];
    }
    return rest.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

MessageEditor::MessageEditor(Codeplug& cp, SmsListNo list)
    : WorkingCopyModel(cp, static_cast<ListKind>(list), MessageEntry(list)), list_(list) {}

int32_t MessageEditor::ReadStatusItems() const {
    switch (list_) {
        case SmsListNo::SmsList1:
            return 20950;
        case SmsListNo::SmsList2:
            return 20952;
        default:
            return 0;
    }
}

void MessageEditor::LoadCopy() {
    readStatus = 0;
    sendType = 0;
    if (edit.Valid < 1) {
        numberText.clear();
        messageText.clear();
        return;
    }
    // The boxes' byte rules run over what the load puts in them, as over what the user types.
    numberText = WithinBytes(GetIdText(edit.Code), kNumberLength);
    messageText = WithinBytes(edit.Context.text(), kMessageBytes);
    readStatus = ChoiceItem(edit.Readed, 2);
    sendType = ChoiceItem(edit.Attr, 3);
}

void MessageEditor::LeaveNumberBox() { numberText = FormatNumText(numberText, 0); }

void MessageEditor::TakeControls() {
    const std::string message = CutNullStr(messageText);
    if (!HoldsText(message)) {
        edit.Valid = 0;  // deleted; the other fields keep their values
        return;
    }
    edit.Code = 0;
    edit.Context = message + '\0';
    edit.Readed = 0;
    edit.Attr = 0;
    edit.Valid = 1;
}

void MessageEditor::WriteBack() {
    if (IsEditor()) WorkingCopyModel::WriteBack();
}
