#pragma once
// The resource patch: brings storage "res/" up to date with the update server's patch list, one file at a time, and
// stores the new list last.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/timers.h"
#include "platform/xml.h"

class CheckUpdateForResource {
  public:
    static CheckUpdateForResource& getInstance();

    static constexpr const char* LIST_PATH = "txt/res.xml";

    std::string serverResDir;
    std::function<void()> completeHandler;
    std::optional<platform::XmlElement> localList;  // the stored list while the comparison runs
    std::string downLoadDir;
    std::string downLoadDirVersion;
    std::vector<std::string> resQueue;
    std::vector<std::string> resFileQueue;
    int32_t allSize = 0;
    int32_t curSize = 0;
    int32_t allCounts = 0;
    int32_t curCounts = 0;

    void checkUpdate(const std::string& root, std::function<void()> handler);
    // Everything inside storage "res/" goes; an entry that will not go is skipped.
    void deleteTheAllFiles();
    // The patch board's right button: with any network the update screen opens and the downloads start.
    void checkNetAndGotoUpdateView();

    // The board's size text: "KB" below 1024, else whole "MB".
    static std::string sizeText(int32_t kilobytes);

  private:
    void fetchList();
    void checkStatus(const platform::XmlElement& list);
    void queueFile(const std::string& url, const std::string& path, double kilobytes);
    void goToUpdateClientRUIView();
    void loadStart();
    void onFile(const std::string& target, const std::string& body);
    void finish();
    void failed(std::function<void()> retry);
    std::string osDir() const;

    platform::TimerId startTimer_ = 0;
    bool writeFailed_ = false;
    unsigned attempt_ = 0;  // answers of an earlier check are dropped
};
