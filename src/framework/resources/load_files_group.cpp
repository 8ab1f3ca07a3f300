#include "framework/resources/load_files_group.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"

void LoadFilesGroup::addOneLoadFile(const std::string& url, LoadHandler handler, bool isForceBitmapData,
                                    const std::string& parentUrl, bool forceBGenerateGTexture) {
    completion_ = std::move(handler);
    if (!result_) {
        result_ = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        result_->groupID = id;
    }
    Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    request->url = url;
    request->parentUrl = parentUrl;
    request->isForceBitmapData = isForceBitmapData;
    request->forceBGenerateGTexture = forceBGenerateGTexture;
    request->groupID = id;
    Handle<LoadFilesGroup> self(this);
    request->loadCompHandler = [self](const Ref<LoadFile>& answered) {
        if (Ref<LoadFilesGroup> group = self.lock()) group->answer(answered);
    };
    pending_.push_back(std::move(request));
    ++allCounts_;
}

void LoadFilesGroup::startLoad() {
    if (!pending_.empty()) {
        ++curIndex_;
        current_ = pending_.front();
        LoadManager::getInstance().addLoadFile(current_);
        return;
    }
    if (!completion_) return;
    // The record is the handler's from now on: forget it first, so that a handler that disposes this group or
    // starts it again neither frees the record twice nor loses the new one.
    Ref<LoadFile> record = std::move(result_);
    result_ = nullptr;
    LoadHandler handler = completion_;  // the handler may dispose this group, which clears completion_
    if (record) handler(record);
}

void LoadFilesGroup::answer(const Ref<LoadFile>& request) {
    if (result_) {
        if (request->hasResult()) {
            result_->data.push_back(request->data[0]);
        } else if (request->failed && request->fileType != LoadFile::FILE_ATLAS_PNG_JPG_UBYTES) {
            // A failed request keeps its place, so that the results behind it keep theirs.
            result_->data.emplace_back(std::monostate{});
        }
    }
    request->dispose();
    if (!pending_.empty() && pending_.front() == request) pending_.pop_front();
    current_ = nullptr;
    // The answer may come from inside the loader, which still holds the request; keep this group alive through the
    // chain of answers that startLoad() can run.
    Ref<BaseObject> keep = shared_from_this();
    startLoad();
}

void LoadFilesGroup::onDispose() {
    for (const Ref<LoadFile>& request : pending_) {
        if (request != current_) request->dispose();
    }
    // The loader still works on the current request: it answers nobody and gives it back when it lets go.
    if (current_) current_->loadCompHandler = nullptr;
    if (result_) result_->dispose();
    static_cast<LoadFilesGroupUse&>(*this) = {};
    BaseObject::onDispose();
    active = true;
}
