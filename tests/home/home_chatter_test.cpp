// The heroes' chatter: which ticks speak, and how a line is looked up.
#include <gtest/gtest.h>

#include "game/home/home_view.h"

namespace {

TEST(HomeChatter, EvenTicksSayTheFirstLineOtherThirdsTheSecond) {
    // 0 is a silent tick. Even ticks give 1, odd multiples of 3 give 2: tick 6 is both even and a
    // multiple of 3 and gives 1, tick 9 gives 2, tick 7 nothing.
    const int expected[] = {0, 1, 2, 1, 0, 1, 0, 1, 2, 1};  // ticks 1 to 10
    for (int tick = 1; tick <= 10; ++tick) EXPECT_EQ(HomeView::lineOfTick(tick), expected[tick - 1]) << tick;
    EXPECT_EQ(HomeView::lineOfTick(179), 0);
    EXPECT_EQ(HomeView::lineOfTick(0), 1) << "179 is followed by 0";
    int ones = 0, twos = 0;
    for (int tick = 0; tick < HomeView::TALK_CYCLE; ++tick) {
        ones += HomeView::lineOfTick(tick) == 1;
        twos += HomeView::lineOfTick(tick) == 2;
    }
    // Of 180 ticks, 90 are even; of the 60 multiples of 3, the 30 odd ones are left for the second
    // line.
    EXPECT_EQ(ones, 90);
    EXPECT_EQ(twos, 30);
}

TEST(HomeChatter, TheLastMatchingRowWinsAndAMissRepeatsTheLastLine) {
    HomeView& home = HomeView::getInstance();
    HomeView::ROLE_IMG_CONFIG = {{{"id", "3"}, {"hero_talk1", "first"}, {"hero_talk2", "second"}},
                                 {{"id", "03"}, {"hero_talk1", "later"}, {"hero_talk3", "third"}},
                                 {{"id", "4"}, {"hero_talk1", "other"}}};
    // The remembered line is static and outlives a test; left filled, it would answer the first
    // miss below.
    HomeView::roleTalk.clear();
    EXPECT_EQ(home.getOffsetByTalk(99, 1), "") << "no lookup has matched yet";
    EXPECT_EQ(home.getOffsetByTalk(3, 1), "later") << "ids compare as numbers; the last row wins";
    EXPECT_EQ(home.getOffsetByTalk(3, 5), "third") << "lines above 3 read line 3";
    EXPECT_EQ(home.getOffsetByTalk(99, 1), "third");
    // Unlike a miss, a matched row does not fall back to the remembered "third".
    EXPECT_EQ(home.getOffsetByTalk(4, 2), "") << "a matching row without the column";
}

}  // namespace
