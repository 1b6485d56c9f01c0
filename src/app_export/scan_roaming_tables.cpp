#include "app_export/scan_roaming_tables.h"

void InsertScan(AppDbWriter& db, const Scan& s) {
    // The record groups the timing fields in Timing and the member count and arrays in Members.
    db.Insert("Scan", {
                          {"Scn_Mode", Int8Form(s.Timing.Scn_Mode)},
                          {"Scn_PriorityCh", Int8Form(s.Timing.Scn_PriorityCh)},
                          {"Scn_PriorityCH1", Int16Form(s.Timing.Scn_PriorityCH1)},
                          {"Scn_PriorityCH2", Int16Form(s.Timing.Scn_PriorityCH2)},
                          {"Scn_RevertCh", Int8Form(s.Timing.Scn_RevertCh)},
                          {"Scn_LookBackTimeA", Int8Form(s.Timing.Scn_LookBackTimeA)},
                          {"Scn_LookBackTimeB", Int8Form(s.Timing.Scn_LookBackTimeB)},
                          {"Scn_DropoutDelay", Int8Form(s.Timing.Scn_DropoutDelay)},
                          {"Scn_DwellTime", Int8Form(s.Timing.Scn_DwellTime)},
                          {"id", Int16Form(s.id)},
                          {"valid", Int16Form(s.valid)},
                          {"name", TextForm(s.name)},
                          {"reserved_Name", TextForm(s.reserved_Name)},
                          {"cH_Count", Int16Form(s.Members.cH_Count)},
                      });
    // The phone application expects the member channels in Scan_Zone_Index and their zones in
    // Scan_CH_Index, the other way round from the names.
    for (const int16_t channel : s.Members.CH_Index) {
        db.Insert("Scan_Zone_Index", {{"scan_Id", Int16Form(s.id)}, {"index1", Int16Form(channel)}});
    }
    for (const int16_t zone : s.Members.Zone_Index) {
        db.Insert("Scan_CH_Index", {{"scan_Id", Int16Form(s.id)}, {"index1", Int16Form(zone)}});
    }
}

void InsertRomaZones(AppDbWriter& db, const Codeplug& cp) {
    for (const RomaZone& z : cp.RoamingZoneList) {
        db.Insert("RomaZone", {
                                  {"ID", Int16Form(z.ID)},
                                  {"Valid", Int16Form(z.Valid)},
                                  {"Name", TextForm(z.Name)},
                                  {"RomaCH_Count", Int16Form(z.RomaCH_Count)},
                              });
        for (const int16_t member : z.RomaCH_Index) {
            db.Insert("RomaZone_RomaCH_Index", {{"upid", Int16Form(z.ID)}, {"value", Int16Form(member)}});
        }
    }
}

void InsertWanderChannels(AppDbWriter& db, const Codeplug& cp) {
    for (const Wander_Channel& w : cp.RoamingChannelList) {
        db.Insert("Wander_Channel", {
                                        {"Valid", Int16Form(w.Valid)},
                                        {"RX_Freq", DoubleForm(w.RX_Freq)},
                                        {"TX_Freq", DoubleForm(w.TX_Freq)},
                                        {"CC", Int8Form(w.CC)},
                                        {"Slot", Int8Form(w.Slot)},
                                        {"WCName", TextForm(w.WCName)},
                                    });
    }
}
