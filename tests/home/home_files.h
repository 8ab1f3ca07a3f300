/*
 * Replaces the game's file access with a map that the test owns, so that a test can prepare and
 * inspect what the boards store. StoredFiles reads and writes the map by path, and storedText then
 * looks into the same map directly, past the two bytes of length that precede a text.
 */
#pragma once
// Private storage in memory, for the settings file; the package is empty.
#include <map>
#include <string>
#include <vector>

#include "framework/resources/load_manager.h"
#include "framework/resources/resource_files.h"

class StoredFiles : public ResourceFiles {
  public:
    explicit StoredFiles(std::map<std::string, std::vector<uint8_t>>& files) : stored(files) {}
    std::optional<std::vector<uint8_t>> readPackage(const std::string&) override { return std::nullopt; }
    bool storageExists(const std::string& path) override { return stored.contains(path); }
    std::optional<std::vector<uint8_t>> readStorage(const std::string& path) override {
        auto it = stored.find(path);
        if (it == stored.end()) return std::nullopt;
        return it->second;
    }
    bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) override {
        stored[path] = bytes;
        return true;
    }
    std::string storageLocation() override { return "mem/"; }
    std::string packageLocation() override { return "mem/"; }

    // Held by reference: the map has to outlive this object.
    std::map<std::string, std::vector<uint8_t>>& stored;
};

// The text of a stored string file, without its length.
inline std::string storedText(std::map<std::string, std::vector<uint8_t>>& files, const std::string& path) {
    auto it = files.find(path);
    // A missing file and a stored empty text both give "".
    if (it == files.end() || it->second.size() < 2) return "";
    return std::string(it->second.begin() + 2, it->second.end());
}
