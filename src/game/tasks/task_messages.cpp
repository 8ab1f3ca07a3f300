/*
 * Turns message bytes into plain structs for the task screens, and the settings back into bytes.
 * The entries carry no length of their own, so the readers stay in step only by consuming exactly
 * the fields that an entry's flags and kind announce. Lists start with a count checked by countOf,
 * and nested reward lists go through the same check. A bad count throws MessageError before any
 * list is returned, so callers never receive half a list.
 */
#include "game/tasks/task_messages.h"

#include <algorithm>

#include "framework/net/command_config.h"
#include "platform/numbers.h"

namespace {

// A count read from the wire, bounded by the bytes left: every entry takes at least one byte.
int32_t countOf(GBytesArray& in) {
    const int32_t n = in.readInt();
    // The limit is what is left after the count itself was read: with 10 bytes remaining, 10
    // passes and 11 throws.
    if (n < 0 || static_cast<size_t>(n) > in.bytesAvailable()) throw MessageError("a count beyond the message");
    return n;
}

// Kind 2 with a judge other than 1 ends right after the judge, leaving value empty and imageId at
// -1. Reading further would eat the start of the next entry.
TaskAward readAward(GBytesArray& in) {
    TaskAward a;
    a.awardType = in.readInt();
    if (a.awardType == 1) {
        a.imageId = in.readShort();
        a.name = in.readUTF();
        a.quality = in.readByte();
        a.code = in.readInt();
        a.value = in.readInt();
    } else if (a.awardType == 2) {
        a.judge = in.readInt();
        if (a.judge == 1) {
            a.imageId = in.readShort();
            a.name = in.readUTF();
            a.quality = in.readByte();
            a.code = in.readInt();
            a.value = in.readInt();
        }
    } else {
        // Kinds other than 1 and 2 are a bare count, so an unfamiliar kind is still consumed in
        // step.
        a.value = in.readInt();
    }
    return a;
}

// The fields shared by achievements and seven-day tasks, from the image id on.
void readAchievementTail(GBytesArray& in, Achievement& a) {
    // An int here, whereas the image ids inside the rewards are shorts.
    a.imageId = in.readInt();
    a.name = in.readUTF();
    a.content = in.readUTF();
    a.achSkipTask = in.readInt();
    a.achSkipStage = in.readInt();
    const int32_t m = countOf(in);
    for (int32_t i = 0; i < m; ++i) a.Award.push_back(readAward(in));
}

DailyReward readDailyReward(GBytesArray& in) {
    DailyReward r;
    r.awardType = in.readInt();
    switch (r.awardType) {
        case 1:
            r.imageID = in.readShort();
            r.itemName = in.readUTF();
            r.itemQa = in.readByte();
            r.itemCode = in.readInt();
            r.itemNum = in.readInt();
            break;
        case 2:
            r.heroMark = in.readInt();
            // Leaves the switch with heroNum still 0, so count() gives 0 for such a reward.
            if (r.heroMark != 1) break;
            r.heroID = in.readShort();
            r.heroName = in.readUTF();
            r.heroQa = in.readByte();
            r.heroNum = in.readInt();
            break;
        case 3:
            r.gold = in.readInt();
            break;
        case 4:
            r.diamon = in.readInt();
            break;
        case 5:
            r.hp = in.readInt();
            break;
        case 6:
            r.exp = in.readInt();
            break;
        default:
            in.readInt();  // a kind the list never carries still comes with a count
            break;
    }
    return r;
}

}  // namespace

// Must mirror the switch in readDailyReward: it returns the field that the reader filled for the
// same kind.
int32_t DailyReward::count() const {
    switch (awardType) {
        case 1:
            return itemNum;
        case 2:
            return heroNum;
        case 3:
            return gold;
        case 4:
            return diamon;
        case 5:
            return hp;
        case 6:
            return exp;
        default:
            return 0;
    }
}

GameSettings readGameSettings(GBytesArray& in) {
    GameSettings s;
    s.music = in.readInt();
    s.effects = in.readInt();
    s.chat = in.readInt();
    return s;
}

// Writes the command as well as the values, so the caller passes an empty array and adds nothing
// in front.
void writeGameSettings(GBytesArray& out, const GameSettings& settings) {
    out.writeShort(CommandConfig::CMD_SET_GAMESET);
    out.writeInt(settings.music);
    out.writeInt(settings.effects);
    out.writeInt(settings.chat);
}

std::vector<Achievement> readPlayerAchieve(GBytesArray& in) {
    std::vector<Achievement> list;
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) {
        Achievement a;
        a.id = in.readInt();
        a.isFinish = in.readBoolean();
        // The progress text is on the wire only for an unfinished entry; reading it for a finished
        // one would swallow the image id.
        if (!a.isFinish) a.progress = in.readUTF();
        readAchievementTail(in, a);
        list.push_back(std::move(a));
    }
    // Stable, so wire order survives within both groups: 5 open, 3 finished, 8 open, 1 finished
    // becomes 3, 1, 5, 8.
    std::stable_partition(list.begin(), list.end(), [](const Achievement& a) { return a.isFinish; });
    return list;
}

std::vector<DailyTask> readEveryTask(GBytesArray& in) {
    std::vector<DailyTask> list;
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) {
        DailyTask t;
        t.ID = in.readInt();
        t.isFinish = in.readBoolean();
        // A finished task sends neither field, so its goToID stays at -1.
        if (!t.isFinish) {
            t.goToID = in.readInt();
            t.taskMark = in.readUTF();
        }
        t.name = in.readUTF();
        t.descrip = in.readUTF();
        t.taskImageID = in.readInt();
        t.type = in.readInt();
        const int32_t m = countOf(in);
        for (int32_t k = 0; k < m; ++k) t.reward.push_back(readDailyReward(in));
        list.push_back(std::move(t));
    }
    // Left in wire order; TaskTips::shownOrder does the grouping when the rows are drawn.
    return list;
}

SevenDayList readQuestWindow(GBytesArray& in) {
    SevenDayList list;
    // Both timers arrive as text and are parsed as 64-bit numbers before being narrowed to the
    // int32 fields.
    list.timer1 = toInt32(static_cast<double>(parseInt64(in.readUTF())));
    list.timer2 = toInt32(static_cast<double>(parseInt64(in.readUTF())));
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) {
        Achievement a;
        a.id = in.readInt();
        a.isFinish = in.readBoolean();
        // Exactly one of the two follows: the claimed flag of a finished task or the progress text
        // of an open one.
        if (a.isFinish)
            a.isGet = in.readBoolean();
        else
            a.progress = in.readUTF();
        readAchievementTail(in, a);
        // Comes after the reward list, which is why the shared tail reader cannot take it.
        a.type = in.readInt();
        list.tasks.push_back(std::move(a));
    }
    return list;
}

std::vector<int32_t> readQuestTip(GBytesArray& in) {
    std::vector<int32_t> days;
    const int32_t n = countOf(in);
    for (int32_t i = 0; i < n; ++i) days.push_back(in.readInt());
    return days;
}
