/*
 * Checks the time texts of Util, its clock readings and its two loading helpers. The clock test
 * freezes a process-wide clock and offset and must put both back. The loading tests run over the
 * loader fixture, where a first read is answered only once pump runs.
 */
#include <gtest/gtest.h>

#include "framework/widgets/util.h"
#include "platform/clock.h"
#include "resources/load_fixture.h"

namespace {

TEST(UtilFormat, TimeTexts) {
    // Hours are not wrapped into days: 25 * 3600 seconds read 25:00:00, and 100 hours take three
    // digits.
    const std::pair<int64_t, const char*> date[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {100 * 3600, "100:00:00"}, {25 * 3600, "25:00:00"}, {3725, "01:02:05"}};
    for (auto [s, text] : date) EXPECT_EQ(Util::formatDate(s), text) << s;
    // Only minutes and seconds are kept, so a full hour reads 00:00 and 3725 seconds read 02:05.
    const std::pair<int64_t, const char*> date3[] = {{3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}};
    for (auto [s, text] : date3) EXPECT_EQ(Util::formatDate3(s), text) << s;
    const std::pair<int64_t, const char*> date4[] = {
        {0, "0天00:00:00"}, {86399, "0天23:59:59"}, {86400 + 3661, "1天01:01:01"}, {12 * 86400, "12天00:00:00"}};
    for (auto [s, text] : date4) EXPECT_EQ(Util::formatDate4(s), text) << s;
}

TEST(UtilFormat, ClockTexts) {
    platform::setLocalOffsetSeconds(0);
    platform::clock::setManual(platform::wallMsOfLocal(2026, 3, 5, 7, 8, 9) + 250);
    // The parts are joined without padding or separators: 2026, 3, 5, 7, 8, 9.
    EXPECT_EQ(Util::getDate(), "202635789");
    EXPECT_EQ(Util::getDateByFormat(), "2026-03-05 07:08:09");
    EXPECT_EQ(Util::getDateByFormatScecond(), std::to_string(platform::clock::wallMs() / 1000));
    EXPECT_DOUBLE_EQ(Util::getMiliSeconde(), double(platform::clock::wallMs()));
    platform::clock::setManual(platform::wallMsOfLocal(2027, 1, 2, 23, 5, 9));
    EXPECT_EQ(Util::getDateByFormat(), "2027-01-02 23:05:09") << "hours count to twenty-four";
    // Without this and the offset reset, later tests in the same process would run on a frozen
    // clock.
    platform::clock::useSystem();
    platform::setLocalOffsetSeconds(std::nullopt);
}

using UtilLoading = loadtest::LoaderTest;

TEST_F(UtilLoading, ACachedFileAnswersBeforeTheCallReturns) {
    packageFile("txt/a.txt", "first");
    std::vector<std::string> answers;
    auto handler = [&answers](const Ref<LoadFile>& done) {
        answers.push_back(textOf(done->data.empty() ? LoadResult{} : done->data[0]) + "#" + std::to_string(done->id));
        done->dispose();
    };
    Util::loadOneResource("txt/a.txt", handler, 4);
    EXPECT_TRUE(answers.empty());  // the first read is asynchronous
    pump();
    ASSERT_EQ(answers, (std::vector<std::string>{"first#4"}));
    Util::loadOneResource("txt/a.txt", handler, 5);
    // No pump stands between the call and this check, so the answer must have come inside the
    // call.
    EXPECT_EQ(answers.back(), "first#5");
}

TEST_F(UtilLoading, AGroupAnswersOnceInRequestOrder) {
    packageFile("txt/a.txt", "A");
    packageFile("txt/b.txt", "B");
    std::vector<std::string> answers;
    Ref<LoadFilesGroup> group = Util::loadMoreResource(
        [&answers](const Ref<LoadFile>& done) {
            for (const LoadResult& r : done->data) answers.push_back(textOf(r));
            done->dispose();
        },
        {"txt/b.txt", "txt/a.txt"});
    pump();
    // Two entries in all also prove that the handler ran once, since a second run would append
    // more.
    EXPECT_EQ(answers, (std::vector<std::string>{"B", "A"}));
    group->dispose();
}

}  // namespace
