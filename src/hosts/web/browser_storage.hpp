#pragma once

#include "platform/storage/storage.hpp"

namespace qx {

/// Files in the browser's local storage, which replaces a value whole or not at all. Writes fail where it is refused.
class BrowserStorage final : public Storage {
public:
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    /// A copy under the new name, and only then the old one removed.
    bool rename(std::string_view from, std::string_view to) override;
};

}  // namespace qx
