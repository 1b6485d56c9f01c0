#pragma once

// Rows of the channel and zone tables: ChannelData with ChannelData_ScanList, ZoneData with
// ZoneData_Chs.

#include "app_export/app_db_writer.h"
#include "core/channel_plan_records.h"

// The channel's row, then one scan-list row for each of its eight slots (empty slots included).
void InsertChannelData(AppDbWriter& db, const ChannelData& channel);
// The zone's row, then one row for each of its 16 member entries, whatever its member count.
void InsertZoneData(AppDbWriter& db, const ZoneData& zone);
