// The picture library reader: the directory, a member found by name (the first
// byte of the input picks a letter and the set), and the member's image drawn
// through the kit as the finger-spelling hands are.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "media/pcx_kit.h"
#include "media/picture_library.h"
#include "platform/headless/headless_host.h"
#include "tests/support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    // An empty input has no pick byte, so there is nothing to test.
    if (size < 1) return 0;
    const std::uint8_t pick = data[0];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const auto library = openPictureLibrary(bytes);
    if (library) {
        for (const LibraryEntry& entry : libraryDirectory(*library)) {
            const auto member = memberData(*library, entry);
            // A member's bytes must lie inside the input; a view reaching outside it is a finding.
            if (!member.empty() && (member.data() < bytes.data() || member.data() + member.size() > bytes.data() + bytes.size()))
                __builtin_trap();
            decodePcx(member);
        }
    }
    // The letter is pick % 26 and the high bit picks the set: pick 129 gives 'A' + 25 and the bit
    // is set, so "Z.pcc".
    const std::string member = std::string(1, static_cast<char>('A' + pick % 26)) + (pick & 0x80 ? ".pcc" : ".PCS");
    testing::MemoryFiles files;
    // The library opened by name below is the same input, held in memory.
    files.files["FSIGN.GXL"] = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    static HeadlessHost host;
    Screen screen(host.platform());
    screen.selectScreen(ScreenKind::graphics);
    PcxKit kit(screen, files);
    LibraryHandle handle;
    // Selecting the CGA display type must succeed.
    if (kit.selectDisplayType(kCgaDisplayType) != kKitOk) __builtin_trap();
    if (kit.openLibrary(kStandAloneLibrary, "FSIGN.GXL", handle, 1 + pick % 200) == kKitOk) {
        KitPalette palette;
        PcxHeaderBytes header;
        kit.memberPalette(kCgaDisplayType, handle, member, palette);
        kit.memberHeader(handle, member, header);
        // x runs from -20 to 280 and y from -10 to 170, so pick 0 starts the image at (-20, -10),
        // off the top left.
        kit.displayMember(handle, member, pick % 7 * 50 - 20, pick % 5 * 45 - 10, 0);
        kit.closeLibrary(handle);
    }
    // Whatever was drawn, every pixel must still be one of the four colours 0-3.
    for (std::uint8_t p : host.video.pixels)
        if (p > 3) __builtin_trap();
    return 0;
}
