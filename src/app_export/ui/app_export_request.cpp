#include "app_export/ui/app_export_request.h"

#include <string>

FileDialogRequest AppExportFileRequest() {
    return FileDialogRequest{FileDialogMode::Save, std::string(), std::string(kAppDbFilter), std::string()};
}
