#pragma once

#include <functional>
#include <map>

#include "platform/storage/storage.hpp"

namespace qx {

/// Files that last only as long as this object.
class MemoryStorage final : public Storage {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const auto file = files_.find(name);
        if (file == files_.end()) return std::nullopt;
        return file->second;
    }

    bool write(std::string_view name, std::string_view bytes) override {
        if (full_) return false;
        files_[std::string(name)] = bytes;
        return true;
    }

    /// While full, every write fails.
    void setFull(bool full) { full_ = full; }

private:
    std::map<std::string, std::string, std::less<>> files_;
    bool full_ = false;
};

}  // namespace qx
