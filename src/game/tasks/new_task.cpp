#include "game/tasks/new_task.h"

NewTask& NewTask::getInstance() {
    static NewTask instance;
    return instance;
}
