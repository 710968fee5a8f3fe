#include "platform/host/directory_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace tolimbo {

namespace {

// A plain name: no directory parts, nothing that could leave the directory.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The condition as the person is told it: a parent told "Disk full" looks for
// space, not at who may write the directory. A file grown past the size the
// system allows it (ulimit -f) is full in the same sense.
std::string writeFailureText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "Disk full";
        case EACCES:
        case EPERM:
        case EROFS: return "Permission denied";
        default: return "Path/File access error";
    }
}

std::string readFailureText(int error) {
    switch (error) {
        case ENOENT: return "File not found";
        case EACCES:
        case EPERM: return "Permission denied";
        default: return "Path/File access error";  // a directory in its place, a broken link, ...
    }
}

// Closes a descriptor on every way out.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool writeFully(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes a directory's entries (a rename in it) to the disk.
void syncDirectory(const fs::path& directory) {
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}

std::optional<std::string> DirectoryFiles::lookup(const std::string& name) {
    if (!plainName(name)) return std::nullopt;
    // Every entry counts, not only plain files: a directory standing in the
    // file's place is reported as what it is, not as a missing file.
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(directory_, ec)) names.push_back(entry.path().filename().string());
    return storedNameOf(name, names);
}

std::optional<std::string> DirectoryFiles::read(const std::string& name, std::size_t offset, std::size_t limit) {
    const auto stored = lookup(name);
    if (!stored) {
        readFailure_ = plainName(name) ? "File not found" : "Bad file name";
        return std::nullopt;
    }
    const fs::path path = fs::path(directory_) / *stored;
    Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0) {
        readFailure_ = readFailureText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        readFailure_ = "Path/File access error";
        return std::nullopt;
    }
    // Only what was asked for, and never more than the file holds: a huge
    // file costs no more than the part the caller can use.
    const auto size = static_cast<std::size_t>(info.st_size);
    const std::size_t wanted = offset >= size ? 0 : std::min(limit, size - offset);
    std::string data(wanted, '\0');
    std::size_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(in.fd, data.data() + done, wanted - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            readFailure_ = readFailureText(errno);
            return std::nullopt;
        }
        if (n == 0) break;  // the file shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return data;
}

bool DirectoryFiles::writeAll(const std::string& name, const std::string& data) {
    if (!plainName(name)) {
        writeFailure_ = "Bad file name";
        return false;
    }
    // A file over the size limit must fail its write, not end the program by
    // signal and leave its temporary file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Keep the existing spelling of the name, so a parent's file is replaced, not doubled.
    fs::path finalPath = fs::path(directory_) / lookup(name).value_or(name);
    std::error_code ec;
    // A linked file is replaced where it lies, so the link keeps pointing at the new words.
    if (fs::is_symlink(fs::symlink_status(finalPath, ec))) {
        const fs::path target = fs::weakly_canonical(finalPath, ec);
        if (ec) {
            writeFailure_ = writeFailureText(ec.value());
            return false;
        }
        finalPath = target;
    }
    const fs::path tempPath = fs::path(finalPath).concat(".tmp");
    // The new file keeps the old one's permissions.
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(finalPath.c_str(), &old) == 0) mode = old.st_mode & 07777;

    ::unlink(tempPath.c_str());  // left by a run that was killed
    Descriptor out(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (out.fd < 0) {
        writeFailure_ = writeFailureText(errno);
        return false;
    }
    auto fail = [&](int error) {
        writeFailure_ = writeFailureText(error);
        ::close(out.release());
        ::unlink(tempPath.c_str());
        return false;
    };
    if (!writeFully(out.fd, data)) return fail(errno);
    if (::fchmod(out.fd, mode) != 0) return fail(errno);
    // On the disk before it takes the old file's place: a power cut leaves the
    // old file or the new one, never an empty one.
    if (::fsync(out.fd) != 0) return fail(errno);
    if (::close(out.release()) != 0) return fail(errno);
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
        writeFailure_ = writeFailureText(errno);
        ::unlink(tempPath.c_str());
        return false;
    }
    syncDirectory(finalPath.parent_path());
    return true;
}

bool DirectoryFiles::rename(const std::string& from, const std::string& to) {
    if (!plainName(from) || !plainName(to)) {
        writeFailure_ = "Bad file name";
        return false;
    }
    const auto stored = lookup(from);
    if (!stored) {
        writeFailure_ = "File not found";
        return false;
    }
    if (lookup(to)) {
        writeFailure_ = "File already exists";
        return false;
    }
    const fs::path dir(directory_);
    if (::rename((dir / *stored).c_str(), (dir / to).c_str()) != 0) {
        writeFailure_ = writeFailureText(errno);
        return false;
    }
    syncDirectory(dir);
    return true;
}

std::vector<std::string> DirectoryFiles::list(const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(directory_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string candidate = entry.path().filename().string();
        if (matchesPattern(candidate, pattern)) names.push_back(candidate);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tolimbo
