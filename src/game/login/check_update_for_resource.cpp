/*
 * Compares the server's patch list with the stored one, downloads what is missing or changed into
 * "res/" and then calls the handler. checkUpdate resets the state and reads the stored list,
 * fetchList gets the new one, and checkStatus fills two parallel queues with the list itself at
 * the end. loadStart and onFile then call each other until the queues are empty and finish runs,
 * so one file is under way at a time. A failed request goes to a retry board whose callback
 * resumes the same step. attempt_ ties an answer to the check that asked for it.
 */
#include "game/login/check_update_for_resource.h"

#include <fmt/core.h>

#include "framework/config/app_config.h"
#include "framework/config/string_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_core.h"
#include "framework/net/platform_event.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/util.h"
#include "game/login/update_client_resource_ui_view.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/numbers.h"

namespace {
platform::HttpRequest getRequest(std::string url) {
    platform::HttpRequest request;
    request.url = std::move(url);
    return request;
}

constexpr const char* RES_DIR = "res/";

// The pointers lead into the given list, so the result is usable only while that list lives.
// Children other than "url" are left out, so an index counts url entries alone; without "reses"
// the result is empty.
std::vector<const platform::XmlElement*> entriesOf(const platform::XmlElement& list) {
    std::vector<const platform::XmlElement*> entries;
    if (const platform::XmlElement* reses = list.child("reses")) {
        for (const platform::XmlElement& child : reses->children) {
            if (child.name == "url") entries.push_back(&child);
        }
    }
    return entries;
}

std::string textOf(const platform::XmlElement& list, std::string_view name) {
    const platform::XmlElement* child = list.child(name);
    return child ? child->text : std::string();
}

std::string tableText(std::string_view key) {
    const std::string* text = AppConfig::getAppLanString().get(key);
    return text ? *text : std::string();
}
}  // namespace

CheckUpdateForResource& CheckUpdateForResource::getInstance() {
    static CheckUpdateForResource instance;
    return instance;
}

// Whole division drops the remainder: 1023 gives "1023KB", 1536 gives "1MB".
std::string CheckUpdateForResource::sizeText(int32_t kilobytes) {
    return kilobytes >= 1024 ? fmt::format("{}MB", kilobytes / 1024) : fmt::format("{}KB", kilobytes);
}

// serverResDir must end in a slash, as nothing is put between it and the system's name.
std::string CheckUpdateForResource::osDir() const {
    return serverResDir + AppConfig::PLATFORM_OS + "/";
}

void CheckUpdateForResource::checkUpdate(const std::string& root, std::function<void()> handler) {
    serverResDir = root;
    completeHandler = std::move(handler);
    resQueue.clear();
    resFileQueue.clear();
    allSize = curSize = allCounts = curCounts = 0;
    localList.reset();
    writeFailed_ = false;
    platform::timers::cancel(startTimer_);
    // From here on, answers still under way for an earlier check carry an old number and cannot
    // touch the queues just cleared.
    const unsigned attempt = ++attempt_;
    const std::string stored = std::string(RES_DIR) + LIST_PATH;
    // With no stored list localList stays unset, and checkStatus then queues only files that are
    // absent, without comparing versions.
    if (!platform::Files::storedExists(stored)) return fetchList();
    platform::Files::readStoredAsync(stored, [this, attempt](std::optional<platform::Bytes> bytes) {
        if (attempt != attempt_) return;
        std::optional<platform::XmlElement> list;
        if (bytes) list = platform::parseXml(std::string(bytes->begin(), bytes->end()));
        // A stored list that cannot be read counts as one without entries, so every present file is fetched again.
        localList = list ? std::move(*list) : platform::XmlElement{};
        fetchList();
    });
}

void CheckUpdateForResource::fetchList() {
    const unsigned attempt = attempt_;
    platform::httpSend(
        getRequest(osDir() + "res.xml?rt=" + Util::getDate()), [this, attempt](const platform::HttpResponse& r) {
            if (attempt != attempt_) return;
            std::optional<platform::XmlElement> list = r.ok() ? platform::parseXml(r.body) : std::nullopt;
            if (!list) return failed([this] { fetchList(); });
            checkStatus(*list);
        });
}

// Both queues grow and shrink together, so the same index gives a file's address and its target
// path.
void CheckUpdateForResource::queueFile(const std::string& url, const std::string& path, double kilobytes) {
    resQueue.push_back(url);
    resFileQueue.push_back(path);
    allSize = toInt32(allSize + kilobytes);
}

void CheckUpdateForResource::checkStatus(const platform::XmlElement& list) {
    downLoadDir = textOf(list, "downLoadUrl");
    downLoadDirVersion = textOf(list, "version");
    const std::vector<const platform::XmlElement*> fetched = entriesOf(list);
    const std::vector<const platform::XmlElement*> stored =
        localList ? entriesOf(*localList) : std::vector<const platform::XmlElement*>{};
    if (!fetched.empty()) {
        for (size_t i = 0; i < fetched.size(); ++i) {
            const platform::XmlElement& entry = *fetched[i];
            const std::string path = entry.text.substr(0, entry.text.find('?'));
            // A listed path must stay inside "res/".
            if (!platform::Files::safeRelativePath(path)) continue;
            bool want = !platform::Files::storedExists(RES_DIR + path);
            if (!want && localList) {
                // Entries are paired by position, not by path; an entry past the end of the stored
                // list counts as changed.
                want = i >= stored.size() || stored[i]->attributeOr("v", "") != entry.attributeOr("v", "");
            }
            if (want) {
                queueFile(downLoadDir + downLoadDirVersion + "/" + AppConfig::PLATFORM_OS + "/res/" + path, path,
                          parseDouble(entry.attributeOr("size", "0")));
            }
        }
    } else {
        deleteTheAllFiles();
    }
    // The list goes last: if the update breaks off earlier, the old list remains and its differing
    // "v" values queue the files again next time.
    queueFile(osDir() + "res.xml", LIST_PATH, 1);
    localList.reset();

    // The list is always queued, so a size of 1 means that no file needs an update; the list is
    // then fetched with no question and no update screen.
    if (resQueue.size() > 1) {
        if (PlatformCore::getInstance().getNetWorkState() == AppConfig::WIFI_CONNECT) {
            goToUpdateClientRUIView();
        } else {
            CoreManager::popNativeBoard(
                "非WiFi环境下更新会产生流量（约" + sizeText(allSize) + ")，是否确认并更新数据？",
                std::string(PlatformEvent::NP_UPDATERES), "退出", {}, tableText("STR1010"));
        }
        return;
    }
    allCounts = 1;
    loadStart();
}

void CheckUpdateForResource::checkNetAndGotoUpdateView() {
    if (PlatformCore::getInstance().getNetWorkState() == AppConfig::NO_CONNECT) {
        // Confirmed without a network: offer the way on again instead of leaving the login waiting.
        return failed([this] { checkNetAndGotoUpdateView(); });
    }
    goToUpdateClientRUIView();
}

void CheckUpdateForResource::goToUpdateClientRUIView() {
    NavigateManager::getInstance().setCurrentView(&UpdateClientResourceUIView::getInstance());
    allCounts = static_cast<int32_t>(resQueue.size());
    LogConfig::UpdateStartTime = static_cast<int32_t>(platform::clock::wallSeconds());
    // A second call replaces the waiting timer, so that loadStart is not started twice side by
    // side.
    platform::timers::cancel(startTimer_);
    startTimer_ = platform::timers::after(500, [this] { loadStart(); });
}

void CheckUpdateForResource::loadStart() {
    platform::timers::cancel(startTimer_);
    startTimer_ = 0;
    // Counts the files taken before this one: with 3 queued it is 0, 1 and 2 for the downloads and
    // 3 at finish.
    curCounts = allCounts - static_cast<int32_t>(resQueue.size());
    if (resQueue.empty()) return finish();
    const std::string url = resQueue.front();
    const std::string target = resFileQueue.front();
    resQueue.erase(resQueue.begin());
    resFileQueue.erase(resFileQueue.begin());
    const unsigned attempt = attempt_;
    platform::httpSend(getRequest(url + "?rt=" + Util::getDate()),
                       [this, attempt, url, target](const platform::HttpResponse& r) {
                           if (attempt != attempt_) return;
                           if (!r.ok()) {
                               // The pair goes back to the front, which keeps the list last and
                               // gives curCounts the same value again.
                               return failed([this, url, target] {
                                   resQueue.insert(resQueue.begin(), url);
                                   resFileQueue.insert(resFileQueue.begin(), target);
                                   loadStart();
                               });
                           }
                           onFile(target, r.body);
                       });
}

void CheckUpdateForResource::onFile(const std::string& target, const std::string& body) {
    // Only whole kilobytes count: 1500 bytes add 1, 900 bytes add 0.
    curSize = toInt32(curSize + static_cast<double>(body.size() / 1024));
    // The bar moves in whole percents: 300 of 700 gives 30000 / 700 = 42, so 0.42. A zero total
    // gives 0 in place of a division by zero.
    const double fraction = allSize > 0 ? static_cast<double>(curSize * 100 / allSize) / 100 : 0;
    const std::string size = allSize >= 1024 ? fmt::format("({}MB/{}MB)", curSize / 1024, allSize / 1024)
                                             : fmt::format("({}KB/{}KB)", curSize, allSize);
    UpdateClientResourceUIView::getInstance().setBarW(fraction, fmt::format("{}/{}", curCounts, allCounts), size);
    // After a failed write the old list stays, so that the next check fetches the missing file again.
    const bool keepOldList = target == LIST_PATH && writeFailed_;
    if (!body.empty() && !keepOldList) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
        // A failed write does not stop the queue; it marks the check, which holds back the new
        // list and shows in UpdateResult.
        if (!platform::Files::writeStored(RES_DIR + target, {bytes, body.size()})) writeFailed_ = true;
    }
    loadStart();
}

void CheckUpdateForResource::finish() {
    if (LogConfig::UpdateStartTime != 0) {
        LogConfig::UpdateEndTime = static_cast<int32_t>(platform::clock::wallSeconds());
        LogConfig::UpdateResult = !writeFailed_;
    }
    if (completeHandler) completeHandler();
}

void CheckUpdateForResource::failed(std::function<void()> retry) {
    CoreManager::popRetryBoard(std::move(retry));
}

// The stored list lies inside "res/" too and goes with the rest, so a later check has no old
// versions to compare with.
void CheckUpdateForResource::deleteTheAllFiles() {
    for (const std::string& name : platform::Files::listStored("res")) {
        platform::Files::removeStoredTree(RES_DIR + name);
    }
}
