#include "game/fight/screen/pause_board.h"

#include <string>

#include "framework/resources/load_manager.h"

PauseBoard& PauseBoard::getInstance() {
    static Ref<PauseBoard> instance = makeRef<PauseBoard>();
    return *instance;
}

void PauseBoard::loadGet() {
    std::string text = LoadManager::getInstance().readText(SETTINGS_FILE);
    if (text.empty()) text = DEFAULT_FLAGS;
    if (setArr.size() < text.size()) setArr.resize(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) setArr[i] = text[i] == '1' ? 1 : 0;
}

int32_t PauseBoard::getSound(int index) {
    loadGet();
    if (index < 0 || static_cast<size_t>(index) >= setArr.size()) return 0;
    return setArr[static_cast<size_t>(index)];
}

void PauseBoard::setSound(int index, int32_t value) {
    loadGet();
    if (index < 0) return;
    if (static_cast<size_t>(index) >= setArr.size()) setArr.resize(static_cast<size_t>(index) + 1, 0);
    setArr[static_cast<size_t>(index)] = value != 0 ? 1 : 0;
    std::string text;
    for (int32_t flag : setArr) text += flag != 0 ? '1' : '0';
    LoadManager::getInstance().writeText(text, SETTINGS_FILE);
}

void PauseBoard::updateData() {
    setArr.clear();
}
