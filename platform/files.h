#pragma once
// The program's files: plain names in one working directory.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tolimbo {

class Files {
public:
    virtual ~Files() = default;
    // The name as stored in the directory, matched without regard to case.
    // Where several names differ only in case, the first in byte order
    // (storedNameOf): reading and writing always come to the same file.
    virtual std::optional<std::string> lookup(const std::string& name) = 0;
    // Up to `limit` bytes of the file from `offset` (fewer at its end). Nothing
    // when it cannot be read; readFailure() then says why.
    virtual std::optional<std::string> read(const std::string& name, std::size_t offset, std::size_t limit) = 0;
    std::optional<std::string> readAll(const std::string& name) {
        return read(name, 0, std::numeric_limits<std::size_t>::max());
    }
    // Why the last read failed, as the person is told it ("File not found",
    // "Permission denied", "Path/File access error").
    virtual std::string readFailure() const { return "File not found"; }
    // Writes a temporary file beside the old one, flushes it to the disk and
    // renames it over: the old file survives a full disk or a power cut. A
    // linked file is written where the link points. False when the data could
    // not be written; no temporary file is left behind.
    virtual bool writeAll(const std::string& name, const std::string& data) = 0;
    // Why the last writeAll or rename failed, as the person is told it
    // ("Disk full", "Permission denied", "Path/File access error").
    virtual std::string writeFailure() const { return "Disk full"; }
    // Gives the file `from` the new name `to`, which must not be taken.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Names matching a DOS-style pattern ("*.p11"), case-insensitive, in directory order.
    virtual std::vector<std::string> list(const std::string& pattern) = 0;
};

// True when `name` matches the DOS-style pattern: "?" any one character, "*" any run; case-insensitive.
bool matchesPattern(const std::string& name, const std::string& pattern);

// True when the two names differ at most in the case of their letters.
bool sameNameIgnoringCase(const std::string& a, const std::string& b);

// Of the names stored in a directory, the one `name` stands for: among those
// equal to it but for case, the first in byte order ("NUMBLEVL.KBX" before
// "NUMBLEVL.kbx" before "numblevl.kbx"). Every Files finds names this way.
std::optional<std::string> storedNameOf(const std::string& name, const std::vector<std::string>& stored);

}  // namespace tolimbo
