#pragma once

// Lets the main window open the channel-plan editors built so far: the channels (list kind 0, and the
// default channel from the Tools menu), zones, scan lists, roaming zones, roaming channels,
// position-based zones and repeater offsets (list kinds 2, 3, 6, 7, 9 and 18).
void RegisterChannelPlanEditors();
