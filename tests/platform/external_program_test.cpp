// Starting a tool program: it runs detached, without a shell, and anything that is not a program
// this system can run is refused with false.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/external_program.h"
#include "support/temp_dir.h"

namespace {

void MakeExecutable(const std::filesystem::path& file) { ::chmod(file.c_str(), 0755); }

TEST(ExternalProgram, AScriptRunsOnItsOwn) {
    TempDir dir;
    const auto marker = dir.file("ran");
    // A blank in the path must reach the system as one file name, not be split by a shell.
    dir.write("tool dir/tool", "#!/bin/sh\necho started > \"" + marker.string() + "\"\n");
    MakeExecutable(dir.file("tool dir/tool"));

    ASSERT_TRUE(StartExternalProgram(dir.file("tool dir/tool")));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    // The script may have created the file but not yet written its line.
    while (dir.read("ran") != "started\n" && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(dir.read("ran"), "started\n");
}

TEST(ExternalProgram, WhatCannotRunIsRefused) {
    TempDir dir;
    dir.write("plain.txt", "#!/bin/sh\nexit 0\n");  // not executable
    dir.write("Windows.exe", std::string("MZ\x90\x00\x03", 5));
    MakeExecutable(dir.file("Windows.exe"));
    std::filesystem::create_directories(dir.file("folder"));

    EXPECT_FALSE(StartExternalProgram(dir.file("missing")));
    EXPECT_FALSE(StartExternalProgram(dir.file("plain.txt")));
    EXPECT_FALSE(StartExternalProgram(dir.file("Windows.exe")));
    EXPECT_FALSE(StartExternalProgram(dir.file("folder")));
}

}  // namespace
