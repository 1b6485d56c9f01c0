#include "main_window/commands/closing.h"

#include "link/comm_port.h"
#include "main_window/commands/command_guard.h"
#include "main_window/commands/file_commands.h"

CloseDecision QueryCloseMainWindow() {
    if (IsCommandBusy()) return CloseDecision::Stay;
    return OfferToSave(SaveChangesQuestion()) == SaveQuestion::Proceed ? CloseDecision::Close : CloseDecision::Stay;
}

void ReleaseOnClose() { CloseComm(); }
