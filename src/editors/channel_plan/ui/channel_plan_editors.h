#pragma once

// Lets the main window open the channel-plan editors built so far: zones, scan lists, roaming zones,
// position-based zones and repeater offsets (list kinds 2, 3, 6, 9 and 18).
void RegisterChannelPlanEditors();
