#include "game/tutorial/guide.h"

#include "platform/log.h"

Guide& Guide::getInstance() {
    static Guide instance;
    return instance;
}

void Guide::start(int, int) {
    if (isGuding) return;
    notBuiltYet("tutorial");
}

void Guide::end() {
    isGuding = false;
    notBuiltYet("tutorial");
}

void Guide::dispose() {
    end();
}

void Guide::JiZaiHandler(const std::string& flags) {
    const std::string text = flags.empty() ? "10" : flags;
    hintFlags.clear();
    for (char c : text) hintFlags.push_back(c == '1');
}
