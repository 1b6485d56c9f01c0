#include "editors/channel_plan/ui/frm_x_zone.h"

#include <QLineEdit>

#include "core/codeplug.h"

Frm_X_Zone::Frm_X_Zone(QWidget* parent)
    : MemberRecordDialog(model_,
                         {.captionKey = ZoneEditor::kCaptionText,
                          .labelName = "Label1_1",
                          .nameKey = ZoneEditor::kNameText,
                          .boxName = "Text1_1",
                          .availableKey = ZoneEditor::kAvailableText,
                          .membersKey = ZoneEditor::kMembersText,
                          .maxMembers = ZoneEditor::kMaxMembers},
                         parent),
      model_(CurrentCodeplug) {
    setObjectName("Frm_X_Zone");
    Open(model_, NameBox);
}
