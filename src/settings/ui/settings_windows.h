#pragma once

// What the main window and start-up open of the settings and information pages.

class QWidget;

// Each page modally.
void ShowExtendedPage(QWidget* parent);
void ShowAccessoryPage(QWidget* parent);
void ShowBasicInformation(QWidget* parent);
void ShowEmbeddedInformation(QWidget* parent);
void ShowAprsPage(QWidget* parent);

// The Tools menu opens the two option pages, start-up the accessory page on the first run, the tree's
// basic information and APRS nodes their pages, and a successful radio-information read the embedded
// information.
void RegisterSettingsWindows();
