/*
 * Reads the index of the baked assets and answers lookups by name from it. The constructor takes
 * the index word by word, the first word of an entry deciding which reader consumes the rest. Only
 * afterwards does it link names, sprite parts and fonts, because those links are pointers into
 * storage that must no longer move. Entries lean on earlier ones: a page comes before the pictures
 * on it, and a glyph before its kerning.
 */
#include "platform/graphics/assets.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>

#include "platform/formats/number_text.hpp"
#include "platform/graphics/font.hpp"

namespace qx {
namespace {

/// In the order in which a glyph that one lacks is looked for in the next.
constexpr std::array<std::string_view, 4> kFontNames{"basic", "alphabetic", "cyrillic", "chinese"};

/// The words of the index, which the baker writes.
class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}

    bool more() const { return !rest_.empty(); }

    // Each word, the last one included, must end in a single space or line break; two in a row
    // would give an empty word. The result points into the text, which must outlive it.
    std::string_view word() {
        const std::size_t end = rest_.find_first_of(" \n");
        if (end == std::string_view::npos) throw AssetError("The index of the assets is cut short");
        const std::string_view found = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return found;
    }
    float number() { return static_cast<float>(parseDouble(word())); }
    int integer() { return parseInt(word()); }
    // Braces evaluate the two reads from left to right; parentheses would leave their order open.
    Vec2 pair() { return Vec2{number(), number()}; }

private:
    std::string_view rest_;
};

/// Where a picture lies in a page.
struct Placement {
    int page;
    Vec2 pixels;
    Rect uv;
};

Placement readPlacement(Words& words, std::span<const Page> pages) {
    const int page = words.integer();
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) throw AssetError("The index names no such page");
    const Vec2 pageSize(pages[page].width, pages[page].height);
    // On a page of 256 by 256, corner (0, 64) and pixels (32, 16) give a uv from (0, 0.3125) to
    // (0.125, 0.25). Its min belongs to the picture's bottom left, so min.y is the larger.
    const Vec2 corner = words.pair();
    const Vec2 pixels = words.pair();
    // Pages are stored top row first.
    return {page, pixels, {(corner + Vec2(0, pixels.y)) / pageSize, (corner + Vec2(pixels.x, 0)) / pageSize}};
}

SpriteData readSprite(Words& words, std::span<const Page> pages) {
    SpriteData sprite{.name = std::string(words.word())};
    const Placement placement = readPlacement(words, pages);
    sprite.page = placement.page;
    sprite.uv = placement.uv;
    sprite.hidden = words.integer() != 0;
    sprite.size = words.pair();

    // The index measures from the top left corner, y down.
    constexpr Vec2 kFlip(1, -1);
    // With size (100, 40) and pivot (50, 40), the stored pivot is (0, -20), measured from the
    // centre with y up. An ink corner at (10, 5) becomes (-40, 35), measured from the pivot.
    const Vec2 pivot = words.pair();
    const Vec2 topLeft = (words.pair() - pivot) * kFlip;
    const Vec2 bottomRight = (words.pair() - pivot) * kFlip;
    sprite.pivot = (pivot - sprite.size / 2.f) * kFlip;
    sprite.ink = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    sprite.slice = Insets{words.number(), words.number(), words.number(), words.number()};
    return sprite;
}

void readGlyph(Words& words, std::span<const Page> pages, Font& font) {
    const Placement placement = readPlacement(words, pages);
    const auto character = static_cast<char32_t>(words.integer());
    // The divisor is the pixels in one em: 32 pixels at 64 are half an em.
    const Vec2 size = placement.pixels / words.number();
    const float advance = words.number();
    const Vec2 topLeft = words.pair();
    // This replaces the whole glyph and empties its kerning, so kerning read earlier would be
    // lost.
    font.glyphs[character] = {
        advance, {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, placement.uv, placement.page};
}

void readKerning(Words& words, Font& font) {
    Glyph& first = font.glyphs[static_cast<char32_t>(words.integer())];
    const auto second = static_cast<char32_t>(words.integer());
    first.kerning.emplace_back(second, words.number());
}

void requireFile(const std::filesystem::path& path) {
    // With an error code, a failed check counts as a missing file instead of throwing a filesystem
    // exception.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) throw AssetError("The asset " + path.string() + " is missing");
}

std::size_t fontIndex(std::string_view name) {
    const auto* found = std::find(kFontNames.begin(), kFontNames.end(), name);
    if (found == kFontNames.end()) throw AssetError("There is no font " + std::string(name));
    return found - kFontNames.begin();
}

}  // namespace

struct Assets::Index {
    std::filesystem::path folder;
    std::vector<Page> pages;
    std::vector<SpriteData> sprites;
    // The keys are views of the names inside the sprites and the values point at them, so the
    // vector must not change once this is filled.
    std::unordered_map<std::string_view, SpriteData*> spritesByName;
    std::array<Font, kFontNames.size()> fonts;
    Sprite white = nullptr;
};

Assets::Assets(std::filesystem::path folder) : index_(std::make_unique<Index>()) {
    Index& index = *index_;
    // Set before the call of file(), which looks in this folder.
    index.folder = std::move(folder);
    const std::optional<std::string> text = file("index.txt");
    if (!text) throw AssetError("The assets are missing from " + index.folder.string());

    for (Words words(*text); words.more();) {
        const std::string_view kind = words.word();
        // A kind that matches none of these names is read as a glyph, with the font's name as its
        // next word.
        if (kind == "page")
            index.pages.push_back(Page{std::string(words.word()), words.integer(), words.integer(), words.integer()});
        else if (kind == "file")
            requireFile(index.folder / words.word());
        else if (kind == "sprite")
            index.sprites.push_back(readSprite(words, index.pages));
        else if (kind == "kerning")
            readKerning(words, index.fonts[fontIndex(words.word())]);
        else
            readGlyph(words, index.pages, index.fonts[fontIndex(words.word())]);
    }

    for (SpriteData& sprite : index.sprites) {
        const std::string_view name = sprite.name;
        index.spritesByName[name] = &sprite;
        // "hero/arm" joins the parts of "hero", which must stand earlier in the index, or at()
        // throws. Only the first slash counts.
        if (const std::size_t slash = name.find('/'); slash != std::string_view::npos)
            index.spritesByName.at(name.substr(0, slash))->parts.push_back(&sprite);
    }
    // The last font leads back to the first, so a search that starts at any of them sees them all
    // and ends.
    for (std::size_t i = 0; i < index.fonts.size(); ++i)
        index.fonts[i].next = &index.fonts[(i + 1) % index.fonts.size()];
    index.white = sprite("white");
}

// Defined here because unique_ptr needs the complete Index to delete it.
Assets::~Assets() = default;

Sprite Assets::sprite(std::string_view name) const {
    const Sprite found = findSprite(name);
    if (!found) throw AssetError("There is no sprite " + std::string(name));
    return found;
}

Sprite Assets::findSprite(std::string_view name) const {
    const auto found = index_->spritesByName.find(name);
    return found != index_->spritesByName.end() ? found->second : nullptr;
}

std::span<const SpriteData> Assets::sprites() const {
    return index_->sprites;
}

Sprite Assets::white() const {
    return index_->white;
}

const Font* Assets::font(std::string_view name) const {
    return &index_->fonts[fontIndex(name)];
}

std::span<const Page> Assets::pages() const {
    return index_->pages;
}

const std::filesystem::path& Assets::folder() const {
    return index_->folder;
}

std::optional<std::string> Assets::file(std::string_view name) const {
    const std::filesystem::path path = index_->folder / name;
    std::error_code error;
    // On failure the size is the largest value of its type, so the error has to be checked before
    // the buffer is made.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), std::fclose);
    if (error || !stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Shortens the result to what was really read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
    return bytes;
}

}  // namespace qx
