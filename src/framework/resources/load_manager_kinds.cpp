// What each file kind becomes, how it is found in the cache and how it is released.
#include "framework/resources/load_manager.h"
#include "platform/log.h"

bool LoadManager::checkContext() const {
    return !slots.contextAvailable || slots.contextAvailable();
}

bool LoadManager::findAlreadyLoad(LoadFile& request) {
    request.data.clear();
    if (!request.parentUrl.empty()) return false;
    auto it = loadFileInfo.find(request.url);
    if (it == loadFileInfo.end()) return false;
    request.data.push_back(it->second);
    return true;
}

std::optional<LoadManager::Made> LoadManager::makePicture(const LoadFile&, const std::vector<uint8_t>&) {
    notBuiltYet("framework/widgets");
    return std::nullopt;
}
std::optional<LoadManager::Made> LoadManager::makeAtlas(const LoadFile&, const std::vector<uint8_t>&, bool) {
    notBuiltYet("framework/widgets");
    return std::nullopt;
}
std::optional<LoadManager::Made> LoadManager::makeSheet(const std::vector<uint8_t>&) {
    notBuiltYet("framework/widgets");
    return std::nullopt;
}
std::optional<LoadManager::Made> LoadManager::makeGlyphTable(const std::vector<uint8_t>&) {
    notBuiltYet("framework/widgets");
    return std::nullopt;
}
bool LoadManager::startSkeleton(const std::vector<uint8_t>&) {
    notBuiltYet("framework/resources");
    return false;
}
void LoadManager::skeletonDone(uint64_t) {}
bool LoadManager::isNeedRestore(const std::string&) const {
    return false;
}
void LoadManager::releaseValue(const std::string&, const LoadResult&) {}
