#pragma once

// The file snapshot: the codeplug as the file holds it. Files are written from it and read into
// it, and it is the reference of the unsaved-changes test.

#include "core/codeplug.h"

extern Codeplug CodeplugBuf;

// Stamps model, data version and band code into the settings record's header.
void StampSettingsHeader(RadioSetData& settings);

// Stamps the working settings record and copies the whole current codeplug into the snapshot.
void SaveDataToFileBuf();

// The snapshot becomes the current codeplug, with its model and band. False, with nothing
// changed, when the snapshot's band code is not one this program knows.
[[nodiscard]] bool LoadDataFromFileBuf();

// True when the current codeplug differs from the snapshot in anything a codeplug file holds.
bool IsDataChanged();

// Resets the data to a new codeplug (the model's default one when it exists), takes a fresh
// change reference and has the windows redraw everything.
void ResetData();
