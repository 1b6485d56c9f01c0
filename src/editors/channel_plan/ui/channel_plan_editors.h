#pragma once

// Lets the main window open the channel-plan editors built so far (the repeater offsets, list kind 18).
void RegisterChannelPlanEditors();
