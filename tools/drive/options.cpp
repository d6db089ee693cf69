/*
 * Starts from a default HeadlessOptions and overwrites one field per option, so an option left out
 * keeps its default and one given twice takes the later value. Values that need parsing go through
 * Arguments, the rest are used as text. The first error throws, so the caller gets a complete
 * description or none.
 */
#include "drive/options.hpp"

#include <algorithm>

#include "drive/arguments.hpp"
#include "platform/storage/disk_storage.hpp"

namespace qx {
namespace {

constexpr std::string_view kUsage =
    "usage: drive [--seed N] [--data DIR] [--size WxH] [--notch PIXELS] [--language NAME] [--now SECONDS]"
    " [--zone SECONDS] [--offline]";

Vec2 parseSize(std::string text) {
    // "480x800" becomes "480 800", which Arguments can then read as two separate integers.
    std::replace(text.begin(), text.end(), 'x', ' ');
    Arguments sides(text);
    // A braced list is evaluated left to right, so the width is read before the height.
    const Vec2 size{sides.integer(), sides.integer()};
    if (std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192) throw DriveError("no such screen size");
    return size;
}

}  // namespace

HeadlessOptions parseOptions(std::span<char*> words) {
    HeadlessOptions options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string option = words[i];
        if (option == "--offline") {
            options.offline = true;
            continue;
        }
        // Every option but --offline needs a value, so the index moves on to it here. An option
        // that comes last, known or not, ends in the usage text.
        if (++i == words.size()) throw DriveError(std::string(kUsage));
        const std::string value = words[i];
        if (option == "--seed") {
            options.seed = static_cast<std::uint64_t>(Arguments(value).integer());
        } else if (option == "--data") {
            auto storage = std::make_shared<DiskStorage>(value);
            // A folder that cannot be locked is most likely unwritable too: the game plays on without saves.
            if (storage->claim() == DiskStorage::Claim::InUse)
                throw DriveError("another copy of the game is using " + value);
            options.storage = std::move(storage);
        } else if (option == "--size") {
            options.size = parseSize(value);
        } else if (option == "--notch") {
            const auto top = static_cast<float>(Arguments(value).number());
            // A notch of 90 gives 90 at the top and 45 at the bottom.
            options.notch = {.top = top, .bottom = top / 2};
        } else if (option == "--language") {
            options.language = value;
        } else if (option == "--now") {
            options.now = Arguments(value).number();
        } else if (option == "--zone") {
            options.zone = Arguments(value).number();
        } else {
            throw DriveError(std::string(kUsage));
        }
    }
    return options;
}

}  // namespace qx
