#pragma once
// Files held in memory, for tests: names found whatever their case (the first
// in byte order of names that differ only in case, as on a real disk), files
// that cannot be read, and a disk that can be made full.
#include <map>
#include <set>

#include "platform/files.h"

namespace tolimbo::testing {

class MemoryFiles : public Files {
public:
    std::optional<std::string> lookup(const std::string& name) override {
        std::vector<std::string> names;
        for (const auto& [stored, data] : files) names.push_back(stored);
        return storedNameOf(name, names);
    }
    std::optional<std::string> read(const std::string& name, std::size_t offset, std::size_t limit) override {
        auto stored = lookup(name);
        if (!stored || unreadable.count(*stored)) {
            readFailureText = stored ? "Permission denied" : "File not found";
            return std::nullopt;
        }
        const std::string& data = files[*stored];
        ++reads;
        if (offset >= data.size()) return std::string();
        std::string part = data.substr(offset, limit);
        bytesRead += part.size();
        return part;
    }
    std::string readFailure() const override { return readFailureText; }
    bool writeAll(const std::string& name, const std::string& data) override {
        ++writes;
        if (diskFull) return false;  // the old file stays, as a temporary-and-rename write leaves it
        files[lookup(name).value_or(name)] = data;
        return true;
    }
    std::string writeFailure() const override { return failure; }
    bool rename(const std::string& from, const std::string& to) override {
        auto stored = lookup(from);
        if (diskFull || !stored || lookup(to)) return false;
        auto node = files.extract(*stored);
        node.key() = to;
        files.insert(std::move(node));
        return true;
    }
    std::vector<std::string> list(const std::string& pattern) override {
        std::vector<std::string> names;
        for (const auto& [stored, data] : files)
            if (matchesPattern(stored, pattern)) names.push_back(stored);
        return names;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;     // there, but reading them is refused
    bool diskFull = false;                // every write fails
    std::string failure = "Disk full";    // and is reported so
    std::string readFailureText = "File not found";
    int writes = 0;
    int reads = 0;
    std::size_t bytesRead = 0;
};

}  // namespace tolimbo::testing
