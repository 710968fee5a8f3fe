#pragma once
// One Tolimbo at a time for each person: a second start on the same account
// would share the settings files and fight over the screen.
#include <string>

namespace tolimbo {

// The lock's file: in $XDG_RUNTIME_DIR (private to the user, gone at logout),
// else in the program's data folder.
std::string instanceLockPath(const char* xdgRuntimeDir, const std::string& dataDirectory);

class InstanceLock {
public:
    enum class State { held, heldByAnother, failed };

    // Takes the lock at `path` without waiting. The system releases it when
    // this process ends, however it ends.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    State state_ = State::failed;
    std::string failure_;
};

}  // namespace tolimbo
