#pragma once

#include "platform/storage/storage.hpp"

namespace qx {

/// Files in the browser's local storage, which replaces a value whole or not at all. Writes fail where it is refused.
class BrowserStorage final : public Storage {
public:
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
};

}  // namespace qx
