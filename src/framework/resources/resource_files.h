#pragma once
// Where the loader's bytes come from: the application package, and the private storage directory whose "res/"
// folder holds the downloaded copies. Paths are relative and use "/"; a path that climbs out of its root ("..", a
// leading "/") reads as missing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ResourceFiles {
  public:
    virtual ~ResourceFiles() = default;
    virtual std::optional<std::vector<uint8_t>> readPackage(const std::string& path) = 0;
    virtual bool storageExists(const std::string& path) = 0;
    virtual std::optional<std::vector<uint8_t>> readStorage(const std::string& path) = 0;
    // Creates missing folders; truncates.
    virtual bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // The storage directory's location, ending in "/", for messages.
    virtual std::string storageLocation() = 0;
    virtual std::string packageLocation() = 0;
};

// Files on disk under two folders.
std::unique_ptr<ResourceFiles> makeDiskResourceFiles(const std::string& packageRoot, const std::string& storageRoot);
// The default: the platform layer's packaged files and private storage.
std::unique_ptr<ResourceFiles> makeDefaultResourceFiles();
