#pragma once

// What the main window opens of the 5-Tone editor.

class QWidget;

// The 5-Tone editor, modally.
void ShowFiveToneEditor(QWidget* parent);

// The tree's 5-Tone node (and so the menu entry that runs it) opens the editor.
void RegisterFiveToneWindows();
