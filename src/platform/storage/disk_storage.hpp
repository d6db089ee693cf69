#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/storage/storage.hpp"

namespace qx {

/// Files in a folder on disk. A write goes to a new file, which is flushed and then renamed over the old one, so
/// neither a crash nor a full disk can damage what was there.
class DiskStorage final : public Storage {
public:
    enum class Step { Create, Write, Flush, Close, Rename };
    enum class Claim {
        Held,         ///< This storage alone uses the folder until it is destroyed.
        InUse,        ///< Another storage, here or in another process, holds the folder.
        Unavailable,  ///< The folder or its lock file cannot be made or locked; it may well be unwritable too.
    };

    /// Only a plain file up to this size is read: anything else at a name is no file of ours.
    static constexpr std::size_t kLargestFile = std::size_t{16} << 20;
    /// Where the claim is kept, in the folder.
    static constexpr const char* kLockFile = "lock";

    /// The folder is created by the first write or claim.
    explicit DiskStorage(std::filesystem::path folder);
    DiskStorage(const DiskStorage&) = delete;
    DiskStorage& operator=(const DiskStorage&) = delete;
    ~DiskStorage() override;

    /// Never blocks: a pipe, a device, a folder or a file beyond kLargestFile reads as nothing.
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    /// In the same folder only.
    bool rename(std::string_view from, std::string_view to) override;
    std::string place() const override { return folder_.string(); }

    /// Claims the folder for as long as this storage lives, with an advisory lock on kLockFile. The system lets go
    /// of it when the process ends, however it ends, so a crash leaves no stale claim.
    Claim claim();

    /// Makes that step of every later write fail, as a bad disk would; `Write` fails half way through.
    void failAt(std::optional<Step> step) { failingStep_ = step; }

    const std::filesystem::path& folder() const { return folder_; }

private:
    bool writeDraft(const std::filesystem::path& draft, std::string_view bytes) const;
    bool works(Step step) const { return failingStep_ != step; }

    std::filesystem::path folder_;
    std::optional<Step> failingStep_;
    int lock_ = -1;
};

}  // namespace qx
