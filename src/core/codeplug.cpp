#include "core/codeplug.h"

Codeplug CurrentCodeplug;
