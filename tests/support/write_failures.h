#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Checks what a writer tells the user when its file cannot be written: `save` writes the given file
// and shows its messages through Ui(). For a file in a read-only folder and for one on a full disk
// (an earlier file there stays as it was) it must show one message that names the file and the
// system's reason, and leave no file behind. `fileName` is the name of the file in its folder, for a
// writer whose file has a fixed name.
void ExpectWriteFailuresNameTheFileAndWhy(const std::function<void(const std::filesystem::path&)>& save,
                                          std::string_view fileName = "out");
