#include "platform/host/directory_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace tolimbo {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// A plain name: no directory parts, nothing that could leave the directory.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The condition as the person is told it: a parent told "Disk full" looks for
// space, not at who may write the directory.
std::string writeFailureText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "Disk full";
        case EACCES:
        case EPERM:
        case EROFS: return "Permission denied";
        default: return "Path/File access error";
    }
}

}  // namespace

DirectoryFiles::DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}

std::optional<std::string> DirectoryFiles::lookup(const std::string& name) {
    if (!plainName(name)) return std::nullopt;
    std::error_code ec;
    if (fs::is_regular_file(fs::path(directory_) / name, ec)) return name;
    // Sorted, so that two names differing only in case resolve the same way every run.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(directory_, ec)) {
        std::string candidate = entry.path().filename().string();
        if (sameName(candidate, name) && entry.is_regular_file(ec)) found.push_back(candidate);
    }
    if (found.empty()) return std::nullopt;
    std::sort(found.begin(), found.end());
    return found.front();
}

std::optional<std::string> DirectoryFiles::readAll(const std::string& name) {
    auto actual = lookup(name);
    if (!actual) return std::nullopt;
    std::ifstream in(fs::path(directory_) / *actual, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool DirectoryFiles::writeAll(const std::string& name, const std::string& data) {
    if (!plainName(name)) {
        writeFailure_ = "Bad file name";
        return false;
    }
    // Keep the existing spelling of the name, so a parent's file is replaced, not doubled.
    std::string target = lookup(name).value_or(name);
    fs::path finalPath = fs::path(directory_) / target;
    fs::path tempPath = fs::path(directory_) / (target + ".tmp");
    {
        errno = 0;
        std::ofstream out(tempPath, std::ios::binary | std::ios::trunc);
        if (!out) {
            writeFailure_ = writeFailureText(errno);
            return false;
        }
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            writeFailure_ = writeFailureText(errno);
            out.close();
            std::error_code ec;
            fs::remove(tempPath, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tempPath, finalPath, ec);
    if (ec) {
        writeFailure_ = writeFailureText(ec.value());
        fs::remove(tempPath, ec);
        return false;
    }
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
