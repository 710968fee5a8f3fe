#pragma once
// What each option value means, in the words of the status screen and the help pages.
#include <string_view>

namespace tolimbo {

std::string_view levelText(int level);          // 1-6
std::string_view caseText(int caseMode);        // 0-2
std::string_view picturesText(int picturesOn);  // 0-1
std::string_view fingerSpellText(int fingerSpellOn);
std::string_view songsText(int songsOn);

}  // namespace tolimbo
