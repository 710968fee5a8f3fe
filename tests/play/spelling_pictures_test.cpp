// Pictures reached by typing a word at the spelling level.
#include <gtest/gtest.h>

#include <string>

#include "play/spelling_loop.h"
#include "state/graphics_screen.h"
#include "tests/support/play_fixture.h"
#include "tools/common/replay_script.h"

namespace tolimbo {
namespace {

// The zebra's tail ends in five short strokes with gaps between them; the long
// tail is solid there.
bool tufted(const VideoMemory& v) {
    return v.pixel(244, 94) != 0 && v.pixel(245, 94) == 0 && v.pixel(249, 94) == 0 && v.pixel(250, 94) != 0;
}

// The zebra shares the horse's outline; only the word "horse" itself gets the
// long flowing tail, the zebra a short one ending in a tuft.
TEST(SpellingPictureTest, TypedZebraHasTheTuftedTailTypedHorseTheLongOne) {
    const struct {
        const char* typed;
        bool longTail;
    } cases[] = {{"zebra", false}, {"Zebra", false}, {"horse", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayFixture f(6);
        enterGraphicsScreen(*f.program);
        ReplayScript script;
        std::string error;
        ASSERT_TRUE(parseReplayScript(std::string("type ") + c.typed + "\n", script, error)) << error;
        const ReplayResult r =
            runReplay(f.host, script, [&](Platform&) { spellingLoop(*f.program, SpellingEntry::start); });
        ASSERT_TRUE(r.waiting) << describeReplayResult(r);

        int longTail = 0;
        for (int y = 95; y <= 130; ++y)
            for (int x = 250; x <= 260; ++x) longTail += f.host.video.pixel(x, y) != 0;
        EXPECT_EQ(tufted(f.host.video), !c.longTail) << "the tuft";
        int body = 0;
        for (int y = 70; y <= 95; ++y)
            for (int x = 150; x <= 200; ++x) body += f.host.video.pixel(x, y) != 0;
        EXPECT_GT(body, 600) << "no horse drawn";
    }
}

}  // namespace
}  // namespace tolimbo
