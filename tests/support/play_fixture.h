#pragma once
// A program on the headless host with its word table built and options set, for
// driving play routines directly.
#include <memory>
#include <string>

#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "play/word_lists.h"

namespace tolimbo {

struct PlayFixture {
    explicit PlayFixture(int level = 2, std::string directory = ".") : host(std::move(directory)) {
        program = std::make_unique<Program>(host.platform());
        buildWordTable(program->words);
        program->upperWidths = kUpperWidths;
        program->lowerWidths = kLowerWidths;
        Options& o = program->options;
        o.level = level;
        o.caseMode = 1;
        o.escapeMode = 2;
        o.wordsLimit = level == 2 ? 2 : level == 3 ? 4 : level == 4 ? 6 : 999;
        o.picturesOn = 1;
        o.songsOn = 0;
        o.wordRotation = 2;
        o.mouseFlag = 2;
        setPersonal({});
    }

    // Personal entries by number (1-22).
    void setPersonal(std::initializer_list<std::pair<int, std::string>> entries) {
        PersonalEntries& p = program->personal;
        p.personalWords.fill("");
        for (const auto& [n, text] : entries) personalEntry(p, n) = text;
        p.personalInitials = personalInitials(p);
    }

    HeadlessHost host;
    std::unique_ptr<Program> program;
};

}  // namespace tolimbo
