// What each file kind becomes, how it is found in the cache and how it is released.
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_container.h"
#include "framework/resources/skeleton_extend_factory.h"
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
bool LoadManager::startSkeleton(const std::vector<uint8_t>& bytes) {
    std::optional<SkeletonFile> file = readSkeletonFile(bytes);
    if (!file) return false;
    factory->addAnimationConfig(getFileName(curUrl), file->config);
    const uint64_t serial = serial_;
    const std::string location = locationOf(curUrl);
    factory->decodeSkeletonData(file->skeletonData, [this, serial, location](bool decoded) {
        if (serial != serial_ || !target) return;
        if (decoded) {
            finish(Made{.cache = true, .value = factory, .result = factory});
        } else {
            fail(kIoErrorText + location);
        }
        loadNext();
    });
    return true;
}
bool LoadManager::isNeedRestore(const std::string&) const {
    return false;
}
void LoadManager::releaseValue(const std::string& url, const LoadResult& value) {
    const std::string kind = getFileType(url);
    if (kind == LoadFile::FILE_FCA) {
        GBonePartAtlasManager::getInstance().removeContentAndAtlasByName(getFileName(url));
    }
    // Texts hold nothing to free.
}
