#include "platform/storage/disk_storage.hpp"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {
namespace {

namespace fs = std::filesystem;

/// An open file descriptor; the standard streams cannot flush as far as the disk.
class File {
public:
    File(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(); }

    bool isOpen() const { return descriptor_ >= 0; }
    bool flush() { return ::fsync(descriptor_) == 0; }
    bool close() { return isOpen() && ::close(std::exchange(descriptor_, -1)) == 0; }

    /// Nothing unless it is a plain file of at most `largest` bytes, also if it grows while it is read.
    std::optional<std::string> readAll(std::size_t largest) {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::uintmax_t>(status.st_size) > largest)
            return std::nullopt;
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, 16384> chunk;
        for (;;) {
            const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size());
            if (count == 0) return bytes;
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > largest) return std::nullopt;
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    }

    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int descriptor_;
};

}  // namespace

DiskStorage::DiskStorage(fs::path folder) : folder_(std::move(folder)) {}

DiskStorage::~DiskStorage() {
    if (lock_ >= 0) ::close(lock_);
}

std::optional<std::string> DiskStorage::read(std::string_view name) const {
    // Opening a pipe would otherwise wait for a writer that never comes.
    File file(folder_ / name, O_RDONLY | O_NONBLOCK);
    return file.isOpen() ? file.readAll(kLargestFile) : std::nullopt;
}

bool DiskStorage::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::symlink_status(folder_ / name, ignored).type() != fs::file_type::not_found;
}

bool DiskStorage::write(std::string_view name, std::string_view bytes) {
    const fs::path target = folder_ / name;
    const fs::path draft = fs::path(target) += ".new";

    std::error_code ignored;  // A folder that cannot be made shows when the draft is created.
    fs::create_directories(target.parent_path(), ignored);

    // The rename replaces whatever stands at the target, a link or a pipe included, and never writes through it.
    if (!writeDraft(draft, bytes) || !works(Step::Rename) || ::rename(draft.c_str(), target.c_str()) != 0) {
        fs::remove(draft, ignored);
        return false;
    }
    // Makes the rename itself outlast a power cut. Not every file system can, and the file is whole either way.
    File(target.parent_path(), O_RDONLY | O_DIRECTORY).flush();
    return true;
}

bool DiskStorage::rename(std::string_view from, std::string_view to) {
    const fs::path source = folder_ / from;
    const fs::path target = folder_ / to;
    // Only one copy of the game plays on a folder, so nothing takes the name between the look and the rename.
    if (exists(to) || !works(Step::Rename) || ::rename(source.c_str(), target.c_str()) != 0) return false;
    File(target.parent_path(), O_RDONLY | O_DIRECTORY).flush();
    return true;
}

bool DiskStorage::writeDraft(const fs::path& draft, std::string_view bytes) const {
    if (!works(Step::Create)) return false;
    // A draft left by a crash is ours to replace; whatever else stands there is not to be written through.
    std::error_code ignored;
    fs::remove(draft, ignored);
    File file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) return false;
    if (!works(Step::Write)) {
        file.writeAll(bytes.substr(0, bytes.size() / 2));
        return false;
    }
    return file.writeAll(bytes) && works(Step::Flush) && file.flush() && works(Step::Close) && file.close();
}

DiskStorage::Claim DiskStorage::claim() {
    if (lock_ >= 0) return Claim::Held;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    const fs::path path = folder_ / kLockFile;
    const auto open = [&](int flags) { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644); };
    int descriptor = open(O_RDWR | O_CREAT);
    // A folder that cannot be written may still hold the lock file, and a lock needs no more than reading.
    if (descriptor < 0) descriptor = open(O_RDONLY);
    if (descriptor < 0) return Claim::Unavailable;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool inUse = errno == EWOULDBLOCK;
        ::close(descriptor);
        return inUse ? Claim::InUse : Claim::Unavailable;
    }
    lock_ = descriptor;
    return Claim::Held;
}

}  // namespace qx
