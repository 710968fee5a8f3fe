#pragma once
// The PCX kit: shows PCX images, from picture libraries or single files, on the
// 320x200 four-colour screen. Every operation returns a status: 0 done,
// negative on failure; callers only ask whether it is 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "media/pcx.h"
#include "media/picture_library.h"
#include "media/screen.h"
#include "platform/files.h"

namespace tolimbo {

enum KitStatus : int {
    kKitOk = 0,
    kKitRefused = -1,        // an argument the kit does not take
    kKitNoDisplay = -2,      // no display type selected, or one it does not know
    kKitNoFile = -3,         // the file is missing
    kKitNotLibrary = -4,     // not a library, or its directory lies outside the file
    kKitNoMember = -5,       // no member of that name
    kKitBadImage = -6,       // not a 2-bit one-plane version 5 image, or damaged
};

constexpr int kCgaDisplayType = 0;     // the 320x200 four-colour screen
constexpr int kStandAloneLibrary = 1;  // open kind: a library file of its own
constexpr int kGraphicsMode = 1;
constexpr int kTextMode = 0;
constexpr std::size_t kKitOwnBufferBytes = 4096;
constexpr std::size_t kKitSmallestBufferBytes = 2048;

// A palette as the display type reads it: for the 320x200 screen the background
// colour and the palette bits (0 palette 0, 1 palette 0 bright, 2 palette 1,
// 3 palette 1 bright).
struct KitPalette {
    int background = 0;
    int paletteBits = 2;
};

using PcxHeaderBytes = std::array<std::uint8_t, kPcxHeaderSize>;

struct LibraryHandle {
    std::string bytes;
    std::optional<PictureLibrary> library;
    std::size_t blockEntries = 0;  // directory entries the caller's buffer holds
};

class PcxKit {
public:
    PcxKit(Screen& screen, Files& files) : screen_(screen), files_(files) {}

    int selectDisplayType(int type);
    // Sets the selected type's video mode only when it is not the current one,
    // so the screen is kept.
    int enterDisplayMode(int mode);
    // 0 selects the kit's own buffer; smaller than 2048 bytes is refused.
    int setWorkBuffer(std::size_t bytes);
    std::size_t workBufferBytes() const { return workBuffer_; }

    int openLibrary(int kind, const std::string& fileName, LibraryHandle& handle, std::size_t directoryBytes);
    int findMember(const LibraryHandle& handle, std::string_view name, LibraryEntry& entry, int searchKind = 0);
    // The display type of the member's image (>= 0), or a failure.
    int memberDisplayType(const LibraryHandle& handle, std::string_view name);
    int memberHeader(const LibraryHandle& handle, std::string_view name, PcxHeaderBytes& header);
    int memberPalette(int type, const LibraryHandle& handle, std::string_view name, KitPalette& palette);
    int displayMember(const LibraryHandle& handle, std::string_view name, int x, int y, int page);
    int closeLibrary(LibraryHandle& handle);

    int fileHeader(const std::string& fileName, PcxHeaderBytes& header);
    int filePalette(int type, const std::string& fileName, KitPalette& palette);
    int setPalette(const KitPalette& palette);
    int displayFile(const std::string& fileName, int x, int y, int page);

private:
    int memberBytes(const LibraryHandle& handle, std::string_view name, std::span<const std::uint8_t>& data);
    int headerOf(std::span<const std::uint8_t> data, PcxHeaderBytes& header);
    int paletteOf(int type, std::span<const std::uint8_t> data, KitPalette& palette);
    int display(std::span<const std::uint8_t> data, int x, int y, int page);

    Screen& screen_;
    Files& files_;
    int displayType_ = -1;
    std::size_t workBuffer_ = kKitOwnBufferBytes;
};

// Draws a decoded image with its top-left pixel at (left, top), clipped to the
// screen, pixel values written as they are.
void drawPcxImage(Screen& screen, const PcxImage& image, int left, int top);

}  // namespace tolimbo
