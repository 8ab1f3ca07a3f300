/*
 * Gives each loader test its own folders on disk and puts the shared LoadManager back afterwards.
 * A test writes files with packageFile or storedFile, adds requests, and calls pump until the
 * answers have arrived. The manager is one object for the whole process, so whatever a test leaves
 * in its cache or slots would reach the next one; TearDown therefore empties both. The free
 * functions build the binary file formats as strings, which may contain zero bytes.
 */
#pragma once
// A loader over two temporary folders (package and storage), with read counting and captured errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "platform/completions.h"
#include "platform/error.h"

namespace loadtest {

inline std::string deflated(const std::string& data) {
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size());
    out.resize(size);
    return out;
}
// The braces build the string from four characters, so zero bytes are kept; going through a C
// string would stop at the first one.
inline std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// Here too the length must fit in 16 bits.
inline std::string prefixed(const std::string& text) {
    return std::string{char(text.size() >> 8), char(text.size() & 0xFF)} + text;
}
// The resource container: the header as a zlib stream, then the payload as it stands.
inline std::string container(const std::string& header, const std::string& payload) {
    // Compressed first because the leading count is the packed size.
    std::string zheader = deflated(header);
    return be32(uint32_t(zheader.size())) + zheader + be32(uint32_t(payload.size())) + payload;
}
// A packed text file: one zlib stream around a container whose payload is the text.
inline std::string packedText(const std::string& text) {
    return deflated(container(prefixed(""), text));
}

// Passes each call on to the real files and counts reads by path. Package and storage reads share
// one counter per path, and an attempt counts even when the file is missing. Existence checks and
// writes are not counted.
class CountingFiles final : public ResourceFiles {
  public:
    CountingFiles(std::unique_ptr<ResourceFiles> inner, std::map<std::string, int>& reads)
        : inner_(std::move(inner)), reads_(reads) {}
    std::optional<std::vector<uint8_t>> readPackage(const std::string& path) override {
        ++reads_[path];
        return inner_->readPackage(path);
    }
    bool storageExists(const std::string& path) override { return inner_->storageExists(path); }
    std::optional<std::vector<uint8_t>> readStorage(const std::string& path) override {
        ++reads_[path];
        return inner_->readStorage(path);
    }
    bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) override {
        return inner_->writeStorage(path, bytes);
    }
    std::string storageLocation() override { return inner_->storageLocation(); }
    std::string packageLocation() override { return inner_->packageLocation(); }

  private:
    std::unique_ptr<ResourceFiles> inner_;
    // Not owned: the map must live as long as reads go through this object.
    std::map<std::string, int>& reads_;
};

struct LoaderTest : ::testing::Test {
    std::filesystem::path root;
    std::map<std::string, int> reads;
    std::vector<std::string> errors;
    ErrorHandler previous;
    LoadManager& loader = LoadManager::getInstance();

    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root =
            std::filesystem::temp_directory_path() / ("lastlane-load-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "package");
        std::filesystem::create_directories(root / "storage");
        loader.setFiles(std::make_unique<CountingFiles>(
            makeDiskResourceFiles((root / "package").string(), (root / "storage").string()), reads));
        // The handler captures this fixture, so TearDown has to put the previous one back before
        // the fixture is destroyed.
        previous = setErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }
    void TearDown() override {
        // Comes first: a file still under way could otherwise enter the cache after it has been
        // emptied.
        pump();
        // The urls are copied because disposeByUrl can remove entries, which must not happen to a
        // map while a loop walks it.
        std::vector<std::string> urls;
        for (const auto& [url, value] : loader.loadFileInfo) urls.push_back(url);
        for (const std::string& url : urls) loader.disposeByUrl(url);
        // Tests fill slots with lambdas that refer to their own locals, so none may survive the
        // test.
        loader.slots = {};
        setErrorHandler(previous);
        std::filesystem::remove_all(root);
    }

    void writeFile(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void packageFile(const std::string& url, const std::string& bytes) { writeFile(root / "package" / url, bytes); }
    // Stored resources lie one level deeper than packaged ones, under "res".
    void storedFile(const std::string& url, const std::string& bytes) {
        writeFile(root / "storage" / "res" / url, bytes);
    }
    // Runs completions until the loader has nothing left.
    void pump() {
        // The bound ends the loop if the loader never finishes, so the test fails on its checks
        // instead of hanging. Both conditions are needed, since the loader can be busy while no
        // completion is waiting yet.
        for (int guard = 0; guard < 10000 && (pendingCompletions() > 0 || loader.isloading); ++guard) {
            pumpCompletions(1000);
        }
    }
    Ref<LoadFilesGroup> takeGroup() { return CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>(); }
    static std::string textOf(const LoadResult& value) {
        const std::string* text = std::get_if<std::string>(&value);
        // The marker tells a missing text from an empty one, which comes back as "".
        return text ? *text : "<none>";
    }
};

}  // namespace loadtest
