#include "game/tasks/new_task.h"

#include "platform/log.h"

NewTask& NewTask::getInstance() {
    static NewTask instance;
    return instance;
}

void NewTask::setDay(const SevenDayList& day) {
    typeArr0.clear();
    typeArr1.clear();
    typeArr2.clear();
    timer1 = day.timer1;
    timer2 = day.timer2;
    for (const Achievement& task : day.tasks) {
        if (task.type == 1) typeArr0.push_back(task);
        if (task.type == 2) typeArr1.push_back(task);
        if (task.type == 3) typeArr2.push_back(task);
    }
    if (initLoadFinished) {
        setRight();
        setRedBit();
    } else {
        init();
    }
}

void NewTask::markClaimed(int32_t id) {
    for (std::vector<Achievement>* list : {&typeArr0, &typeArr1, &typeArr2})
        for (Achievement& task : *list)
            if (task.id == id) task.isFinish = task.isGet = true;
    setRight();
    setRedBit();
}

void NewTask::setRedDays(std::vector<int32_t> days) {
    redArr = std::move(days);
    selRed();
}

void NewTask::init() {
    notBuiltYet("game/tasks/seven-day board");
}
void NewTask::setRight() {
    if (initLoadFinished) notBuiltYet("game/tasks/seven-day board");
}
void NewTask::setRedBit() {
    if (initLoadFinished) notBuiltYet("game/tasks/seven-day board");
}
void NewTask::selRed() {
    notBuiltYet("game/tasks/seven-day board");
}
