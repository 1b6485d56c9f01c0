#pragma once

// Rows of the scan-list and roaming tables: Scan with Scan_Zone_Index and Scan_CH_Index, RomaZone
// with RomaZone_RomaCH_Index, and Wander_Channel.

#include "app_export/app_db_writer.h"
#include "core/codeplug.h"

// The scan list's row, then 32 Scan_Zone_Index rows and 32 Scan_CH_Index rows, whatever its member
// count.
void InsertScan(AppDbWriter& db, const Scan& scan);
// Every roaming zone with its 64 member rows, in list order.
void InsertRomaZones(AppDbWriter& db, const Codeplug& cp);
// Every roaming channel, in list order; the row's key is its 1-based position.
void InsertWanderChannels(AppDbWriter& db, const Codeplug& cp);
