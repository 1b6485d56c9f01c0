#pragma once

// What the main window opens of the 2-Tone, DTMF and alarm pages.

class QWidget;

void ShowTwoTonePage(QWidget* parent);

// The tree's 2-Tone node (and so the Edit menu's hidden 2-Tone entry) opens its page.
void RegisterToneDtmfAlarmWindows();
