/*
 * Serves load requests one at a time and keeps what it makes in a cache by url. addLoadFile
 * answers a cached url on the spot and queues the rest; loadNext posts a read of the queue's head,
 * readCurrent picks a maker by file kind, and finish caches the product and answers the request.
 * isloading, target, curUrl and curfileType describe the one load under way: finish and fail clear
 * them only after the handler has run, and loadNext must run again after that or the queue stands
 * still.
 */
#include "framework/resources/load_manager.h"

#include <algorithm>

#include "framework/resources/load_files_group.h"
#include "framework/resources/resource_container.h"
#include "framework/resources/skeleton_extend_factory.h"
#include "framework/widgets/g_texture.h"
#include "platform/completions.h"
#include "platform/error.h"

namespace {

const std::string STORAGE_FOLDER = "res/";

bool isPicture(const std::string& kind) {
    return kind == LoadFile::FILE_JPG || kind == LoadFile::FILE_PNG;
}

// The match is exact, so ".PNG" is unknown. A new kind needs an entry here and a branch in
// readCurrent; without the branch nothing is made and the request fails.
bool isKnownKind(const std::string& kind) {
    for (const std::string* known : {&LoadFile::FILE_JPG, &LoadFile::FILE_PNG, &LoadFile::FILE_ATLAS_PNG_JPG,
                                     &LoadFile::FILE_ATLAS_PNG_JPG_UBYTES, &LoadFile::FILE_TXT, &LoadFile::FILE_TXB,
                                     &LoadFile::FILE_FCA, &LoadFile::FILE_CCONFIG, &LoadFile::FILE_TBM}) {
        if (kind == *known) return true;
    }
    return false;
}

}  // namespace

LoadManager& LoadManager::getInstance() {
    static LoadManager instance;
    return instance;
}

LoadManager::LoadManager() : factory(makeRef<SkeletonExtendFactory>()) {}
LoadManager::~LoadManager() = default;

void LoadManager::setFiles(std::unique_ptr<ResourceFiles> files) {
    files_ = std::move(files);
}

ResourceFiles& LoadManager::files() {
    if (!files_) files_ = makeDefaultResourceFiles();
    return *files_;
}

std::string LoadManager::getFileType(const std::string& url) {
    // The last dot of the whole url counts, folders included: "pic/hero.png" gives ".png", but
    // "a.b/hero" gives ".b/hero", which is no known kind.
    size_t dot = url.rfind('.');
    return dot == std::string::npos ? std::string() : url.substr(dot);
}

std::string LoadManager::getFileName(const std::string& url) {
    size_t slash = url.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = url.rfind('.');
    if (dot == std::string::npos || dot < start) dot = url.size();
    return url.substr(start, dot - start);
}

bool LoadManager::getStoreFileExist(const std::string& path) {
    return files().storageExists(STORAGE_FOLDER + path);
}

std::string LoadManager::getApplicationStoreageDir() {
    return files().storageLocation() + STORAGE_FOLDER;
}

std::string LoadManager::locationOf(const std::string& file) {
    // A copy in storage wins over the packaged file. Its location carries a prefix and so always
    // differs from the url, which is how readCurrent tells the two apart.
    return getStoreFileExist(file) ? getApplicationStoreageDir() + file : file;
}

LoadResult LoadManager::getObjectByUrl(const std::string& url) const {
    auto it = loadFileInfo.find(url);
    return it == loadFileInfo.end() ? LoadResult{} : it->second;
}

void LoadManager::addLoadFile(const Ref<LoadFile>& request) {
    request->fileType = getFileType(request->url);
    request->name = getFileName(request->url);
    request->failed = false;
    if (findAlreadyLoad(*request)) {
        answer(request);
    } else {
        loadQueue.push_back(request);
    }
    loadNext();
}

void LoadManager::answer(const Ref<LoadFile>& request) {
    // Copied first: the handler usually disposes the request, which clears loadCompHandler.
    LoadHandler handler = request->loadCompHandler;
    if (handler) {
        handler(request);
    } else {
        request->dispose();  // a cancelled request is nobody's: it goes back to the pool
    }
}

void LoadManager::loadNext() {
    while (!isloading && !loadQueue.empty()) {
        Ref<LoadFile> head = loadQueue.front();
        // An earlier request for the same url may have filled the cache while this one waited, so
        // it is looked up again before reading.
        if (findAlreadyLoad(*head)) {
            loadQueue.pop_front();
            answer(head);
            continue;
        }
        isloading = true;
        target = head;
        // A file inside an atlas is loaded by loading the atlas: the parent's url decides what is
        // read, its kind and the key it is cached under.
        curUrl = head->parentUrl.empty() ? head->url : head->parentUrl;
        curfileType = getFileType(curUrl);
        if (head->url.empty()) {
            fail("empty url");
            continue;
        }
        if (!isKnownKind(curfileType)) {
            fail("unknown file kind: " + curUrl);
            continue;
        }
        // The number ties the posted read to this load; readCurrent drops a read whose number is
        // no longer the latest. isloading stays set until finish or fail.
        uint64_t serial = ++serial_;
        postCompletion([this, serial] { readCurrent(serial); });
        return;
    }
}

void LoadManager::fail(const std::string& message) {
    reportError(message);
    Ref<LoadFile> request = target;
    if (!loadQueue.empty() && loadQueue.front() == request) loadQueue.pop_front();
    request->data.clear();
    request->failed = true;
    // Still busy while it is answered, like any other answer.
    answer(request);
    target = nullptr;
    curUrl.clear();
    curfileType.clear();
    isloading = false;
}

void LoadManager::readCurrent(uint64_t serial) {
    if (serial != serial_ || !target) return;
    const std::string location = locationOf(curUrl);
    const bool fromStorage = location != curUrl;
    // readStorage gets the path below the storage location, not the full one. A storage copy that
    // can't be read fails the request; the packaged file is not tried.
    std::optional<std::vector<uint8_t>> bytes =
        fromStorage ? files().readStorage(STORAGE_FOLDER + curUrl) : files().readPackage(curUrl);
    if (!bytes) {
        fail(IO_ERROR_TEXT + location);
        loadNext();
        return;
    }
    const LoadFile& request = *target;
    std::optional<Made> made;
    if (isPicture(curfileType)) {
        made = makePicture(request, *bytes);
    } else if (curfileType == LoadFile::FILE_ATLAS_PNG_JPG || curfileType == LoadFile::FILE_ATLAS_PNG_JPG_UBYTES) {
        made = makeAtlas(request, *bytes, curfileType == LoadFile::FILE_ATLAS_PNG_JPG_UBYTES);
    } else if (curfileType == LoadFile::FILE_CCONFIG) {
        made = makeSheet(*bytes);
    } else if (curfileType == LoadFile::FILE_TBM) {
        made = makeGlyphTable(*bytes);
    } else if (curfileType == LoadFile::FILE_TXT || curfileType == LoadFile::FILE_TXB) {
        made = makeText(*bytes, curfileType == LoadFile::FILE_TXB);
    } else if (curfileType == LoadFile::FILE_FCA) {
        // On true the load stays open: target and isloading remain set and the queue waits. On
        // false, made stays empty and the request fails below.
        if (startSkeleton(*bytes)) return;  // finishes when the factory reports that its atlases are in
    }
    if (!made) {
        fail(IO_ERROR_TEXT + location);
        loadNext();
        return;
    }
    finish(*made);
    // Uncached requests that the handler added during the answer were only queued, because
    // isloading was still set; this call starts them.
    loadNext();
}

bool LoadManager::isCachedValue(const std::string& url, const LoadResult& value) const {
    auto it = loadFileInfo.find(url);
    return it != loadFileInfo.end() && it->second == value;
}

void LoadManager::finish(const Made& made) {
    Ref<LoadFile> request = target;
    const bool cancelled = !request->loadCompHandler;
    // Nobody waits for a cancelled picture: it is dropped. Everything else stays cached for the next request.
    if (made.cache && cancelled && isPicture(curfileType)) {
        if (auto texture = std::get_if<Ref<GTexture>>(&made.value)) {
            // A texture the cache already holds under this url is spared, because others may still
            // use it.
            if (!isCachedValue(curUrl, made.value)) (*texture)->dispose();
        }
    } else if (made.cache) {
        loadFileInfo[curUrl] = made.value;
    }
    if (!loadQueue.empty() && loadQueue.front() == request) loadQueue.pop_front();
    request->data.clear();
    // The cached value and the request's result can differ. With no result, data stays empty but
    // failed is not set, so a group keeps no slot for it.
    if (!std::holds_alternative<std::monostate>(made.result)) request->data.push_back(made.result);
    answer(request);
    target = nullptr;
    curUrl.clear();
    curfileType.clear();
    isloading = false;
}

std::optional<LoadManager::Made> LoadManager::makeText(const std::vector<uint8_t>& bytes, bool packed) {
    std::string text;
    if (packed) {
        std::optional<std::string> payload = readPackedText(bytes);
        if (!payload) return std::nullopt;
        text = std::move(*payload);
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    return Made{.cache = true, .value = text, .result = text};
}

void LoadManager::disposeByUrl(const std::string& url) {
    auto it = loadFileInfo.find(url);
    if (it == loadFileInfo.end()) return;
    // Taken out of the cache before it is released, so a lookup during the release can't find it.
    // The url must not refer to the map's own key, which erase destroys; the callers below copy
    // the urls first.
    LoadResult value = std::move(it->second);
    loadFileInfo.erase(it);
    releaseValue(url, value);
}

void LoadManager::disposePNGRole(bool keep) {
    const std::string spared = keep && slots.currentPortraitUrl ? slots.currentPortraitUrl() : std::string();
    std::vector<std::string> urls;
    for (const auto& [url, value] : loadFileInfo) {
        // Only urls that begin with "role" match: "role/a.png" goes, "ui/role.png" stays. Matches
        // are collected first because disposeByUrl erases from the map this loop walks.
        if (url.starts_with("role") && getFileType(url) == LoadFile::FILE_PNG && !(keep && url == spared)) {
            urls.push_back(url);
        }
    }
    for (const std::string& url : urls) disposeByUrl(url);
}

void LoadManager::reLoadAllResource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
    std::vector<std::string> lost;
    for (const auto& [url, value] : loadFileInfo) {
        if (isNeedRestore(url)) lost.push_back(url);
    }
    for (const std::string& url : lost) {
        // Released first, or the new request could be answered from the cache with the lost
        // object. The group is only filled here; the caller starts it.
        disposeByUrl(url);
        group->addOneLoadFile(url, handler);
    }
}

void LoadManager::reLoadNeedResource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
    std::vector<std::string> urls;
    for (const auto& [url, value] : loadFileInfo) urls.push_back(url);
    for (const std::string& url : urls) disposeByUrl(url);
    if (slots.addBootFiles) slots.addBootFiles(group, handler);
    // Without the bar the login screen reloads its own files once the preload has run again.
    if (slots.topBarInited && slots.topBarInited() && slots.addTopBarFiles) slots.addTopBarFiles(group, handler);
}

// Turns a tab-separated table into records keyed by the column names in the first row. Row k
// becomes record k - 1 even after blank rows: with rows 1 and 3 filled and row 2 blank there are
// three records, the second empty. Cells beyond the last column are dropped, and a short row lacks
// the remaining keys.
std::vector<std::map<std::string, std::string>> LoadManager::parseMapObject(const std::string& text) {
    auto split = [](const std::string& s, const std::string& separator) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t at; (at = s.find(separator, start)) != std::string::npos; start = at + separator.size()) {
            parts.push_back(s.substr(start, at - start));
        }
        parts.push_back(s.substr(start));
        return parts;
    };
    std::vector<std::string> rows = split(text, "\r\n");
    std::vector<std::map<std::string, std::string>> records;
    if (rows.empty()) return records;
    std::vector<std::string> columns = split(rows[0], "\t");
    size_t length = 0;
    for (size_t k = 1; k < rows.size(); ++k) {
        if (rows[k].empty()) continue;
        std::vector<std::string> cells = split(rows[k], "\t");
        std::map<std::string, std::string> record;
        for (size_t j = 0; j < cells.size() && j < columns.size(); ++j) record[columns[j]] = cells[j];
        if (records.size() < k) records.resize(k);
        records[k - 1] = std::move(record);
        length = k;
    }
    records.resize(length);
    return records;
}

std::string LoadManager::readText(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = files().readStorage(path);
    if (!bytes || bytes->size() < 2) return "";
    // The first two bytes are the length, high byte first: 1 and 44 give 1 * 256 + 44 = 300. Bytes
    // beyond that length are ignored. A missing file and an empty text read the same.
    const size_t n = (size_t((*bytes)[0]) << 8) | (*bytes)[1];
    if (n > bytes->size() - 2) return "";  // cut short: part of a setting is not the setting
    return std::string(bytes->begin() + 2, bytes->begin() + 2 + static_cast<std::ptrdiff_t>(n));
}

void LoadManager::writeText(const std::string& text, const std::string& path) {
    // The two-byte length can't count past 65535, so a longer text is reported and not written,
    // and a file already stored stays as it was.
    if (text.size() > 0xFFFF) {
        reportError("text too long for " + path);
        return;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() + 2);
    bytes.push_back(static_cast<uint8_t>(text.size() >> 8));
    bytes.push_back(static_cast<uint8_t>(text.size() & 0xFF));
    bytes.insert(bytes.end(), text.begin(), text.end());
    if (!files().writeStorage(path, bytes)) reportError("IO错误：   " + files().storageLocation() + path);
}
