#include "parents/damaged_files.h"

#include <optional>

#include "parents/data_file_text.h"
#include "parents/options_file.h"
#include "parents/personal_words_file.h"

namespace tolimbo {

namespace {

constexpr int kMostAsideNames = 99;

// The first of NAME.damaged, NAME.damaged2, ... that is free.
std::optional<std::string> freeAsideName(Files& files, const std::string& name) {
    for (int n = 1; n <= kMostAsideNames; ++n) {
        std::string candidate = name + ".damaged" + (n == 1 ? "" : std::to_string(n));
        if (!files.lookup(candidate)) return candidate;
    }
    return std::nullopt;
}

// Keeps the file aside and writes the default in its place; nothing is
// changed when either step fails (loading then reports the damage as before).
std::optional<ReplacedFile> replace(Files& files, const std::string& name, const std::string& defaultText) {
    const auto aside = freeAsideName(files, name);
    if (!aside || !files.rename(name, *aside)) return std::nullopt;
    if (!files.writeAll(name, defaultText)) {
        files.rename(*aside, name);
        return std::nullopt;
    }
    return ReplacedFile{name, *aside};
}

// The file's text when it is there and can be read; damage is judged on that alone.
std::optional<std::string> readable(Files& files, const std::string& name, std::size_t limit) {
    if (!files.lookup(name)) return std::nullopt;
    return files.read(name, 0, limit);
}

}  // namespace

std::vector<ReplacedFile> replaceDamagedDataFiles(Files& files) {
    std::vector<ReplacedFile> replaced;
    const std::string options = optionsFileName(files);
    if (auto text = readable(files, options, kOptionsFileLimit); text && !parseOptions(*text)) {
        if (auto r = replace(files, options, optionsLine(shippedOptions()))) replaced.push_back(*r);
    }
    const std::string personal = personalWordsFileName(files);
    if (auto text = readable(files, personal, kPersonalFileLimit); text && !parsePersonalWords(*text)) {
        std::string empty;
        for (int n = 0; n < 25; ++n) empty += "\r\n";
        if (auto r = replace(files, personal, empty)) replaced.push_back(*r);
    }
    return replaced;
}

std::string replacedFileNotice(const ReplacedFile& replaced) {
    const bool options = sameNameIgnoringCase(replaced.file, "NUMBLEVL.kbx");
    return replaced.file + " could not be read: it was empty or cut short. It is kept as " + replaced.keptAs +
           (options ? ", and the level and options are as a new copy starts: choose yours again with Alt-H."
                    : ", and an empty list is in its place: enter your child's words again with Alt-C.");
}

}  // namespace tolimbo
