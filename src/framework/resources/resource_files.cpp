/*
 * Two implementations of ResourceFiles stand here behind factory functions. The disk one keeps two
 * root folders, passes each relative path through a check that joins it to its root, and reads
 * files whole or writes them by way of a temporary. The platform one holds no state and hands each
 * call to platform::Files. In the disk one, a refused path looks the same to the caller as a
 * missing file: nullopt on reading, false otherwise.
 */
#include "framework/resources/resource_files.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Refuses absolute paths and any ".." component, so that a url from a patch list cannot reach outside its root.
std::optional<fs::path> inside(const fs::path& root, const std::string& path) {
    // An empty path would join to the root folder itself.
    if (path.empty()) return std::nullopt;
    fs::path relative(path);
    // On Windows "C:a" has a root name and "/a" a root directory, yet neither counts as absolute.
    // Joining either one would replace part or all of the root, hence the three tests.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Whole components are compared, so "a..b/c" passes, while "a/../b" is refused although it
    // would end up inside the root.
    for (const fs::path& part : relative) {
        if (part == "..") return std::nullopt;
    }
    return root / relative;
}

// An empty file gives an empty vector, which is a successful read; nullopt stands for a missing
// file, a folder or a failed read.
std::optional<std::vector<uint8_t>> readWhole(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

class DiskResourceFiles final : public ResourceFiles {
  public:
    DiskResourceFiles(std::string packageRoot, std::string storageRoot)
        : package_(std::move(packageRoot)), storage_(std::move(storageRoot)) {}

    std::optional<std::vector<uint8_t>> readPackage(const std::string& path) override {
        auto file = inside(package_, path);
        return file ? readWhole(*file) : std::nullopt;
    }
    bool storageExists(const std::string& path) override {
        auto file = inside(storage_, path);
        std::error_code ec;
        return file && fs::is_regular_file(*file, ec);
    }
    std::optional<std::vector<uint8_t>> readStorage(const std::string& path) override {
        auto file = inside(storage_, path);
        return file ? readWhole(*file) : std::nullopt;
    }
    bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) override {
        auto file = inside(storage_, path);
        if (!file) return false;
        std::error_code ec;
        // The error is not looked at here: if the folder could not be made, the stream below fails
        // to open and the write reports false.
        fs::create_directories(file->parent_path(), ec);
        // Written beside the target and renamed over it, so that a write cut short never leaves half a file.
        fs::path temp = *file;
        // The serial gives each write of this object its own temporary, such as "a.bin.tmp0" and
        // then "a.bin.tmp1".
        temp += ".tmp" + std::to_string(tempSerial_++);
        bool ok;
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Closing flushes the buffer, so a full disk may show only now; the state must be read
            // after it. The rename also needs the file closed on Windows.
            out.close();
            ok = static_cast<bool>(out);
        }
        if (ok) {
            fs::rename(temp, *file, ec);
            ok = !ec;
        }
        // Reuses ec only because ok is already settled; a failed removal does not change the
        // result.
        if (!ok) fs::remove(temp, ec);
        return ok;
    }
    std::string storageLocation() override { return withSlash(storage_); }
    std::string packageLocation() override { return withSlash(package_); }

  private:
    // Gives "data/res/" for both "data/res" and "data/res/", with forward slashes on every
    // platform.
    static std::string withSlash(const fs::path& root) {
        std::string text = root.generic_string();
        if (text.empty() || text.back() != '/') text += '/';
        return text;
    }
    fs::path package_;
    fs::path storage_;
    unsigned tempSerial_ = 0;
};

}  // namespace

std::unique_ptr<ResourceFiles> makeDiskResourceFiles(const std::string& packageRoot, const std::string& storageRoot) {
    return std::make_unique<DiskResourceFiles>(packageRoot, storageRoot);
}

namespace {

// The program's packaged files and private storage, wherever the platform layer was pointed.
class PlatformResourceFiles final : public ResourceFiles {
  public:
    std::optional<std::vector<uint8_t>> readPackage(const std::string& path) override {
        return platform::Files::readPackaged(path);
    }
    bool storageExists(const std::string& path) override { return platform::Files::storedExists(path); }
    std::optional<std::vector<uint8_t>> readStorage(const std::string& path) override {
        return platform::Files::readStored(path);
    }
    bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) override {
        return platform::Files::writeStored(path, bytes);
    }
    std::string storageLocation() override { return withSlash(platform::Files::storageRoot()); }
    std::string packageLocation() override { return withSlash(platform::Files::packageRoot()); }

  private:
    // The root is asked of the platform layer on each call and not kept, so a root pointed
    // elsewhere later is picked up.
    static std::string withSlash(const std::filesystem::path& root) {
        std::string text = root.generic_string();
        if (text.empty() || text.back() != '/') text += '/';
        return text;
    }
};

}  // namespace

std::unique_ptr<ResourceFiles> makeDefaultResourceFiles() {
    return std::make_unique<PlatformResourceFiles>();
}
