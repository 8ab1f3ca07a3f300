#pragma once
// LoadFilesGroup: a pooled group of load requests. It hands its requests to the loader one after another and calls
// its handler once, with a result record whose `data` lists the results in request order.
//
// Take it from the pool, set `id` if you tell groups apart, add every request with the same handler, then call
// startLoad() once. Files already cached are answered inside startLoad(), so finish setting up first. The result
// record is the handler's to dispose. Dispose the group with its owner: a disposed group never calls its handler.
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"

// What one use of a group holds, at a free group's values; the release resets it by one assignment.
struct LoadFilesGroupUse {
    std::string id = "default";

  protected:
    std::deque<Ref<LoadFile>> pending_;
    Ref<LoadFile> current_;
    LoadHandler completion_;
    Ref<LoadFile> result_;
    int32_t allCounts_ = 0;
    int32_t curIndex_ = 0;
};

class LoadFilesGroup : public BaseObject, public LoadFilesGroupUse {
  public:
    bool active = true;

    void addOneLoadFile(const std::string& url, LoadHandler handler, bool isForceBitmapData = false,
                        const std::string& parentUrl = "", bool forceBGenerateGTexture = false);
    void startLoad();
    // A group of these files from the pool, started at once; its answer goes to the owner's handler while the owner
    // lives. parentUrl names the atlas the files lie in, if any.
    template <class Owner>
    static Ref<LoadFilesGroup> startFor(Owner& owner, void (Owner::*handler)(const Ref<LoadFile>&),
                                        std::span<const char* const> files, const std::string& parentUrl = "") {
        Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        Handle<Owner> self(&owner);
        for (const char* file : files) {
            group->addOneLoadFile(
                file, LoadFile::boundTo(self, [handler](Owner& o, const Ref<LoadFile>& r) { (o.*handler)(r); }), false,
                parentUrl);
        }
        group->startLoad();
        return group;
    }

    int32_t curIndex() const { return curIndex_; }
    int32_t allCounts() const { return allCounts_; }
    int32_t getQueueLen() const { return static_cast<int32_t>(pending_.size()); }

  protected:
    void onDispose() override;

  private:
    void answer(const Ref<LoadFile>& request);
};
