#pragma once
// Files held in memory, for tests: names found whatever their case, and a
// disk that can be made full.
#include <cctype>
#include <map>

#include "platform/files.h"

namespace tolimbo::testing {

class MemoryFiles : public Files {
public:
    std::optional<std::string> lookup(const std::string& name) override {
        for (const auto& [stored, data] : files)
            if (same(stored, name)) return stored;
        return std::nullopt;
    }
    std::optional<std::string> readAll(const std::string& name) override {
        auto stored = lookup(name);
        if (!stored) return std::nullopt;
        return files[*stored];
    }
    bool writeAll(const std::string& name, const std::string& data) override {
        ++writes;
        if (diskFull) return false;  // the old file stays, as a temporary-and-rename write leaves it
        files[lookup(name).value_or(name)] = data;
        return true;
    }
    std::string writeFailure() const override { return failure; }
    std::vector<std::string> list(const std::string& pattern) override {
        std::vector<std::string> names;
        for (const auto& [stored, data] : files)
            if (matchesPattern(stored, pattern)) names.push_back(stored);
        return names;
    }

    std::map<std::string, std::string> files;
    bool diskFull = false;                // every write fails
    std::string failure = "Disk full";    // and is reported so
    int writes = 0;

private:
    static bool same(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

}  // namespace tolimbo::testing
