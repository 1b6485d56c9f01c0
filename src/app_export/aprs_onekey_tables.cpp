#include "app_export/aprs_onekey_tables.h"

void InsertAprsInformation(AppDbWriter& db, const APRS_Information& a) {
    db.Insert("APRS_Information", {
                                      {"AprsUpDate", Int16Form(a.AprsUpDate)},
                                      {"AprsTxFreq", DoubleForm(a.AprsTxFreq)},
                                      {"AprsTxDelay", Int16Form(a.AprsTxDelay)},
                                      {"AprsTxCdt", Int16Form(a.AprsTxCdt)},
                                      {"AprsCtc", Int16Form(a.AprsCtc)},
                                      {"AprsDcs", Int16Form(a.AprsDcs)},
                                      {"AprsTxSpace", Int16Form(a.AprsTxSpace)},
                                      {"AprsFixTime", Int16Form(a.AprsFixTime)},
                                      {"AprsBeep", Int16Form(a.AprsBeep)},
                                      {"FixPoinsion", Int16Form(a.FixPoinsion)},
                                      {"LatiDegree", Int16Form(a.LatiDegree)},
                                      {"LatiMinInt", Int16Form(a.LatiMinInt)},
                                      {"LatiMinMark", Int16Form(a.LatiMinMark)},
                                      {"LatiKind", Int16Form(a.LatiKind)},
                                      {"LongtiDegree", Int16Form(a.LongtiDegree)},
                                      {"LongtiMinInt", Int16Form(a.LongtiMinInt)},
                                      {"LongtiMinMark", Int16Form(a.LongtiMinMark)},
                                      {"LongtiKind", Int16Form(a.LongtiKind)},
                                      {"DestAdd", TextForm(a.DestAdd)},
                                      {"DestId", Int16Form(a.DestId)},
                                      {"SourceAdd", TextForm(a.SourceAdd)},
                                      {"SourceId", Int16Form(a.SourceId)},
                                      {"GateAdd", TextForm(a.GateAdd)},
                                      {"GpsTable", TextForm(a.GpsTable)},
                                      {"GpsIcon", TextForm(a.GpsIcon)},
                                      {"AprsTxText", TextForm(a.AprsTxText)},
                                      {"AprsTxPower", Int8Form(a.AprsTxPower)},
                                      {"AprsPrewave", Int8Form(a.AprsPrewave)},
                                      {"DigiUpId", Int32Form(a.DigiUpId)},
                                      {"DigiUpAttr", Int8Form(a.DigiUpAttr)},
                                  });
    // The member rows carry no reference: there is only one APRS row.
    for (const uint8_t slot : a.DigiAprsSlot) {
        db.Insert("APRS_Information_DigiAprsSlot", {{"DigiAprsSlot", Int8Form(slot)}});
    }
    for (const int16_t channel : a.DigiUpChan) {
        db.Insert("APRS_Information_DigiUpChan", {{"DigiUpChan", Int16Form(channel)}});
    }
}

void InsertOneKeySettings(AppDbWriter& db, const OneKeySettings& s) {
    // The record names its three arrays QuickCalls, StatusList and OneKeyList.
    for (const QiuckCall& q : s.QuickCalls) {
        db.Insert("QiuckCall", {{"Kind", Int16Form(q.Kind)}, {"Call_ID", Int16Form(q.Call_ID)}});
    }
    for (const StatusInformation& m : s.StatusList) {
        db.Insert("StatusInformation", {
                                           {"Valid", Int16Form(m.Valid)},
                                           {"ID", Int16Form(m.ID)},
                                           {"Content", TextForm(m.Content)},
                                       });
    }
    for (const OneKey& k : s.OneKeyList) {
        db.Insert("OneKey", {
                                {"Kind", Int16Form(k.Kind)},
                                {"MenuType", Int16Form(k.MenuType)},
                                {"CallAttr", Int16Form(k.CallAttr)},
                                {"CallList", Int32Form(k.CallList)},
                                {"CallKind", Int16Form(k.CallKind)},
                                {"Content_ID", Int16Form(k.Content_ID)},
                                {"Call_ID_Index", Int16Form(k.Call_ID_Index)},
                                {"Content_Index", Int16Form(k.Content_Index)},
                            });
    }
}
