#pragma once

// The position-based zone editor's rules (Frm_X_ZONE_BARS): one entry of GpsZoneList (on or off, the
// zone it is tied to, latitude, longitude, distance). The position shows on two tabs: tab 0 in whole
// degrees and minutes ("#00.00"), tab 1 in decimal degrees ("#0.00000"); leaving a box or a tab
// converts into the other. What the commit stores is tab 0's; it refuses nothing and repairs no
// reference. The dialog opens on tab 1 and keeps the tab shown through Previous and Next.
//
// Minutes are kept in whole hundredths: a decimal position whose minutes round to 60.00 carries into
// the next degree (89.99999 is 90 degrees 00.00). The zone choice lists the zones that have a name,
// present or not, then "Off"; its item data is the zone's index (255 for "Off"), which the commit
// stores. A stored zone with no item (16 to 254, or a zone without a name) shows no choice and stays
// unless the user picks one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/combo_item.h"
#include "editors/editor_frame.h"

class ZoneBarsEditor : public WorkingCopyModel<GpsZoneRec, kGpsZoneCapacity> {
  public:
    static constexpr int32_t kCaptionText = 10912;
    static constexpr int32_t kOnOffText = 39006;          // then 39007
    static constexpr int32_t kFieldText = 22000;          // 22000 + i labels Label1(i)
    static constexpr int32_t kLatitudeKindText = 10913;   // then 10914
    static constexpr int32_t kLongitudeKindText = 10915;  // then 10916
    static constexpr int kMinDistance = 10;
    static constexpr int kMaxDistance = 100000;
    static constexpr int kDegreeTab = 0;
    static constexpr int kDecimalTab = 1;

    enum Axis { Latitude = 0, Longitude = 1 };
    // The largest whole degree of an axis: 90 or 180.
    static int MaxDegree(Axis axis) { return axis == Latitude ? 90 : 180; }

    explicit ZoneBarsEditor(Codeplug& cp);

    // The boxes and choices of one coordinate.
    struct Coordinate {
        int degree = 0;           // degree list item = whole degrees
        int kind = 0;             // hemisphere item, shown on both tabs
        std::string minutesText;  // tab 0
        std::string decimalText;  // tab 1
    };

    int onOff = 0;
    std::vector<ComboItem> zoneChoices;
    int zoneChoice = -1;  // -1: no choice shown
    std::array<Coordinate, 2> coordinates;
    std::string distanceText;
    // The tab shown.
    int tab = kDecimalTab;

    // Leaving a box: the decimal degrees (a text that is no number 0, above the axis's maximum the
    // maximum) into degrees and minutes, and the decimal box shows them again; the minutes (0 at the maximum degree, a text that is no
    // number 0, 60 or more 59.99) then into decimal degrees; the distance clamped to 10 to 100000 (a
    // text that is no number takes the stored distance, clamped).
    void LeaveDecimalBox(Axis axis);
    void LeaveMinutesBox(Axis axis);
    void LeaveDistanceBox();
    // Another tab: the rules of the tab left, then the new tab is shown.
    void ChangeTab(int newTab);

  protected:
    // A corrected position is shown as the shown tab's rules hold it (90 degrees and minutes past the
    // pole as 90 degrees 00.00), which is what OK stores.
    void LoadRecord() override;
    void LoadCopy() override;
    // OK (not Previous nor Next) first applies the rules of the tab shown.
    void ApplyLeaveRules() override;
    void TakeControls() override;

  private:
    void LeaveTab(int leftTab);
    void DecimalToDegrees(Axis axis);
    void DegreesToDecimal(Axis axis);
};
