// Module 8's layouts: what each list carries by state and kind, the order of the achievements, the seven-day lists.
#include <gtest/gtest.h>

#include "framework/net/g_bytes_array.h"
#include "game/tasks/new_task.h"
#include "game/tasks/task_messages.h"

namespace {

// A message body written field by field, read back from its start.
struct Wire {
    // Writing and reading share this one array and its position, so a body is written in full
    // before in() hands it to a reader. What bytesAvailable() gives afterwards is what the reader
    // left over.
    Ref<GBytesArray> bytes = makeRef<GBytesArray>();
    // The comma operator writes first and then returns the Wire, which lets a record be chained in
    // wire order.
    Wire& i(int32_t v) { return bytes->writeInt(v), *this; }
    Wire& s(int32_t v) { return bytes->writeShort(v), *this; }
    Wire& b(int32_t v) { return bytes->writeByte(v), *this; }
    Wire& yes(bool v) { return bytes->writeBoolean(v), *this; }
    Wire& t(const std::string& v) { return bytes->writeUTF(v), *this; }
    GBytesArray& in() {
        bytes->setPosition(0);
        return *bytes;
    }
};

// One achievement: finished ones carry no progress text; one award of kind 3.
void achievement(Wire& w, int32_t id, bool finished) {
    w.i(id).yes(finished);
    if (!finished) w.t("1/3");
    // After the two texts come the go-to that lands in achSkipTask, another int and the number of
    // awards, here one: kind 3 with the value 500.
    w.i(7).t("名" + std::to_string(id)).t("内容").i(-1).i(-1).i(1).i(3).i(500);
}

TEST(TaskMessages, AchievementsComeFinishedFirstEachGroupInWireOrder) {
    Wire w;
    w.i(4);
    achievement(w, 1, false);
    achievement(w, 2, true);
    achievement(w, 3, false);
    achievement(w, 4, true);
    std::vector<Achievement> list = readPlayerAchieve(w.in());
    std::vector<int32_t> ids;
    for (const Achievement& a : list) ids.push_back(a.id);
    // Ids 2 and 4 are finished and move ahead, while 1 and 3 keep their order behind them, so
    // list[2] is id 1 with its progress text.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 1, 3}));
    EXPECT_EQ(list[2].progress, "1/3");
    EXPECT_TRUE(list[0].progress.empty());
    // Nothing may be left over: a reader that skipped a field could still get the values above
    // right.
    EXPECT_EQ(w.bytes->bytesAvailable(), 0u);

    Wire none;
    none.i(0);
    EXPECT_TRUE(readPlayerAchieve(none.in()).empty());
}

TEST(TaskMessages, AwardsTakeTheFieldsOfTheirKind) {
    Wire w;
    w.i(1).i(9).yes(true).i(3).t("n").t("c").i(30).i(-1).i(4);
    w.i(1).s(201).t("药水").b(3).i(10010001).i(2);  // an item
    // The 0 is the mark, and the award ends there. A reader that went on to the hero's fields
    // would take the next award's kind for one of them.
    w.i(2).i(0);                                    // a hero award that names no hero: two ints
    w.i(2).i(1).s(101).t("骑士").b(4).i(1).i(1);    // a named hero: five fields after the mark
    w.i(4).i(20);                                   // diamonds
    std::vector<Achievement> list = readPlayerAchieve(w.in());
    ASSERT_EQ(list.size(), 1u);
    const std::vector<TaskAward>& a = list[0].Award;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].code, 10010001);
    EXPECT_EQ(a[0].value, 2);
    EXPECT_EQ(a[1].imageId, -1);
    // An empty value is kept apart from a count of 0.
    EXPECT_FALSE(a[1].value.has_value()) << "no count from anywhere";
    EXPECT_EQ(a[2].name, "骑士");
    EXPECT_EQ(a[2].quality, 4);
    EXPECT_EQ(a[3].imageId, -1);
    EXPECT_EQ(a[3].value, 20);
    EXPECT_EQ(list[0].achSkipTask, 30);
    EXPECT_EQ(w.bytes->bytesAvailable(), 0u);
}

TEST(TaskMessages, DailyTasksCarryTheirGoToOnlyWhileOpenAndHeroRewardsNoCode) {
    Wire w;
    w.i(2);
    // An open task has its go-to, 5, and its mark, "0/1", between the finished flag and the name.
    w.i(11).yes(false).i(5).t("0/1").t("挑战").t("打一关").i(301).i(1).i(2);
    w.i(3).i(100);                           // gold
    // This is one int shorter than a hero in an achievement. Reading a fifth field here would
    // swallow the next task's id, 12.
    w.i(2).i(1).s(101).t("骑士").b(4).i(1);  // a hero: four fields after the mark
    // A finished task goes straight from the flag to its name, so goToID stays at -1.
    w.i(12).yes(true).t("签到").t("每天").i(302).i(2).i(1);
    w.i(1).s(201).t("药水").b(3).i(10010001).i(5);
    std::vector<DailyTask> list = readEveryTask(w.in());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].goToID, 5);
    EXPECT_EQ(list[0].taskMark, "0/1");
    EXPECT_EQ(list[0].reward[0].gold, 100);
    const DailyReward& hero = list[0].reward[1];
    EXPECT_EQ(hero.heroID, 101);
    EXPECT_EQ(hero.heroName, "骑士");
    EXPECT_EQ(hero.heroQa, 4);
    EXPECT_EQ(hero.count(), 1);
    EXPECT_EQ(list[1].goToID, -1);
    EXPECT_EQ(list[1].reward[0].itemCode, 10010001);
    EXPECT_EQ(list[1].reward[0].count(), 5);
    EXPECT_EQ(w.bytes->bytesAvailable(), 0u);
}

TEST(TaskMessages, ASevenDayListSortsItsTasksByTypeAndDropsOthers) {
    Wire w;
    // Both timers travel as texts and come out as numbers; the task count follows.
    w.t("120").t("0").i(3);
    w.i(1).yes(false).t("0/5").i(7).t("a").t("b").i(-1).i(1001).i(0).i(1);
    // The second flag is there only for a finished task and says whether it was claimed; an open
    // one has its progress text in that place.
    w.i(2).yes(true).yes(true).i(7).t("a").t("b").i(-1).i(-1).i(0).i(3);
    // The last int is the type. Types 1 to 3 belong to typeArr0 to typeArr2, so 4 has no list, yet
    // its bytes must still be read.
    w.i(3).yes(true).yes(false).i(7).t("a").t("b").i(-1).i(-1).i(0).i(4);
    SevenDayList day = readQuestWindow(w.in());
    EXPECT_EQ(day.timer1, 120);
    EXPECT_EQ(day.timer2, 0);
    EXPECT_EQ(w.bytes->bytesAvailable(), 0u);
    NewTask& board = NewTask::getInstance();
    board.setDay(day);
    ASSERT_EQ(board.typeArr0.size(), 1u);
    EXPECT_EQ(board.typeArr0[0].progress, "0/5");
    EXPECT_TRUE(board.typeArr1.empty());
    ASSERT_EQ(board.typeArr2.size(), 1u);
    EXPECT_TRUE(board.typeArr2[0].isGet);
    // Claiming goes by task id and sets both flags, even though task 1 came in unfinished.
    board.markClaimed(1);
    EXPECT_TRUE(board.typeArr0[0].isFinish && board.typeArr0[0].isGet);

    Wire tip;
    tip.i(0);
    // Days are put in beforehand so that the empty tip is seen to replace them.
    board.redArr = {2, 3};
    board.setRedDays(readQuestTip(tip.in()));
    EXPECT_TRUE(board.redArr.empty());
}

TEST(TaskMessages, AShortOrOverlongListIsRefusedWhole) {
    Wire cut;
    // The body stops where the progress text of an unfinished task should begin.
    cut.i(1).i(9).yes(false);
    EXPECT_THROW(readPlayerAchieve(cut.in()), MessageError);
    Wire huge;
    // A count of a million with no records behind it must end in the same error, not in a partly
    // filled list.
    huge.i(1000000);
    EXPECT_THROW(readEveryTask(huge.in()), MessageError);
}

}  // namespace
