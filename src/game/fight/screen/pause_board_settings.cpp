/*
 * Keeps the settings flags in one shared object and rereads their file before a flag is returned
 * or changed.
 */
#include "framework/resources/load_manager.h"
#include "game/fight/screen/pause_board.h"

PauseBoard& PauseBoard::getInstance() {
    static PauseBoard instance;
    return instance;
}

void PauseBoard::loadGet() {
    std::string text = LoadManager::getInstance().readText(SETTINGS_FILE);
    if (text.empty()) text = DEFAULT_FLAGS;
    if (setArr.size() < text.size()) setArr.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) setArr[i] = text[i] == '1' ? 1 : 0;
}

int32_t PauseBoard::getSound(size_t index) {
    loadGet();
    return index < setArr.size() ? setArr[index] : 0;
}

void PauseBoard::setSound(size_t index, int32_t value) {
    loadGet();
    if (setArr.size() <= index) setArr.resize(index + 1);
    // The array keeps the value as given, but the file holds only '0' or '1': a 5 is saved as '1'
    // and reads back as 1.
    setArr[index] = value;
    std::string text;
    for (int32_t flag : setArr) text += flag != 0 ? '1' : '0';
    LoadManager::getInstance().writeText(text, SETTINGS_FILE);
}
