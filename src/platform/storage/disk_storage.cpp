#include "platform/storage/disk_storage.hpp"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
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

    std::optional<std::string> readAll() {
        std::string bytes;
        std::array<char, 16384> chunk;
        for (;;) {
            const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size());
            if (count == 0) return bytes;
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return std::nullopt;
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

std::optional<std::string> DiskStorage::read(std::string_view name) const {
    File file(folder_ / name, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool DiskStorage::write(std::string_view name, std::string_view bytes) {
    const fs::path target = folder_ / name;
    const fs::path draft = fs::path(target) += ".new";

    std::error_code ignored;  // A folder that cannot be made shows when the draft is created.
    fs::create_directories(target.parent_path(), ignored);

    if (!writeDraft(draft, bytes) || !works(Step::Rename) || ::rename(draft.c_str(), target.c_str()) != 0) {
        fs::remove(draft, ignored);
        return false;
    }
    // Makes the rename itself outlast a power cut. Not every file system can, and the file is whole either way.
    File(target.parent_path(), O_RDONLY | O_DIRECTORY).flush();
    return true;
}

bool DiskStorage::writeDraft(const fs::path& draft, std::string_view bytes) const {
    if (!works(Step::Create)) return false;
    File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;
    if (!works(Step::Write)) {
        file.writeAll(bytes.substr(0, bytes.size() / 2));
        return false;
    }
    return file.writeAll(bytes) && works(Step::Flush) && file.flush() && works(Step::Close) && file.close();
}

}  // namespace qx
