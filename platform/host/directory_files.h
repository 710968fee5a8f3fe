#pragma once
// The program's files kept in a real directory of the host.
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tolimbo {

// Files in a real directory of the host.
class DirectoryFiles : public Files {
public:
    explicit DirectoryFiles(std::string directory);
    std::optional<std::string> lookup(const std::string& name) override;
    std::optional<std::string> read(const std::string& name, std::size_t offset, std::size_t limit) override;
    std::string readFailure() const override { return readFailure_; }
    bool writeAll(const std::string& name, const std::string& data) override;
    std::string writeFailure() const override { return writeFailure_; }
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list(const std::string& pattern) override;
    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
    std::string readFailure_ = "File not found";
    std::string writeFailure_ = "Disk full";
};

}  // namespace tolimbo
