#include <gtest/gtest.h>

#include <random>

#include "media/pcx_kit.h"
#include "media/sign_hands.h"
#include "platform/headless/headless_host.h"
#include "tests/support/library_fixture.h"
#include "tests/support/pixel_rows.h"

namespace tolimbo {
namespace {

using testing::handMembers;
using testing::makeLibrary;
using testing::Members;
using testing::TempDir;

// A graphics screen over a test directory that holds the libraries.
struct SignHandsTest : ::testing::Test {
    SignHandsTest() { screen.selectScreen(ScreenKind::graphics); }

    void show(int letter, int x, int y, int large) {
        showSignHand(screen, host.platform().files, broken, letter, x, y, large);
    }
    int inked() const {
        int n = 0;
        for (auto p : host.video.pixels) n += p != 0;
        return n;
    }

    TempDir dir;
    HeadlessHost host{dir.path().string()};
    Screen screen{host.platform()};
    int broken = 0;
};

TEST_F(SignHandsTest, LargeHandOfTheLowerCaseRequestStandsOnePixelInFromItsCorner) {
    makeLibrary(dir, "FSIGNLRG.GXL", handMembers("ABCDEFGHIJKLMNOPQRSTUVWXYZ", ".PCC", 5, 3));
    show(0, 110, 69, 1);  // "A.pcc" finds "A       .PCC"
    EXPECT_EQ(pixelRows(host.video, 110, 69, 7, 5), (Rows{
        "0000000",
        "0123120",
        "0312310",
        "0231230",
        "0000000",
    }));
    // Z is the 26th entry: the fifth block of six.
    show(25, 0, 0, 1);
    EXPECT_EQ(pixelRows(host.video, 1, 1, 5, 1), (Rows{"23123"}));
    EXPECT_EQ(broken, 0);
}

TEST_F(SignHandsTest, SmallHandsComeFromTheSmallLibrary) {
    makeLibrary(dir, "FSIGNLRG.GXL", handMembers("B", ".PCC", 2, 2));
    makeLibrary(dir, "FSIGNSML.GXL", handMembers("B", ".PCS", 3, 1));
    show(1, 63, 50, 0);
    EXPECT_EQ(pixelRows(host.video, 64, 51, 4, 2), (Rows{"2310", "0000"}));
    EXPECT_EQ(inked(), 3);
}

// A missing member, a member that is no version 5 image, or one whose data is
// damaged shows nothing for that letter; finger spelling stays on.
TEST_F(SignHandsTest, AMemberThatCannotBeShownLeavesFingerSpellingOn) {
    Members members = handMembers("AC", ".PCS", 4, 4);
    std::string version3 = members[1].second;
    version3[1] = 3;
    std::string cut = members[0].second.substr(0, kPcxHeaderSize + 1);
    std::string eightBit = members[0].second;
    eightBit[3] = 8;
    members.push_back({"D.PCS", version3});
    members.push_back({"E.PCS", cut});
    members.push_back({"F.PCS", eightBit});
    makeLibrary(dir, "FSIGNSML.GXL", members);
    for (int letter : {1, 3, 4, 5}) {  // B missing, D version 3, E cut short, F 8 bits
        show(letter, 0, 0, 0);
        EXPECT_EQ(inked(), 0) << "letter " << letter;
        EXPECT_EQ(broken, 0);
    }
    show(2, 0, 0, 0);
    EXPECT_EQ(inked(), 16) << "C is shown after them";
}

// A missing library or one with the wrong magic ends finger spelling for the
// run: the library is not even looked for again once it is there.
TEST_F(SignHandsTest, MissingOrForeignLibraryStopsHandsForTheRun) {
    for (bool foreign : {false, true}) {
        broken = 0;
        std::filesystem::remove(dir.path() / "FSIGNSML.GXL");
        if (foreign) {
            std::string bytes = makeLibrary(dir, "FSIGNSML.GXL", handMembers("A", ".PCS", 4, 4));
            bytes[0] = 0x02;
            dir.write("FSIGNSML.GXL", bytes);
        }
        show(0, 0, 0, 0);
        EXPECT_EQ(broken, kSignHandsBroken);
        makeLibrary(dir, "FSIGNSML.GXL", handMembers("A", ".PCS", 4, 4));
        show(0, 0, 0, 0);
        EXPECT_EQ(inked(), 0) << (foreign ? "foreign" : "missing");
    }
}

TEST_F(SignHandsTest, HandsAreClippedAtTheScreenEdge) {
    makeLibrary(dir, "FSIGNSML.GXL", handMembers("A", ".PCS", 62, 49));
    show(0, 300, 190, 0);
    EXPECT_EQ(inked(), 19 * 9);
}

// Random damage to a whole library of hands: never a crash, never a pixel
// outside the hand's own rectangle.
TEST_F(SignHandsTest, DamagedLibrariesDrawOnlyInsideTheHand) {
    const std::string good = makeLibrary(dir, "FSIGNLRG.GXL", handMembers("ABCDEFGHIJKLMNOPQRSTUVWXYZ", ".PCC", 9, 5));
    std::mt19937 random(6);
    for (int round = 0; round < 250; ++round) {
        std::string bytes = good;
        for (int i = 0, n = 1 + static_cast<int>(random() % 6); i < n; ++i)
            bytes[random() % (random() % 2 ? 900 : bytes.size())] = static_cast<char>(random());
        dir.write("FSIGNLRG.GXL", bytes);
        host.video.pixels.fill(0);
        broken = 0;
        show(static_cast<int>(random() % 26), 100, 100, 1);
        // A damaged header may ask for a larger image; it still starts at the corner.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                ASSERT_TRUE(host.video.pixel(x, y) == 0 || (x >= 101 && y >= 101)) << "round " << round;
    }
}

TEST_F(SignHandsTest, KitOperationsAnswerWithTheirStatuses) {
    makeLibrary(dir, "LIB.GXL", handMembers("A", ".PCC", 4, 2));
    PcxKit kit(screen, host.platform().files);
    LibraryHandle handle;
    EXPECT_LT(kit.enterDisplayMode(kGraphicsMode), 0) << "no display type selected yet";
    EXPECT_LT(kit.selectDisplayType(1), 0);
    EXPECT_EQ(kit.selectDisplayType(kCgaDisplayType), kKitOk);

    // Work buffers: 2048 bytes and more taken, 0 the kit's own, others refused.
    EXPECT_LT(kit.setWorkBuffer(2000), 0);
    EXPECT_EQ(kit.workBufferBytes(), kKitOwnBufferBytes);
    EXPECT_EQ(kit.setWorkBuffer(2048), kKitOk);
    EXPECT_EQ(kit.workBufferBytes(), 2048u);
    EXPECT_EQ(kit.setWorkBuffer(0), kKitOk);
    EXPECT_EQ(kit.workBufferBytes(), kKitOwnBufferBytes);

    EXPECT_LT(kit.openLibrary(2, "LIB.GXL", handle, 180), 0) << "libraries inside a program are not read";
    EXPECT_LT(kit.openLibrary(kStandAloneLibrary, "LIB.GXL", handle, 25), 0) << "no room for one entry";
    EXPECT_LT(kit.openLibrary(kStandAloneLibrary, "NONE.GXL", handle, 180), 0);
    ASSERT_EQ(kit.openLibrary(kStandAloneLibrary, "lib.gxl", handle, 180), kKitOk);
    LibraryEntry entry;
    EXPECT_EQ(kit.findMember(handle, "a.pcc", entry), kKitOk);
    EXPECT_EQ(entry.offset, kLibraryHeaderSize + kDirectoryEntrySize) << "offsets from the library's start";
    EXPECT_LT(kit.findMember(handle, "b.pcc", entry), 0);
    EXPECT_LT(kit.findMember(handle, "a.pcc", entry, 1), 0);
    EXPECT_EQ(kit.memberDisplayType(handle, "A.PCC"), kCgaDisplayType);
    PcxHeaderBytes header{};
    EXPECT_EQ(kit.memberHeader(handle, "A.PCC", header), kKitOk);
    EXPECT_EQ(header[0], 10);
    EXPECT_LT(kit.displayMember(handle, "A.PCC", 0, 0, 1), 0) << "page 0 only";

    // The graphics mode is entered only when it is not already the screen's.
    screen.setPixel(at(200, 100), 2);
    EXPECT_EQ(kit.enterDisplayMode(kGraphicsMode), kKitOk);
    EXPECT_EQ(host.video.pixel(200, 100), 2);
    EXPECT_EQ(kit.displayMember(handle, "A.PCC", 10, 20, 0), kKitOk);
    EXPECT_EQ(pixelRows(host.video, 10, 20, 4, 2), (Rows{"1231", "3123"}));
    EXPECT_EQ(kit.closeLibrary(handle), kKitOk);
    EXPECT_LT(kit.displayMember(handle, "A.PCC", 10, 20, 0), 0) << "closed";
    screen.selectScreen(ScreenKind::text);
    EXPECT_EQ(kit.enterDisplayMode(kGraphicsMode), kKitOk);
    EXPECT_EQ(host.video.kind, ScreenKind::graphics);
}

// The palette byte of a PCX file as the 320x200 screen reads it: background
// from the high nibble of byte 0, the palette from bits 5-7 of byte 3.
TEST_F(SignHandsTest, FilePaletteByteChoosesBackgroundAndPalette) {
    PcxKit kit(screen, host.platform().files);
    ASSERT_EQ(kit.selectDisplayType(kCgaDisplayType), kKitOk);
    std::string image = encodePcx(testing::patternPicture(4, 1));
    struct Case {
        int byte0, byte3, bits, palette;
    };
    const Case cases[] = {
        {0x00, 0x00, 0, 0}, {0x10, 0x20, 1, 0}, {0x90, 0x40, 2, 1}, {0xF0, 0x60, 3, 1},
        {0x30, 0x80, 0, 0}, {0x40, 0xA0, 1, 0}, {0x50, 0xC0, 2, 1}, {0x60, 0xFF, 3, 1},
    };
    for (const Case& c : cases) {
        image[16] = static_cast<char>(c.byte0);
        image[19] = static_cast<char>(c.byte3);
        dir.write("P.P11", image);
        KitPalette palette;
        ASSERT_EQ(kit.filePalette(kCgaDisplayType, "p.p11", palette), kKitOk);
        EXPECT_EQ(palette.background, c.byte0 >> 4);
        EXPECT_EQ(palette.paletteBits, c.bits) << "byte 3 " << c.byte3;
        EXPECT_EQ(kit.setPalette(palette), kKitOk);
        EXPECT_EQ(host.video.palette, c.palette);
        EXPECT_EQ(host.video.background, c.byte0 >> 4);
    }
    image[1] = 2;
    dir.write("P.P11", image);
    KitPalette palette;
    EXPECT_LT(kit.filePalette(kCgaDisplayType, "p.p11", palette), 0) << "version 5 only";
    PcxHeaderBytes header;
    EXPECT_EQ(kit.fileHeader("p.p11", header), kKitOk);
    EXPECT_LT(kit.fileHeader("none.p11", header), 0);
    EXPECT_EQ(kit.displayFile("p.p11", 0, 0, 0), kKitOk);
    EXPECT_EQ(pixelRows(host.video, 0, 0, 4, 1), (Rows{"1231"}));
}

}  // namespace
}  // namespace tolimbo
