/*
 * Finds the per-user data folder and the shipped defaults, and fills the former from the latter.
 * Names are compared by their lower case throughout. Each copy lands through a temporary file
 * renamed into place. Seeding collects readable problem lines instead of stopping, so one bad file
 * doesn't stop the rest.
 */
#include "app/user_data.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace tolimbo {

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
    // Going through unsigned char keeps bytes above 127 valid for tolower.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isSettingsFile(const std::string& name) {
    const std::string lower = lowerCase(name);
    // The name must be longer than the four-character extension itself, so ".kbx" alone is not a
    // settings file.
    return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".kbx") == 0;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Through a temporary file renamed over the old one: a full disk or a second
// start at the same moment never leaves half a file.
std::string copyInto(const fs::path& from, const fs::path& to) {
    // The temporary file sits in the target folder, so the rename stays within one filesystem.
    const fs::path temporary = to.parent_path() / (".seeding-" + to.filename().string());
    std::error_code error;
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    if (!error) fs::rename(temporary, to, error);
    if (error) {
        fs::remove(temporary);
        return "cannot copy " + from.string() + " to " + to.string() + " (" + error.message() + ")";
    }
    return {};
}

}  // namespace

std::string userDataDirectory(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "tolimbo").string();
    if (home && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "tolimbo").string();
    return {};
}

std::vector<std::string> shippedDataCandidates(const std::string& programDirectory,
                                               const std::string& installedDataDirectory) {
    std::vector<std::string> candidates;
    if (!programDirectory.empty()) {
        const fs::path bin(programDirectory);
        // For example, "/usr/bin" gives "/usr/share/tolimbo" and then "/usr/bin/data".
        candidates.push_back((bin.parent_path() / "share" / "tolimbo").string());
        candidates.push_back((bin / "data").string());
    }
    if (!installedDataDirectory.empty()) candidates.push_back(installedDataDirectory);
    return candidates;
}

std::optional<std::string> findShippedData(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code error;
        // An unreadable or missing candidate is skipped for the next one.
        for (fs::directory_iterator it(candidate, error), end; !error && it != end; it.increment(error)) {
            if (lowerCase(it->path().filename().string()) == "numblevl.kbx") return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::string> seedDataDirectory(const std::string& shipped, const std::string& target) {
    std::vector<std::string> problems;
    std::error_code error;
    fs::create_directories(target, error);
    if (error) return {"cannot make the folder " + target + " (" + error.message() + ")"};

    // The names already there, by their lower case: a parent's numblevl.KBX is
    // the options file, not a reason for a second one.
    std::map<std::string, fs::path> present;
    for (fs::directory_iterator it(target, error), end; !error && it != end; it.increment(error)) {
        // If two names differ only in case, emplace keeps the first one listed.
        present.emplace(lowerCase(it->path().filename().string()), it->path());
    }
    if (error) return {"cannot read the folder " + target + " (" + error.message() + ")"};

    for (fs::directory_iterator it(shipped, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        const auto found = present.find(lowerCase(name));
        std::string problem;
        if (found == present.end()) {
            // A missing file is copied under its shipped spelling.
            problem = copyInto(it->path(), fs::path(target) / name);
        } else if (!isSettingsFile(name) && readFile(it->path()) != readFile(found->second)) {
            // The update overwrites the existing path, keeping the spelling already in the folder.
            problem = copyInto(it->path(), found->second);
        }
        if (!problem.empty()) problems.push_back(problem);
    }
    // A failure partway through listing the shipped folder is reported after the files already
    // handled.
    if (error) problems.push_back("cannot read the folder " + shipped + " (" + error.message() + ")");
    return problems;
}

}  // namespace tolimbo
