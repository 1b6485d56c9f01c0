#pragma once

// Language lookups for windows, with a recorder that tests switch on to learn which keys a window
// looked up but the current language file has no text for.

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

// GetLanguageText(key, "OTHER"); while recording, a key that gives "" is noted.
std::string LookUpUiText(int32_t key);
// The same as a QString, for Qt controls.
QString UiText(int32_t key);

// Forgets the keys noted so far and notes every later empty lookup until StopRecordingMissingKeys.
void StartRecordingMissingKeys();
void StopRecordingMissingKeys();
// The keys noted since the recording started, ascending, each once.
std::vector<int32_t> MissingKeys();
