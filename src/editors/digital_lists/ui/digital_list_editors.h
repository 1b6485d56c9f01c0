#pragma once

// Lets the main window open the editors of the radio IDs, encryption codes and AES keys from their grids.
void RegisterDigitalListEditors();
