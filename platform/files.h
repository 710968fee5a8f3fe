#pragma once
// The program's files: plain names in one working directory.
#include <optional>
#include <string>
#include <vector>

namespace tolimbo {

class Files {
public:
    virtual ~Files() = default;
    // The name as stored in the directory, matched without regard to case.
    virtual std::optional<std::string> lookup(const std::string& name) = 0;
    virtual std::optional<std::string> readAll(const std::string& name) = 0;
    // Writes a temporary file beside the old one and renames it over: the old
    // file survives a full disk. False when the data could not be written.
    virtual bool writeAll(const std::string& name, const std::string& data) = 0;
    // Why the last writeAll failed, as the person is told it ("Disk full",
    // "Permission denied", "Path/File access error").
    virtual std::string writeFailure() const { return "Disk full"; }
    // Names matching a DOS-style pattern ("*.p11"), case-insensitive, in directory order.
    virtual std::vector<std::string> list(const std::string& pattern) = 0;
};

// True when `name` matches the DOS-style pattern: "?" any one character, "*" any run; case-insensitive.
bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace tolimbo
