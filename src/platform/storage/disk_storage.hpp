#pragma once

#include <filesystem>

#include "platform/storage/storage.hpp"

namespace qx {

/// Files in a folder on disk. A write goes to a new file, which is flushed and then renamed over the old one, so
/// neither a crash nor a full disk can damage what was there.
class DiskStorage final : public Storage {
public:
    enum class Step { Create, Write, Flush, Close, Rename };

    /// The folder is created by the first write.
    explicit DiskStorage(std::filesystem::path folder);

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;

    /// Makes that step of every later write fail, as a bad disk would; `Write` fails half way through.
    void failAt(std::optional<Step> step) { failingStep_ = step; }

private:
    bool writeDraft(const std::filesystem::path& draft, std::string_view bytes) const;
    bool works(Step step) const { return failingStep_ != step; }

    std::filesystem::path folder_;
    std::optional<Step> failingStep_;
};

}  // namespace qx
