#pragma once
// Packaged files (read-only, the --package folder) and private storage (the --storage folder).
// Paths are relative, with "/" between parts; one that is absolute or climbs out of its root is refused.
// Writes go to a temporary file that is renamed over the target, so a crash leaves the old file or the new one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

class Files {
  public:
    static void setPackageRoot(std::filesystem::path root);
    static void setStorageRoot(std::filesystem::path root);
    static const std::filesystem::path& packageRoot();
    static const std::filesystem::path& storageRoot();

    // True when the path stays inside its root: relative, no "..", no empty or "." parts, no backslash or NUL.
    static bool safeRelativePath(std::string_view path);

    static std::optional<Bytes> readPackaged(std::string_view path);
    static bool packagedExists(std::string_view path);

    static std::optional<Bytes> readStored(std::string_view path);
    static bool storedExists(std::string_view path);
    // Creates missing folders. False when the path is refused or the disk says no.
    static bool writeStored(std::string_view path, std::span<const uint8_t> bytes);
    static bool removeStored(std::string_view path);
    // The names of the entries directly inside a stored folder; empty when it does not exist.
    static std::vector<std::string> listStored(std::string_view folder);
    // A stored file, or a folder with all its content.
    static bool removeStoredTree(std::string_view path);

    // The same, answered through postCompletion: the callback never runs inside the call.
    using ReadDone = std::function<void(std::optional<Bytes>)>;
    static void readPackagedAsync(std::string path, ReadDone done);
    static void readStoredAsync(std::string path, ReadDone done);
    static void writeStoredAsync(std::string path, Bytes bytes, std::function<void(bool)> done);
};

}  // namespace platform
