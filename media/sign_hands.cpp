#include "media/sign_hands.h"

#include <string>

#include "media/pcx_kit.h"

namespace tolimbo {

namespace {

constexpr std::size_t kDirectoryBufferBytes = 180;  // six entries at a time

}  // namespace

void showSignHand(Screen& screen, Files& files, int& signHandsBroken, int letter, int x, int y, int large) {
    if (signHandsBroken == kSignHandsBroken) return;
    if (letter < 0 || letter > 25) return;
    PcxKit kit(screen, files);
    if (kit.selectDisplayType(kCgaDisplayType) != kKitOk) {
        signHandsBroken = kSignHandsBroken;
        return;
    }
    const char initial = static_cast<char>('A' + letter);
    const std::string library = large == 1 ? "FSIGNLRG.GXL" : "FSIGNSML.GXL";
    const std::string member = std::string(1, initial) + (large == 1 ? ".pcc" : ".PCS");

    LibraryHandle handle;
    if (kit.openLibrary(kStandAloneLibrary, library, handle, kDirectoryBufferBytes) != kKitOk) {
        signHandsBroken = kSignHandsBroken;
        return;
    }
    // The first step that fails ends this hand; finger spelling stays on. The
    // palette is read but not set: the hand takes the screen's own colours.
    LibraryEntry entry;
    KitPalette palette;
    PcxHeaderBytes header;
    int type = -1;
    if (kit.findMember(handle, member, entry) == kKitOk && (type = kit.memberDisplayType(handle, member)) >= 0 &&
        kit.selectDisplayType(type) == kKitOk && kit.enterDisplayMode(kGraphicsMode) == kKitOk &&
        kit.memberPalette(type, handle, member, palette) == kKitOk &&
        kit.memberHeader(handle, member, header) == kKitOk) {
        kit.displayMember(handle, member, x + 1, y + 1, 0);
    }
    kit.closeLibrary(handle);
}

}  // namespace tolimbo
