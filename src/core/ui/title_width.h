#pragma once

// Dialogs at least as wide as their captions need, so that no title bar cuts a caption short.

class QString;

// Room a title bar takes beside its caption: the window's icon and its buttons.
inline constexpr int kTitleBarRoom = 150;

// The width a window needs for its caption: the caption in the application's font plus the title
// bar's room.
int TitleWidthNeeded(const QString& title);

// From now on every dialog, message boxes included, is widened to the width its caption needs (at most
// its screen's width) as it is shown and when its caption changes while shown. Needs a QApplication;
// once is enough.
void KeepDialogsAsWideAsTitles();
