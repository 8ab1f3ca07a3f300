/*
 * Reads, writes, lists and removes files below two roots, package and storage. Caller paths go
 * through resolve, which joins them to a root only after safeRelativePath has accepted them. The
 * roots are shared static state looked up on each call, so they should be set before the first
 * access. The asynchronous forms do their disk work at once on the calling thread; only the
 * callback waits for pumpCompletions.
 */
#include "platform/files.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "platform/completions.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Until it is set, the root is a folder relative to the working directory.
fs::path& packageRootRef() {
    static fs::path root = "package";
    return root;
}
fs::path& storageRootRef() {
    static fs::path root = "storage";
    return root;
}

std::optional<fs::path> resolve(const fs::path& root, std::string_view path) {
    // The check must come before the join: with an absolute right side, operator/ would drop the
    // root altogether.
    if (!Files::safeRelativePath(path)) return std::nullopt;
    return root / fs::path(std::string(path));
}

std::optional<Bytes> readWhole(const fs::path& file) {
    std::error_code ec;
    // Missing files and folders end here, and the error_code form keeps this from throwing.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0);
    Bytes bytes(static_cast<size_t>(size));
    // An empty file skips the read and gives an empty vector, which callers can tell from nullopt.
    // A short read counts as failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done; a call interrupted
        // by a signal is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}
}  // namespace

void Files::setPackageRoot(fs::path root) {
    packageRootRef() = std::move(root);
}
void Files::setStorageRoot(fs::path root) {
    storageRootRef() = std::move(root);
}
const fs::path& Files::packageRoot() {
    return packageRootRef();
}
const fs::path& Files::storageRoot() {
    return storageRootRef();
}

bool Files::safeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/", start reaches 2, the size, and the empty
    // last part is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Compares whole parts, so a name such as "a..b" is allowed.
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == '\0') return false;
        start = end + 1;
    }
    return true;
}

std::optional<Bytes> Files::readPackaged(std::string_view path) {
    auto file = resolve(packageRoot(), path);
    return file ? readWhole(*file) : std::nullopt;
}

bool Files::packagedExists(std::string_view path) {
    auto file = resolve(packageRoot(), path);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

std::optional<Bytes> Files::readStored(std::string_view path) {
    auto file = resolve(storageRoot(), path);
    return file ? readWhole(*file) : std::nullopt;
}

bool Files::storedExists(std::string_view path) {
    auto file = resolve(storageRoot(), path);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

bool Files::writeStored(std::string_view path, std::span<const uint8_t> bytes) {
    auto file = resolve(storageRoot(), path);
    if (!file) return false;
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    // create_directories returns false for folders that already exist, so ec is what tells a
    // failure.
    if (ec) return false;
    // A name of our own beside the target, so that the rename stays on one file system.
    static std::atomic<unsigned> serial{0};
    fs::path temp = *file;
    // The process id and the counter keep simultaneous writes, even to the same target, in
    // separate temporary files.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), file->c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool Files::removeStored(std::string_view path) {
    auto file = resolve(storageRoot(), path);
    std::error_code ec;
    // False also when there was nothing to remove.
    return file && fs::remove(*file, ec);
}

std::vector<std::string> Files::listStored(std::string_view folder) {
    std::vector<std::string> names;
    auto dir = resolve(storageRoot(), folder);
    std::error_code ec;
    // An empty folder name is refused by resolve, so the storage root itself gives an empty list.
    if (!dir || !fs::is_directory(*dir, ec)) return names;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::removeStoredTree(std::string_view path) {
    auto target = resolve(storageRoot(), path);
    std::error_code ec;
    // On error remove_all returns the largest uintmax_t, which passes > 0, hence the test of ec.
    return target && fs::remove_all(*target, ec) > 0 && !ec;
}

void Files::readPackagedAsync(std::string path, ReadDone done) {
    // The file is read while the lambda is being built, so the result shows the file at the time
    // of the call. done must hold a function; only writeStoredAsync accepts an empty one.
    postCompletion([result = readPackaged(path), done = std::move(done)]() mutable { done(std::move(result)); });
}

void Files::readStoredAsync(std::string path, ReadDone done) {
    postCompletion([result = readStored(path), done = std::move(done)]() mutable { done(std::move(result)); });
}

void Files::writeStoredAsync(std::string path, Bytes bytes, std::function<void(bool)> done) {
    // Written before this returns, so a read that follows already sees the new content, even
    // before done has run.
    const bool ok = writeStored(path, bytes);
    postCompletion([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

}  // namespace platform
