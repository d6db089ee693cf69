#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/graphics/sprite.hpp"

namespace qx {

class Font;

/// A baked file or a name in it is missing or damaged. The message is one line, fit to show.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A texture: premultiplied RGBA sprites, or one channel of distance fields.
struct Page {
    std::string file;
    int width = 0;
    int height = 0;
    int channels = 4;
};

/// The baked assets. Opening them reads only the index; it never changes afterwards, so many games may share one.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);
    ~Assets();

    /// Throws AssetError for an unknown name. Scenes look their sprites up as they are built, so any test finds it.
    Sprite sprite(std::string_view name) const;
    /// Null for an unknown name.
    Sprite findSprite(std::string_view name) const;
    std::span<const SpriteData> sprites() const;
    /// Opaque white all over, for flat colour and gradients.
    Sprite white() const;

    /// "basic" (English and numbers), "alphabetic", "cyrillic" (only its letters) or "chinese".
    /// Throws AssetError for any other name.
    const Font* font(std::string_view name) const;

    std::span<const Page> pages() const;

    const std::filesystem::path& folder() const;
    /// The bytes of a baked file, such as "alltexts.xml"; nothing if it is missing.
    std::optional<std::string> file(std::string_view name) const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

}  // namespace qx
