// The channel editor's field rules as the load calls them. They come with the rules of the fields
// and the commit; until then the load shows the record without them.

#include "editors/channel_plan/channel_editor.h"

void ChannelEditor::NameRule() {}

void ChannelEditor::ChannelTypeRule(int) {}

void ChannelEditor::ToneSquelchDisplayRule() {}

void ChannelEditor::SignallingCodeRule(int) {}

void ChannelEditor::AprsRule(int) {}

void ChannelEditor::BuildSquelchModeList() {}
