#include "app_export/channel_zone_tables.h"

void InsertChannelData(AppDbWriter& db, const ChannelData& c) {
    db.Insert("ChannelData", {
                                 {"ID", Int16Form(c.ID)},
                                 {"Valid", Int16Form(c.Valid)},
                                 {"RX_Fre", DoubleForm(c.RX_Fre)},
                                 {"Dup", Int16Form(c.Dup)},
                                 {"Offset_Fre", DoubleForm(c.Offset_Fre)},
                                 {"Type", Int16Form(c.Type)},
                                 {"Power", Int16Form(c.Power)},
                                 {"WN", Int16Form(c.WN)},
                                 {"Invert", Int16Form(c.Invert)},
                                 {"OVIE", Int16Form(c.OVIE)},
                                 {"OacsuSet", Int16Form(c.OacsuSet)},
                                 {"TalkAround", Int16Form(c.TalkAround)},
                                 {"Dec_Type", Int16Form(c.Dec_Type)},
                                 {"Dec_CTCSS", Int16Form(c.Dec_CTCSS)},
                                 {"Dec_DCS", Int16Form(c.Dec_DCS)},
                                 {"Enc_Type", Int16Form(c.Enc_Type)},
                                 {"Enc_CTCSS", Int16Form(c.Enc_CTCSS)},
                                 {"Enc_DCS", Int16Form(c.Enc_DCS)},
                                 {"Define_CTCSS", Int16Form(c.Define_CTCSS)},
                                 {"Call_ID", Int32Form(c.Call_ID)},
                                 {"Own_ID", Int16Form(c.Own_ID)},
                                 {"Ptt_ID", Int16Form(c.Ptt_ID)},
                                 {"RepLock", Int16Form(c.RepLock)},
                                 {"SQLCON", Int16Form(c.SQLCON)},
                                 {"GroupID", Int16Form(c.GroupID)},
                                 {"RPGA", Int16Form(c.RPGA)},
                                 {"RPGRCODE_2T", Int16Form(c.RPGRCODE_2T)},
                                 {"RPGRCODE_5T", Int16Form(c.RPGRCODE_5T)},
                                 {"DTMFCode", Int16Form(c.DTMFCode)},
                                 {"CC", Int16Form(c.CC)},
                                 {"Slot", Int16Form(c.Slot)},
                                 {"TDMA", Int16Form(c.TDMA)},
                                 {"TRUNK", Int16Form(c.TRUNK)},
                                 {"BS_Mode", Int16Form(c.BS_Mode)},
                                 {"EMG_Key", Int16Form(c.EMG_Key)},
                                 {"Alone", Int16Form(c.Alone)},
                                 {"Reserved_EMG_Code", Int16Form(c.Reserved_EMG_Code)},
                                 {"EMG_Kind", Int16Form(c.EMG_Kind)},
                                 {"Name", TextForm(c.Name)},
                                 {"Call_ID_Index", Int32Form(c.Call_ID_Index)},
                                 {"GroupID_Index", Int16Form(c.GroupID_Index)},
                                 {"R2ToneDecGroup", Int16Form(c.R2ToneDecGroup)},
                                 {"GPS_Report", Int8Form(c.GPS_Report)},
                                 {"AprsUpDateKind", Int8Form(c.AprsUpDateKind)},
                                 {"AnaAprsUpDate", Int8Form(c.AnaAprsUpDate)},
                                 {"DigiAprsUpDate", Int8Form(c.DigiAprsUpDate)},
                                 {"DigiAprsUpNum", Int8Form(c.DigiAprsUpNum)},
                                 {"emgonoff", Int8Form(c.emgonoff)},
                                 {"roam_forbid", Int8Form(c.roam_forbid)},
                                 {"NormalEmgCode", Int8Form(c.NormalEmgCode)},
                                 {"auto_scan", Int8Form(c.auto_scan)},
                                 {"mul_emg", Int8Form(c.mul_emg)},
                                 {"random_emg", Int8Form(c.random_emg)},
                             });
    for (const uint8_t slot : c.ScanListSlot) {
        db.Insert("ChannelData_ScanList", {{"channel_Id", Int16Form(c.ID)}, {"scan_Id", Int8Form(slot)}});
    }
}

void InsertZoneData(AppDbWriter& db, const ZoneData& z) {
    // The record keeps the member count and entries together in Members.
    db.Insert("ZoneData", {
                              {"ID", Int16Form(z.ID)},
                              {"Valid", Int16Form(z.Valid)},
                              {"CH_Count", Int16Form(z.Members.CH_Count)},
                              {"CurWorkCH", Int16Form(z.CurWorkCH)},
                              {"CurWorkCH_Sub", Int16Form(z.CurWorkCH_Sub)},
                              {"ZoneName", TextForm(z.ZoneName)},
                          });
    for (const int16_t member : z.Members.Chs) {
        db.Insert("ZoneData_Chs", {{"upid", Int16Form(z.ID)}, {"value", Int16Form(member)}});
    }
}
