#pragma once

// The zone editor: the zone's name (`Text1_1`) and its up to 16 channels, one moved per click.

#include "editors/channel_plan/ui/member_record_dialog.h"
#include "editors/channel_plan/zone_editor.h"

class Frm_X_Zone : public MemberRecordDialog {
    Q_OBJECT

  public:
    explicit Frm_X_Zone(QWidget* parent = nullptr);

  private:
    ZoneEditor model_;
};
