/*
 * Turns second counts and the local clock into display text, and gives short routes to the common
 * pop boards and to resource loading. The duration formatters split the seconds by integer
 * division and pad through one helper, while the load functions fill pooled objects before they
 * hand them on.
 */
#include <fmt/core.h>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "platform/clock.h"

namespace {
// Two digits below 100; larger numbers keep all theirs.
std::string twoDigits(int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}
}  // namespace

// Hours do not roll over into days: 3661 gives "01:01:01" and 360000 gives "100:00:00".
std::string Util::formatDate(int64_t seconds) {
    const int64_t h = seconds / 3600;
    const int64_t m = seconds % 3600 / 60;
    const int64_t s = seconds % 60;
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

// Whole hours are dropped, so 3661 gives "01:01" and 3600 gives "00:00".
std::string Util::formatDate3(int64_t seconds) {
    return twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

// The day count stays unpadded: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, shown as
// "1天01:01:01".
std::string Util::formatDate4(int64_t seconds) {
    const int64_t h = seconds / 3600;
    return std::to_string(h / 24) + "天" + twoDigits(h % 24) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

std::string Util::getDate() {
    const platform::LocalTime t = platform::localNow();
    return fmt::format("{}{}{}{}{}{}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string Util::getDateByFormat() {
    const platform::LocalTime t = platform::localNow();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Gives the wall clock as a plain decimal count of seconds, with no calendar fields.
std::string Util::getDateByFormatScecond() {
    return std::to_string(platform::clock::wallSeconds());
}

double Util::getMiliSeconde() {
    return static_cast<double>(platform::clock::wallMs());
}

Ref<TopUI> Util::showCommonPopBoard0(CommonPopBoard args) {
    return showCommonPopBoard(TopUI::TYPE1, std::move(args));
}

Ref<TopUI> Util::showCommonPopBoard2(CommonPopBoard args) {
    return showCommonPopBoard(TopUI::TYPE3, std::move(args));
}

void Util::loadOneResource(const std::string& url, LoadHandler handler, int32_t id, const std::string& parentUrl,
                           bool isForceBitmapData, bool forceBGenerateGTexture) {
    // The request comes from the pool, so its fields are filled in before the load manager gets
    // it.
    Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    request->id = id;
    request->parentUrl = parentUrl;
    request->url = url;
    request->loadCompHandler = std::move(handler);
    request->isForceBitmapData = isForceBitmapData;
    request->forceBGenerateGTexture = forceBGenerateGTexture;
    LoadManager::getInstance().addLoadFile(request);
}

// The handler goes along with each url, not once for the group. Loading starts after the last url
// is added; an empty list still starts and returns a group.
Ref<LoadFilesGroup> Util::loadMoreResource(LoadHandler handler, const std::vector<std::string>& urls) {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    for (const std::string& url : urls) group->addOneLoadFile(url, handler);
    group->startLoad();
    return group;
}
