#pragma once

// Lets the main window open the channel-plan editors built so far: the channels (list kind 0, and the
// default channel from the Tools menu) and the repeater offsets (list kind 18).
void RegisterChannelPlanEditors();
