/*
 * Case-insensitive name matching used by the Files code. It provides DOS-style wildcard matching
 * for listings and picks one stored name among spellings that differ only in case.
 */
#include "platform/files.h"

#include <algorithm>
#include <cctype>

namespace tolimbo {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Walks the pattern and the name together. At a '*' it tries the rest of the pattern against each
// suffix of the name, the empty one last, so "a*.p11" matches "ABC.P11" with the star taking "BC".
bool matchFrom(const char* n, const char* p) {
    for (; *p; ++p) {
        if (*p == '*') {
            for (const char* s = n;; ++s) {
                if (matchFrom(s, p + 1)) return true;
                if (!*s) return false;
            }
        }
        if (!*n) return false;
        if (*p != '?' && upper(*p) != upper(*n)) return false;
        ++n;
    }
    return *n == '\0';
}

}  // namespace

bool matchesPattern(const std::string& name, const std::string& pattern) {
    return matchFrom(name.c_str(), pattern.c_str());
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

std::optional<std::string> storedNameOf(const std::string& name, const std::vector<std::string>& stored) {
    std::optional<std::string> chosen;
    for (const std::string& candidate : stored)
        if (sameNameIgnoringCase(candidate, name) && (!chosen || candidate < *chosen)) chosen = candidate;
    return chosen;
}

}  // namespace tolimbo
