#pragma once
// LoadManager: the one resource loader. It reads one file at a time, from "res/" in the private storage directory
// when the downloaded copy is there, else from the application package; turns it into what the program uses; caches
// that under the file's url until the url is released; and answers the load requests.
//
// A request for a cached file is answered inside addLoadFile(), and callers rely on that. Other answers arrive from
// the completion queue, between frames. Every request is answered exactly once; one the loader cannot serve (an
// unreadable file, an empty url, an unknown kind) is reported and answered without a result, with `failed` set.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/load_file.h"
#include "framework/resources/resource_files.h"

class LoadFilesGroup;

class LoadManager {
  public:
    static LoadManager& getInstance();
    LoadManager();
    ~LoadManager();

    void addLoadFile(const Ref<LoadFile>& request);
    // The cached value, or monostate.
    LoadResult getObjectByUrl(const std::string& url) const;
    template <class T>
    Ref<T> getObjectByUrlAs(const std::string& url) const {
        LoadResult value = getObjectByUrl(url);
        const Ref<T>* typed = std::get_if<Ref<T>>(&value);
        return typed ? *typed : nullptr;
    }
    bool isCached(const std::string& url) const { return loadFileInfo.contains(url); }
    void disposeByUrl(const std::string& url);
    void disposePNGRole(bool keep = true);
    void reLoadNeedResource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler);
    void reLoadAllResource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler);

    static std::string getFileType(const std::string& url);
    static std::string getFileName(const std::string& url);
    bool getStoreFileExist(const std::string& path);
    std::string getApplicationStoreageDir();

    // Data table text: rows end with CR LF, cells are separated by TAB, row 0 names the columns.
    static std::vector<std::map<std::string, std::string>> parseMapObject(const std::string& text);
    // Local string files in the private storage directory (not under "res/"): one length-prefixed text each.
    std::string readText(const std::string& path);
    void writeText(const std::string& text, const std::string& path);

    void setFiles(std::unique_ptr<ResourceFiles> files);
    ResourceFiles& files();

    // What the loader asks of the layers above it; app/wiring.cpp fills these.
    struct Slots {
        std::function<std::string()> currentPortraitUrl;  // the player's portrait, spared by disposePNGRole
        std::function<void(const Ref<LoadFilesGroup>&, const LoadHandler&)> addBootFiles;
        std::function<bool()> topBarInited;
        std::function<void(const Ref<LoadFilesGroup>&, const LoadHandler&)> addTopBarFiles;
        std::function<bool()> contextAvailable;  // the graphics context exists and was not disposed
    };
    Slots slots;

    std::deque<Ref<LoadFile>> loadQueue;
    Ref<LoadFile> target;
    bool isloading = false;
    std::string curUrl;
    std::string curfileType;
    std::map<std::string, LoadResult> loadFileInfo;
    Ref<SkeletonExtendFactory> factory;

  private:
    struct Made {
        bool cache = false;  // write `value` under curUrl
        LoadResult value;
        LoadResult result;
    };

    bool findAlreadyLoad(LoadFile& request);
    void loadNext();
    void readCurrent(uint64_t serial);
    void finish(const Made& made);
    void fail(const std::string& message);
    void answer(const Ref<LoadFile>& request);
    bool checkContext() const;
    bool isCachedValue(const std::string& url, const LoadResult& value) const;
    bool isNeedRestore(const std::string& url) const;
    std::string locationOf(const std::string& file);

    // One maker per kind; an empty optional means the bytes were not a file of that kind.
    std::optional<Made> makePicture(const LoadFile& request, const std::vector<uint8_t>& bytes);
    std::optional<Made> makeAtlas(const LoadFile& request, const std::vector<uint8_t>& bytes, bool large);
    std::optional<Made> makeSheet(const std::vector<uint8_t>& bytes);
    std::optional<Made> makeGlyphTable(const std::vector<uint8_t>& bytes);
    std::optional<Made> makeText(const std::vector<uint8_t>& bytes, bool packed);
    bool startSkeleton(const std::vector<uint8_t>& bytes);
    void releaseValue(const std::string& url, const LoadResult& value);

    static inline const std::string IO_ERROR_TEXT = "IO错误：   ";
    std::unique_ptr<ResourceFiles> files_;
    uint64_t serial_ = 0;
};
