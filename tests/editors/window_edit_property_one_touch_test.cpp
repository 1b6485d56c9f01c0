// The window edit property on the one-touch page: one edit a user makes through a cell's editor on
// random stored settings; after OK the page reopens showing what it showed at OK, and only the edited
// cell's fields changed, besides the corrections the page shows from its load on (a shown key is a
// call operation, a call kind that follows its contact's type is brought in line with it).

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "editors/digital_lists/one_key_model.h"
#include "support/sample_codeplug.h"
#include "window_edit_property.h"
#include "window_edit_property_fixture.h"

namespace {

using window_property::AllowedChanges;
using window_property::ChangedFields;
using window_property::ExpectOnlyAllowed;
using window_property::ExpectShownAlike;
using window_property::ForSeeds;
using window_property::HoldToRanges;
using window_property::Letters;
using window_property::OtherPosition;
using window_property::Uniform;

std::vector<std::string> ShownOn(const OneKeyModel& page) {
    std::vector<std::string> shown;
    for (int grid = 0; grid < OneKeyModel::kGrids; ++grid) {
        for (int row = 1; row <= OneKeyModel::Rows(grid); ++row) {
            for (int column = 1; column < OneKeyModel::Columns(grid); ++column) {
                shown.push_back(page.CellText(grid, row, column) + (page.CellEnabled(grid, row, column) ? "" : " (off)"));
            }
        }
    }
    return shown;
}

void RandomOneTouch(Codeplug& cp, std::mt19937& rng) {
    // A few contacts, names repeating, of every call type.
    for (std::size_t i = 0; i < 6; ++i) {
        if (rng() % 3 == 0) continue;
        const auto type = static_cast<int16_t>(rng() % 3);
        PutContact(cp, i, type == 2 ? 16777215 : Uniform(rng, 1, 999), type, rng() % 2 == 0 ? "Team" : "Unit");
    }
    OneKeySettings& settings = cp.RadioSet.OneKey;
    for (QiuckCall& slot : settings.QuickCalls) {
        slot.Kind = static_cast<int16_t>(rng() % 4);
        slot.Call_ID = static_cast<int16_t>(rng() % 101);
        HoldToRanges(slot);
    }
    for (StatusInformation& status : settings.StatusList) {
        status.Valid = static_cast<int16_t>(rng() % 2);
        status.Content = Letters(rng, rng() % 12);
    }
    for (OneKey& key : settings.OneKeyList) {
        key.Kind = static_cast<int16_t>(rng() % 2);
        key.MenuType = static_cast<int16_t>(rng() % 256);
        key.CallAttr = static_cast<int16_t>(rng() % 3);
        key.CallList = Uniform(rng, 0, 8);
        key.CallKind = static_cast<int16_t>(rng() % 10);
        key.Content_ID = static_cast<int16_t>(rng() % 40);
        HoldToRanges(key);
    }
}

// One choice or text through the editor a double-click on a random cell opens; what it may change.
void EditOneTouch(OneKeyModel& page, const Codeplug& cp, std::mt19937& rng, AllowedChanges& allowed) {
    const int grid = Uniform(rng, 0, OneKeyModel::kGrids - 1);
    const int row = Uniform(rng, 1, OneKeyModel::Rows(grid));
    const int column = Uniform(rng, 1, OneKeyModel::Columns(grid) - 1);
    const OneKeyEditor editor = page.OpenEditor(grid, row, column);
    switch (editor.control) {
        case OneKeyControl::None:
            return;
        case OneKeyControl::Text1:
            page.Apply(grid, row, column, Letters(rng, 1 + rng() % 12));
            break;
        case OneKeyControl::Command_Contact: {
            // The picker hands back a present contact's index.
            std::vector<int32_t> present;
            for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
                if (cp.ContactList[i].Valid > 0) present.push_back(static_cast<int32_t>(i));
            }
            if (present.empty()) return;
            page.Apply(grid, row, column, present[rng() % present.size()]);
            break;
        }
        default: {
            const int item = OtherPosition(rng, editor.items.size(), editor.selected);
            page.Apply(grid, row, column, editor.items[static_cast<std::size_t>(item)].data);
            break;
        }
    }
    const std::string at = "[" + std::to_string(row - 1) + "]";
    if (grid == OneKeyModel::kQuickCallGrid) {
        // A code kind chosen checks the slot's code against it.
        allowed.Add("QuickCalls" + at + (column == 1 ? "" : ".Call_ID"));
    } else if (grid == OneKeyModel::kStatusGrid) {
        allowed.Add("StatusList" + at);
    } else {
        // A target chosen may bring the call kind in line with its contact's type.
        const std::string key = "OneKeyList" + at + ".";
        switch (column) {
            case 3:
            case 4:
                for (const char* field : {"CallAttr", "CallList", "CallKind"}) allowed.Add(key + field);
                break;
            case 5:
                allowed.Add(key + "CallKind");
                break;
            default:
                allowed.Add(key + "Content_ID");
                break;
        }
    }
}

TEST_F(WindowEditProperty, OneTouchPage) {
    ForSeeds([](std::mt19937& rng) {
        auto seeded = std::make_unique<Codeplug>();
        Codeplug& plug = *seeded;
        ResetOneTouchSettings(plug);
        ResetContacts(plug);
        ResetMessageLists(plug);
        RandomOneTouch(plug, rng);
        const OneKeySettings before = plug.RadioSet.OneKey;

        OneKeyModel page(plug);
        AllowedChanges allowed;
        allowed.Add(ChangedFields(before, page.edit));
        EditOneTouch(page, plug, rng, allowed);
        const std::vector<std::string> atOk = ShownOn(page);
        page.Save();

        const OneKeyModel reopened(plug);
        ExpectShownAlike(ShownOn(reopened), atOk);
        ExpectOnlyAllowed(before, plug.RadioSet.OneKey, allowed);
    });
}

}  // namespace
