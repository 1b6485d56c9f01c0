#pragma once

// Lets the main window open the digital list editors from their grids (the address book and the
// message lists have no grid the user reaches) and the one-touch settings page from its tree node.
void RegisterDigitalListEditors();
