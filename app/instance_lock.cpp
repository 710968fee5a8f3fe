/*
 * Keeps one program instance per person with an exclusive flock on a lock file, taken without
 * waiting. The state tells callers whether they hold it, another process does, or the check failed
 * (with the reason kept in failure). The descriptor stays open for the object's life, which holds
 * the lock.
 */
#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolimbo {

std::string instanceLockPath(const char* xdgRuntimeDir, const std::string& dataDirectory) {
    // A relative runtime directory is ignored, as with the data folder.
    if (xdgRuntimeDir && xdgRuntimeDir[0] == '/') return std::string(xdgRuntimeDir) + "/tolimbo.lock";
    return dataDirectory + "/.tolimbo.lock";
}

InstanceLock::InstanceLock(const std::string& path) {
    // O_NOFOLLOW: the lock never writes through a link someone left in its place.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        failure_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::heldByAnother;
    } else {
        failure_ = path + ": " + std::strerror(errno);
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tolimbo
