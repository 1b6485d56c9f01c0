#pragma once

// What the main window opens of the 2-Tone, DTMF and alarm pages.

class QWidget;

void ShowTwoTonePage(QWidget* parent);

// The tree's 2-Tone, DTMF and emergency alarm nodes (and the hidden Edit entries that run them) open
// their pages.
void RegisterToneDtmfAlarmWindows();
