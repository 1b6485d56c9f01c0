#include "link/session_hooks.h"

#include <utility>

namespace {

LinkSessionHooks installed;

}  // namespace

void SetLinkSessionHooks(LinkSessionHooks hooks) { installed = std::move(hooks); }

const LinkSessionHooks& LinkHooks() { return installed; }
