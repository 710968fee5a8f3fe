// tolimbo-hands SOURCE DIR [--sheet FILE.png]: renders the finger-spelling hands
// of SOURCE (the vector form of tools/common/hand_art.h) into DIR as A.PCC-Z.PCC
// (large) and A.PCS-Z.PCS (small), ready for tolimbo-library.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/common/hand_art.h"
#include "tools/common/hand_sheet.h"

// Accepts exactly SOURCE DIR, or SOURCE DIR --sheet FILE with the option only in third place.
int main(int argc, char** argv) {
    std::string sheet;
    if (argc == 5 && std::string(argv[3]) == "--sheet") {
        sheet = argv[4];
    } else if (argc != 3) {
        std::cerr << "usage: tolimbo-hands SOURCE DIR [--sheet FILE.png]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "tolimbo-hands: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto hands = tolimbo::parseHandArt(text, error);
    if (!hands) {
        std::cerr << "tolimbo-hands: " << argv[1] << ", " << error << "\n";
        return 1;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    // The error code is ignored; a directory that could not be made shows up as failed writes
    // below.
    std::filesystem::create_directories(dir, ec);
    // One slot per letter, indexed by letter minus 'A' (C goes to slot 2); letters with no hand
    // stay empty on the sheet.
    std::vector<std::optional<tolimbo::PcxImage>> large(26), small(26);
    int status = 0;
    for (const auto& hand : *hands) {
        const std::size_t at = static_cast<std::size_t>(hand.letter - 'A');
        for (auto [size, extension, images] : {std::tuple{&tolimbo::kLargeHand, ".PCC", &large},
                                                std::tuple{&tolimbo::kSmallHand, ".PCS", &small}}) {
            // Every hand is rendered and encoded at both sizes, giving two files per letter.
            const std::string bytes = tolimbo::encodePcx(tolimbo::renderHand(hand, *size));
            const auto path = dir / (std::string(1, hand.letter) + extension);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << bytes;
            if (!out) {
                std::cerr << "tolimbo-hands: cannot write " << path << "\n";
                status = 1;
            }
            (*images)[at] = tolimbo::decodePcx(tolimbo::asBytes(bytes));
        }
    }
    // A sheet failure sets the status but the letter files already written stay.
    if (!sheet.empty() && !tolimbo::writeHandSheet(sheet, large, small, 1)) {
        std::cerr << "tolimbo-hands: cannot write " << sheet << "\n";
        status = 1;
    }
    return status;
}
