#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "link/transfer_progress.h"

// The progress window's part without a window: the first tick runs the transfer at once.
class ImmediateProgress : public ProgressView {
  public:
    void SetCaption(std::string_view) override {}
    void SetLabel(std::string_view) override {}
    void SetBar(int32_t) override {}
    void SetPercentText(std::string_view) override {}
    void ShowModal(const std::function<void()>& firstTick) override { firstTick(); }
    void Unload() override {}
};
