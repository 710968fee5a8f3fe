/*
 * Shows PCX images on the 320x200 four-colour screen through calls that return a status, taking
 * the image bytes either from a picture library read into a LibraryHandle or from a single file. A
 * display type must be selected first: display, displayFile and setPalette refuse until
 * selectDisplayType has stored it in displayType_. Every member call except findMember goes
 * through memberBytes, which finds the name and slices the member's bytes out of the library.
 * Those bytes then reach the same header, palette and display helpers that the file calls use.
 * Decoded images reach video memory through drawPcxImage, which clips them and reports the visible
 * area to the pacer.
 */
#include "media/pcx_kit.h"

#include <algorithm>

namespace tolimbo {

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) { return asBytes(text); }

// This is the most that openLibrary reads of a library file. A library whose directory reaches
// past these bytes fails to open, and a member whose data lies past them gives no data.
constexpr std::size_t kLargestLibraryBytes = 8 * 1024 * 1024;

// The display type a PCX header is made for: only the 320x200 four-colour screen.
int displayTypeOf(const PcxHeader& header) {
    // Example: 2 bits per pixel, 1 plane and a horizontal resolution of 320 give type 0. Any other
    // header gives kKitNoDisplay, which memberDisplayType passes on as a failure.
    if (header.bitsPerPixel == 2 && header.planes == 1 && header.horizontalResolution == 320) return kCgaDisplayType;
    return kKitNoDisplay;
}

}  // namespace

// A pixel is written only when its screen position lies inside kScreenWidth x kScreenHeight. An
// image placed partly off screen, or at a negative left or top, draws just its visible part.
void drawPcxImage(Screen& screen, const PcxImage& image, int left, int top) {
    VideoMemory& video = screen.video();
    for (int y = 0; y < image.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= kScreenHeight) continue;
        for (int x = 0; x < image.width; ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= kScreenWidth) continue;
            // The pixels are row-major: with width 40, pixel (3, 2) is at index 2 * 40 + 3 = 83.
            // The index is worked out in size_t.
            video.pixel(sx, sy) = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                               static_cast<std::size_t>(x)];
        }
    }
    // Put on the screen at once, like a block: the rows of its visible part.
    const int x0 = std::max(left, 0), x1 = std::min(left + image.width, kScreenWidth);
    // Example: left -10 with width 50 gives x0 0 and x1 40, a visible width of 40.
    const int y0 = std::max(top, 0), y1 = std::min(top + image.height, kScreenHeight);
    // Nothing is reported when the image lies wholly off screen, because then x1 <= x0 or y1 <=
    // y0.
    if (x1 > x0 && y1 > y0) screen.platform().pacer.copied(x0, x1 - x0, y1 - y0);
}

// A refused type leaves any earlier selection as it was.
int PcxKit::selectDisplayType(int type) {
    if (type != kCgaDisplayType) return kKitNoDisplay;
    displayType_ = type;
    return kKitOk;
}

int PcxKit::enterDisplayMode(int mode) {
    if (displayType_ < 0) return kKitNoDisplay;
    const ScreenKind wanted = mode == kGraphicsMode ? ScreenKind::graphics : ScreenKind::text;
    // Any mode other than kTextMode (0) or kGraphicsMode (1) is refused, even though wanted has
    // already been worked out.
    if (mode != kGraphicsMode && mode != kTextMode) return kKitRefused;
    if (screen_.video().kind != wanted) screen_.selectScreen(wanted);
    return kKitOk;
}

// The size is only stored and read back through workBufferBytes; nothing in this kit allocates it.
int PcxKit::setWorkBuffer(std::size_t bytes) {
    if (bytes == 0) {
        workBuffer_ = kKitOwnBufferBytes;
        return kKitOk;
    }
    if (bytes < kKitSmallestBufferBytes) return kKitRefused;
    workBuffer_ = bytes;
    return kKitOk;
}

int PcxKit::openLibrary(int kind, const std::string& fileName, LibraryHandle& handle, std::size_t directoryBytes) {
    // The handle is emptied first, so after any failure it holds no library and closeLibrary gives
    // kKitNotLibrary for it.
    handle = LibraryHandle{};
    // Libraries appended to a program file are not used here.
    if (kind != kStandAloneLibrary) return kKitRefused;
    // The caller's directory buffer is counted in whole 26-byte entries: 100 bytes hold 3 entries.
    // Fewer than 26 bytes give 0 and are refused.
    handle.blockEntries = directoryBytes / kDirectoryEntrySize;
    if (handle.blockEntries == 0) return kKitRefused;
    // Far more than the two hand libraries hold: a huge file is not read whole
    // at every letter (members beyond this are not found).
    auto data = files_.read(fileName, 0, kLargestLibraryBytes);
    if (!data) return kKitNoFile;
    handle.bytes = std::move(*data);
    // The library's span views handle.bytes, so the bytes must live as long as the library. On
    // failure the bytes are dropped together with the empty library.
    handle.library = openPictureLibrary(bytesOf(handle.bytes));
    if (!handle.library) {
        handle.bytes.clear();
        return kKitNotLibrary;
    }
    return kKitOk;
}

int PcxKit::findMember(const LibraryHandle& handle, std::string_view name, LibraryEntry& entry, int searchKind) {
    if (!handle.library) return kKitNotLibrary;
    // Only search kind 0 is accepted.
    if (searchKind != 0) return kKitRefused;
    auto found = findLibraryMember(*handle.library, name, handle.blockEntries);
    if (!found) return kKitNoMember;
    entry = *found;
    return kKitOk;
}

int PcxKit::memberBytes(const LibraryHandle& handle, std::string_view name, std::span<const std::uint8_t>& data) {
    LibraryEntry entry;
    if (int status = findMember(handle, name, entry); status != kKitOk) return status;
    // The data is a view into handle.bytes. It is empty when the entry's range passes the end of
    // the bytes read, and also when the member's length is 0; both count as a bad image.
    data = memberData(*handle.library, entry);
    return data.empty() ? kKitBadImage : kKitOk;
}

int PcxKit::headerOf(std::span<const std::uint8_t> data, PcxHeaderBytes& header) {
    if (!readPcxHeader(data)) return kKitBadImage;
    // The raw header bytes are copied only after readPcxHeader has accepted the data.
    std::copy_n(data.begin(), kPcxHeaderSize, header.begin());
    return kKitOk;
}

int PcxKit::paletteOf(int type, std::span<const std::uint8_t> data, KitPalette& palette) {
    if (type != kCgaDisplayType) return kKitNoDisplay;
    auto header = readPcxHeader(data);
    // Only version 5 headers carry a palette this kit reads.
    if (!header || header->version != 5) return kKitBadImage;
    palette.background = header->palette[0] >> 4;
    int bits = header->palette[3] >> 5;
    // Example: a palette[0] of 0x30 gives background 3. A palette[3] of 0xC0 gives bits 6, which
    // folds to 2 (palette 1); bits 0-3 are kept as they are.
    palette.paletteBits = bits >= 4 ? bits - 4 : bits;
    return kKitOk;
}

int PcxKit::display(std::span<const std::uint8_t> data, int x, int y, int page) {
    if (displayType_ < 0) return kKitNoDisplay;
    // Only page 0 is drawn.
    if (page != 0) return kKitRefused;
    auto image = decodePcx(data);
    if (!image) return kKitBadImage;
    drawPcxImage(screen_, *image, x, y);
    return kKitOk;
}

int PcxKit::memberDisplayType(const LibraryHandle& handle, std::string_view name) {
    std::span<const std::uint8_t> data;
    if (int status = memberBytes(handle, name, data); status != kKitOk) return status;
    auto header = readPcxHeader(data);
    return header ? displayTypeOf(*header) : kKitBadImage;
}

int PcxKit::memberHeader(const LibraryHandle& handle, std::string_view name, PcxHeaderBytes& header) {
    std::span<const std::uint8_t> data;
    if (int status = memberBytes(handle, name, data); status != kKitOk) return status;
    return headerOf(data, header);
}

int PcxKit::memberPalette(int type, const LibraryHandle& handle, std::string_view name, KitPalette& palette) {
    std::span<const std::uint8_t> data;
    if (int status = memberBytes(handle, name, data); status != kKitOk) return status;
    return paletteOf(type, data, palette);
}

int PcxKit::displayMember(const LibraryHandle& handle, std::string_view name, int x, int y, int page) {
    std::span<const std::uint8_t> data;
    if (int status = memberBytes(handle, name, data); status != kKitOk) return status;
    return display(data, x, y, page);
}

int PcxKit::closeLibrary(LibraryHandle& handle) {
    // An empty handle gives kKitNotLibrary. Resetting it drops the bytes and the library together.
    if (!handle.library) return kKitNotLibrary;
    handle = LibraryHandle{};
    return kKitOk;
}

// A single file's header and palette are its first 128 bytes; its image is read
// only as far as the header says it reaches.
int PcxKit::fileHeader(const std::string& fileName, PcxHeaderBytes& header) {
    // Only the header bytes are read, not the whole file.
    auto data = files_.read(fileName, 0, kPcxHeaderSize);
    if (!data) return kKitNoFile;
    return headerOf(bytesOf(*data), header);
}

int PcxKit::filePalette(int type, const std::string& fileName, KitPalette& palette) {
    auto data = files_.read(fileName, 0, kPcxHeaderSize);
    if (!data) return kKitNoFile;
    return paletteOf(type, bytesOf(*data), palette);
}

int PcxKit::setPalette(const KitPalette& palette) {
    if (displayType_ != kCgaDisplayType) return kKitNoDisplay;
    // The screen has the two plain palettes: a bright one shows as its plain one.
    screen_.setGraphicsColours(palette.background & 15, palette.paletteBits >= 2 ? 1 : 0);
    return kKitOk;
}

int PcxKit::displayFile(const std::string& fileName, int x, int y, int page) {
    if (displayType_ < 0) return kKitNoDisplay;
    if (page != 0) return kKitRefused;
    // The lookup comes first so that a missing file gives kKitNoFile rather than kKitBadImage.
    if (!files_.lookup(fileName)) return kKitNoFile;
    auto image = readPcxFile(files_, fileName);
    if (!image) return kKitBadImage;
    drawPcxImage(screen_, *image, x, y);
    return kKitOk;
}

}  // namespace tolimbo
