/*
 * Stores byte strings in the page's localStorage, under keys with a shared prefix. The class
 * methods build the keys and call small JavaScript functions, which catch the exceptions storage
 * throws and report them as -1 or false.
 */
#include "hosts/web/browser_storage.hpp"

#include <emscripten.h>

// A value holds one byte in each character.
// clang-format off
EM_JS(int, readItem, (const char* key, char* bytes, int room), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        // A missing item needs a value of its own, since 0 is the length of an empty one.
        if (value === null) return -1;
        for (let i = 0; i < Math.min(room, value.length); ++i) HEAPU8[bytes + i] = value.charCodeAt(i);
        return value.length;
    } catch (error) {
        return -1;
    }
});

// The bytes are converted in pieces of 8192 because each one becomes an argument of `apply`, and
// engines limit how many a call may take. 10000 bytes make pieces of 8192 and 1808.
EM_JS(bool, writeItem, (const char* key, const char* bytes, int size), {
    let value = "";
    for (let i = 0; i < size; i += 8192)
        value += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(i + 8192, size)));
    try {
        localStorage.setItem(UTF8ToString(key), value);
        return true;
    } catch (error) {
        return false;
    }
});
EM_JS(bool, renameItem, (const char* from, const char* to), {
    try {
        const value = localStorage.getItem(UTF8ToString(from));
        // An existing target is never overwritten, which also refuses renaming an item to itself.
        if (value === null || localStorage.getItem(UTF8ToString(to)) !== null) return false;
        localStorage.setItem(UTF8ToString(to), value);
        localStorage.removeItem(UTF8ToString(from));
        return true;
    } catch (error) {
        return false;
    }
});
// clang-format on

namespace qx {
namespace {

std::string keyOf(std::string_view name) {
    return "quillex/" + std::string(name);
}

}  // namespace

std::optional<std::string> BrowserStorage::read(std::string_view name) const {
    // With no room nothing is copied and only the length comes back, which sizes the buffer for
    // the second call.
    const int size = readItem(keyOf(name).c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    readItem(keyOf(name).c_str(), bytes.data(), size);
    return bytes;
}

bool BrowserStorage::write(std::string_view name, std::string_view bytes) {
    return writeItem(keyOf(name).c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

bool BrowserStorage::rename(std::string_view from, std::string_view to) {
    return renameItem(keyOf(from).c_str(), keyOf(to).c_str());
}

}  // namespace qx
