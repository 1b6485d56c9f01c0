#pragma once

// What the main window and start-up open of the settings and information pages.

#include "settings/options_page.h"

class QWidget;

// Each page modally.
void ShowExtendedPage(QWidget* parent);
void ShowAccessoryPage(QWidget* parent);
void ShowBasicInformation(QWidget* parent);
void ShowEmbeddedInformation(QWidget* parent);
void ShowAprsPage(QWidget* parent);

// The optional settings page, whose Play buttons hand their melody to the player given at registration.
void ShowOptionalSettings(QWidget* parent);

// The Tools menu opens the two option pages, start-up the accessory page on the first run, the tree's
// basic information and APRS nodes their pages, and a successful radio-information read the embedded
// information; the tree's optional settings node (which the hidden Edit menu's entry also runs) the
// optional settings page, with `playMelody` behind its Play buttons (nothing plays without one).
void RegisterSettingsWindows(MelodyPlayer playMelody = {});
