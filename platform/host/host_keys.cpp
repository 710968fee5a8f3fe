#include "platform/host/host_keys.h"

namespace tolimbo {

namespace {

// PC scan codes of the letter keys, 'a' to 'z': what Alt with the letter reports.
constexpr std::uint8_t kLetterScanCodes[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a b c d e f g h i j k l m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n o p q r s t u v w x y z
};

// Alt with a punctuation key, as the enhanced keyboard reports it.
struct AltPunctuation {
    char character;
    std::uint8_t scanCode;
};
constexpr AltPunctuation kAltPunctuation[] = {
    {'-', 130}, {'=', 131}, {'[', 26}, {']', 27}, {';', 39}, {'\'', 40},
    {'`', 41},  {'\\', 43}, {',', 51}, {'.', 52}, {'/', 53},
};

// Function keys F1-F10 plain, with Shift, Ctrl and Alt; F11 and F12 after them.
constexpr std::uint8_t kFunctionBase[4] = {59, 84, 94, 104};
constexpr std::uint8_t kF11F12[4][2] = {{133, 134}, {135, 136}, {137, 138}, {139, 140}};

// Navigation keys: plain, with Ctrl, with Alt (0: not reported).
struct NavigationCodes {
    HostKey key;
    std::uint8_t plain, ctrl, alt;
};
constexpr NavigationCodes kNavigation[] = {
    {HostKey::home, 71, 119, 151},    {HostKey::up, 72, 141, 152},   {HostKey::pageUp, 73, 132, 153},
    {HostKey::left, 75, 115, 155},    {HostKey::right, 77, 116, 157}, {HostKey::end, 79, 117, 159},
    {HostKey::down, 80, 145, 160},    {HostKey::pageDown, 81, 118, 161}, {HostKey::insert, 82, 146, 162},
    {HostKey::del, 83, 147, 163},
};

KeyDownOutcome ordinary(std::uint8_t code) { return {true, {false, code}, true}; }
KeyDownOutcome extended(std::uint8_t code) { return {true, {true, code}, true}; }
KeyDownOutcome swallowed() { return {false, {}, true}; }

int modifierRow(const HostKeyPress& p) {
    if (p.alt) return 3;
    if (p.ctrl) return 2;
    if (p.shift) return 1;
    return 0;
}

KeyDownOutcome printableKey(const HostKeyPress& p) {
    char c = p.character;
    if (p.alt && p.ctrl) return swallowed();
    if (p.alt) {
        if (c >= 'a' && c <= 'z') return extended(kLetterScanCodes[c - 'a']);
        if (c >= '1' && c <= '9') return extended(static_cast<std::uint8_t>(120 + (c - '1')));
        if (c == '0') return extended(129);
        for (const AltPunctuation& a : kAltPunctuation) {
            if (a.character == c) return extended(a.scanCode);
        }
        return swallowed();
    }
    if (p.ctrl) {
        // Ctrl with a letter types the control character, as on the PC.
        if (c >= 'a' && c <= 'z') return ordinary(static_cast<std::uint8_t>(c - 'a' + 1));
        return swallowed();
    }
    return {};  // typed text brings the character
}

}  // namespace

KeyDownOutcome translateKeyDown(const HostKeyPress& p, bool repeatWanted) {
    if (p.repeat && !repeatWanted) return swallowed();
    const int row = modifierRow(p);
    switch (p.key) {
        case HostKey::other:
            return p.alt || p.ctrl ? swallowed() : KeyDownOutcome{};
        case HostKey::printable:
            return printableKey(p);
        case HostKey::enter:
            if (p.alt) return extended(28);
            return ordinary(p.ctrl ? 10 : 13);
        case HostKey::backspace:
            if (p.alt) return extended(14);
            return ordinary(p.ctrl ? 127 : 8);
        case HostKey::escape:
            if (p.alt) return extended(1);
            return ordinary(27);
        case HostKey::tab:
            if (p.alt) return extended(165);
            if (p.ctrl) return extended(148);
            if (p.shift) return extended(15);
            return ordinary(9);
        case HostKey::f11:
        case HostKey::f12:
            return extended(kF11F12[row][p.key == HostKey::f12 ? 1 : 0]);
        default:
            break;
    }
    if (p.key >= HostKey::f1 && p.key <= HostKey::f10) {
        int n = static_cast<int>(p.key) - static_cast<int>(HostKey::f1);
        return extended(static_cast<std::uint8_t>(kFunctionBase[row] + n));
    }
    for (const NavigationCodes& nav : kNavigation) {
        if (nav.key != p.key) continue;
        std::uint8_t code = p.alt ? nav.alt : p.ctrl ? nav.ctrl : nav.plain;
        return extended(code);
    }
    return {};
}

}  // namespace tolimbo
