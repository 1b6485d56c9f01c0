#pragma once

// The roaming-zone editor: the zone's name (`TextBox1_0`) and its up to 64 roaming channels; In takes
// every selected roaming channel that still fits.

#include "editors/channel_plan/roam_zone_editor.h"
#include "editors/channel_plan/ui/member_record_dialog.h"

class Frm_X_RomaZone : public MemberRecordDialog {
    Q_OBJECT

  public:
    explicit Frm_X_RomaZone(QWidget* parent = nullptr);

  private:
    RoamZoneEditor model_;
};
