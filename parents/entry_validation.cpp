#include "parents/entry_validation.h"

#include <cctype>

namespace tolimbo {

double numericValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    return sign * value;
}

EntryCheck validateEntry(int n, std::string_view text, const std::array<int, 30>& upperWidths,
                         const std::array<int, 30>& lowerWidths) {
    EntryCheck check;
    check.text = std::string(text);
    if (text.empty()) return check;  // an empty answer clears the entry

    if (n == 12 || n == 19 || n == 25) {
        // A date typed with slashes passes: it starts with a number.
        if (numericValue(text) == 0) check.error = 5;
        return check;
    }
    if (n == 11 || n == 14) {
        for (char& c : check.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (check.text.size() == 1) {
        check.error = 4;  // the scan below may still replace it
    }

    // The width the word takes in big letters; punctuation takes the case of the letter before it.
    int width = 0;
    const std::array<int, 30>* widths = &upperWidths;
    for (std::size_t i = 0; i < check.text.size(); ++i) {
        char c = check.text[i];
        if (c >= 'A' && c <= 'Z') {
            widths = &upperWidths;
            width += upperWidths[static_cast<std::size_t>(c - 'A')];
        } else if (c >= 'a' && c <= 'z') {
            widths = &lowerWidths;
            width += lowerWidths[static_cast<std::size_t>(c - 'a')];
        } else if (i == 0) {
            check.error = 1;
            break;
        } else if (c == ' ' || c == '-' || c == '\'' || c == '.') {
            static constexpr std::string_view kMarks = " -'.";
            width += (*widths)[26 + kMarks.find(c)];
        } else {
            check.error = 2;
            check.offending = c;
            break;
        }
    }
    // Centred on x 159 the word must not start left of the screen.
    if (159 - width / 2 < 0) check.error = 3;
    return check;
}

std::string entryErrorMessage(const EntryCheck& check) {
    switch (check.error) {
        case 1: return "ERROR: FIRST LETTER MUST BE A CHARACTER!!!";
        case 2: return std::string("ERROR: ILLEGAL CHARACTER ") + check.offending + " USED!!!";
        case 3: return "ERROR: WORD IS TOO LONG!!!! ";
        case 4: return "ERROR: ONE LETTER WORDS NOT ALLOWED!!!";
        case 5: return "ERROR: ENTER NUMBERS ONLY!!!";
        default: return {};
    }
}

}  // namespace tolimbo
