#include "editors/channel_plan/ui/frm_x_roma_zone.h"

#include <QLineEdit>

#include "core/codeplug.h"

Frm_X_RomaZone::Frm_X_RomaZone(QWidget* parent)
    : MemberRecordDialog(model_,
                         {.captionKey = RoamZoneEditor::kCaptionText,
                          .labelName = "Label1_0",
                          .nameKey = RoamZoneEditor::kNameText,
                          .boxName = "TextBox1_0",
                          .availableKey = RoamZoneEditor::kAvailableText,
                          .membersKey = RoamZoneEditor::kMembersText,
                          .maxMembers = RoamZoneEditor::kMaxMembers,
                          .severalAtOnce = true},
                         parent),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_RomaZone");
    Open(model_, NameBox);
}
