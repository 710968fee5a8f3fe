// The songs and numbers as the child reaches them: F8, F9, F10, the digit keys,
// the right-button panel and the word pictures alphabet, fireworks and the numbers.
#include <gtest/gtest.h>

#include "state/click_zones.h"
#include "pictures/picture_dispatch.h"
#include "state/graphics_screen.h"
#include "state/input_event.h"
#include "play/key_dispatch.h"
#include "tests/support/play_fixture.h"

namespace tolimbo {
namespace {

// With a mouse, so that what is drawn registers its click zones.
struct SongKeys : PlayFixture {
    explicit SongKeys(int level = 2, int songsOn = 1) : PlayFixture(level) {
        program->options.mouseFlag = 1;
        program->options.songsOn = songsOn;
        enterGraphicsScreen(*program);
    }
    std::vector<int> zoneCodes() const {
        std::vector<int> codes;
        for (int i = 0; i < program->zones.count; ++i) codes.push_back(program->zones.zones[static_cast<std::size_t>(i)].code);
        return codes;
    }
};

TEST(SongKeys, FunctionKeysSingTheirSongsAndReturnToPlay) {
    struct Case {
        int scanCode;
        std::size_t tones;
        int zones;
        int lZoneX1;  // F8 upper-case L at 185, F9 lower-case at 195
    };
    const Case cases[] = {{scan::f8, 42, 26, 181}, {scan::f9, 42, 26, 191}, {scan::f10, 10, 12, -1}};
    for (const Case& c : cases) {
        SongKeys f;
        f.host.pushChar('a');  // typed while the song plays
        EXPECT_EQ(handleFunctionKeys(*f.program, c.scanCode), LoopStep::nextCycle) << c.scanCode;
        EXPECT_EQ(f.program->play.request, 0);
        EXPECT_EQ(f.host.pendingKeys(), 0u);
        EXPECT_EQ(f.host.tones().size(), c.tones) << c.scanCode;
        EXPECT_EQ(f.host.video.palette, 0);
        ASSERT_EQ(f.program->zones.count, c.zones) << c.scanCode;
        if (c.lZoneX1 >= 0) {
            EXPECT_EQ(f.program->zones.zones[11].code, 'L');
            EXPECT_EQ(f.program->zones.zones[11].x1, c.lZoneX1);
        }
    }
}

TEST(SongKeys, DigitShowsItsNumberWordAtLevels4And5Only) {
    for (int level : {3, 4}) {
        SongKeys f(level);
        handleOrdinaryKey(*f.program, '3');
        std::vector<int> want = {'1', '2', '3', '3'};  // three balls and the big 3
        if (level == 4) want.insert(want.begin(), {'T', 'H', 'R', 'E', 'E'});
        EXPECT_EQ(f.zoneCodes(), want) << "level " << level;
        ASSERT_EQ(f.host.tones().size(), 3u);
        EXPECT_EQ(f.host.tones()[0].frequency, 523);
        EXPECT_EQ(f.host.tones()[1].frequency, 466);
        EXPECT_EQ(f.host.tones()[2].frequency, 440);
    }
}

TEST(SongKeys, RightButtonPanelFillsAllFortyZonesSilently) {
    SongKeys f(2, 1);
    InputEvent right;
    right.kind = kRightButton;
    dispatchEvent(*f.program, right);
    EXPECT_TRUE(f.host.tones().empty());
    EXPECT_EQ(f.host.elapsedMs(), 0);
    ASSERT_EQ(f.program->zones.count, ClickZoneTable::kCapacity);
    // caseMode 1: the grid in lower case, its letters still answering as letters.
    EXPECT_EQ(f.program->zones.zones[11].x1, 191);
    EXPECT_EQ(hitTest(f.program->zones, 20, 15), 'A');
    EXPECT_EQ(hitTest(f.program->zones, 10, 172), '0');
    EXPECT_EQ(hitTest(f.program->zones, 225, 172), '9');  // the last zone added
}

TEST(SongKeys, WordPicturesOfAlphabetFireworksAndNumbers) {
    {
        SongKeys f(2, 0);
        showWordPicture(*f.program, 0, 5);  // alphabet: caseMode 1, lower case
        EXPECT_EQ(f.program->zones.count, 26);
        EXPECT_EQ(f.program->zones.zones[11].x1, 191);
    }
    {
        SongKeys f(2, 1);
        showWordPicture(*f.program, 5, 6);  // fireworks
        EXPECT_EQ(f.host.tones().size(), 15u);
        for (std::uint8_t p : f.host.video.pixels) ASSERT_EQ(p, 0);
    }
    {
        SongKeys f(2, 1);
        showWordPicture(*f.program, 19, 9);  // ten: counting to ten, with its song
        EXPECT_EQ(f.program->zones.count, 12);
        EXPECT_EQ(f.host.tones().size(), 10u);
    }
    {
        SongKeys f(2, 1);
        showWordPicture(*f.program, 25, 3);  // zero: the big 0 only
        EXPECT_EQ(f.zoneCodes(), std::vector<int>{'0'});
        EXPECT_TRUE(f.host.tones().empty());
    }
}

}  // namespace
}  // namespace tolimbo
