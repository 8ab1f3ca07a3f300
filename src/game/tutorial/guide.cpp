#include "game/tutorial/guide.h"

#include "platform/log.h"

Guide& Guide::getInstance() {
    static Guide instance;
    return instance;
}

void Guide::start(int, int) {
    if (isGuding) return;
    notBuiltYet("game/tutorial");
}

void Guide::startStep(int) {
    notBuiltYet("game/tutorial");
}

void Guide::end() {
    isGuding = false;
    notBuiltYet("game/tutorial");
}

void Guide::dispose() {
    end();
}

void Guide::retGuide() {
    notBuiltYet("game/tutorial");
}

void Guide::clearAll(bool) {
    notBuiltYet("game/tutorial");
}

void Guide::JiZaiHandler(const std::string& flags) {
    const std::string text = flags.empty() ? "10" : flags;
    JiZaiRuoYin.clear();
    for (char c : text) JiZaiRuoYin.push_back(c == '1');
}
