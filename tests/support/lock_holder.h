#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

#include "platform/profile.h"

// Another process that holds an exclusive lock on a file (as another instance of the program writing
// its settings would) from its start until it is released, or, stopped, until it is killed.
class LockHolder {
  public:
    enum class State { Running, Stopped };

    // Returns once the child holds the lock (and, for Stopped, once it has stopped).
    LockHolder(const std::filesystem::path& file, State state);
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { Release(); }

    // True when the child took the lock.
    bool holding() const { return holding_; }
    // Ends the child, and with it the lock; returns once it is gone.
    void Release();

  private:
    pid_t child_ = -1;
    int release_ = -1;  // the write end of the pipe the child waits on
    bool holding_ = false;
};

// Sets the longest wait for a settings write's turn while it lives.
class ScopedLockWait {
  public:
    explicit ScopedLockWait(std::chrono::milliseconds wait) : saved_(ProfileLockWait()) { SetProfileLockWait(wait); }
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;
    ~ScopedLockWait() { SetProfileLockWait(saved_); }

  private:
    std::chrono::milliseconds saved_;
};
