/*
 * Keeps files in a map by name, with a switch that makes changes fail as on a full disk while
 * reads go on.
 */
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

    bool rename(std::string_view from, std::string_view to) override {
        const auto file = files_.find(from);
        // A taken `to` is refused, which also covers renaming a file to its own name.
        if (full_ || file == files_.end() || files_.contains(to)) return false;
        // Inserting into a map leaves its iterators valid, so `file` can still be erased
        // afterwards.
        files_[std::string(to)] = std::move(file->second);
        files_.erase(file);
        return true;
    }

    /// While full, every write and rename fails.
    void setFull(bool full) { full_ = full; }

private:
    std::map<std::string, std::string, std::less<>> files_;
    bool full_ = false;
};

}  // namespace qx
