/*
 * Loads the listed pictures through one pooled LoadFilesGroup and stores each result at the index
 * of its entry. start() drops any earlier load first, and the answer releases the group before it
 * calls `done`.
 */
#include "framework/resources/picture_group.h"

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"

void PictureGroup::add(const std::string& url, const std::string& atlas) {
    addFrom(url, atlas.empty() ? "" : atlas + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
}

void PictureGroup::addFrom(const std::string& url, const std::string& atlasUrl) {
    entries_.push_back({.url = url, .atlasUrl = atlasUrl, .texture = nullptr});
}

void PictureGroup::start(std::function<void()> done, const std::string& groupId) {
    dispose();
    group_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    group_->id = groupId;
    Ref<LoadFilesGroup> group = group_;
    auto answered = [this, group, done = std::move(done)](const Ref<LoadFile>& result) {
        // Results are matched by position, so entries_ must keep the order in which start() queued
        // them until the answer arrives.
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].texture = result->result<GTexture>(i);
        result->dispose();
        // Cleared before `done` runs, so `done` sees loading() as false and may call start()
        // again. The comparison spares a group that a newer start() has put here.
        if (group_ == group) group_ = nullptr;
        group->dispose();
        if (done) done();
    };
    for (const Entry& entry : entries_) group_->addOneLoadFile(entry.url, answered, false, entry.atlasUrl);
    group_->startLoad();
}

Ref<GTexture> PictureGroup::get(std::string_view url) const {
    for (const Entry& entry : entries_) {
        if (entry.url == url) return entry.texture;
    }
    return nullptr;
}

void PictureGroup::dispose() {
    if (group_) {
        // Moved out first, so group_ is already null while the group is being disposed.
        Ref<LoadFilesGroup> group = std::move(group_);
        group->dispose();
    }
    for (Entry& entry : entries_) entry.texture = nullptr;
}

void PictureGroup::clear() {
    dispose();
    entries_.clear();
}
