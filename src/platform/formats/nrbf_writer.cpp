/*
 * Turns an object into a binary stream in one pass: header, library, class record with the member
 * names and types, member values, postponed arrays, end mark. A text member is written where it
 * stands, while an array member leaves a numbered reference and waits in a queue until the object
 * is complete. One counter numbers texts and arrays alike, so the order of the calls decides the
 * ids.
 */
#include <utility>

#include "platform/formats/nrbf.hpp"
#include "platform/formats/nrbf_records.hpp"

namespace qx::nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

class Writer {
public:
    // Callable only on a temporary, since it moves the bytes out and uses up the ids.
    std::string stream(const Object& root) && {
        record(Record::Header);
        for (const std::int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) integer(field);

        record(Record::Library);
        integer(kLibraryId);
        string(root.libraryName);

        classRecord(root);
        for (const Member& member : root.members) memberValue(member);
        for (const auto& [id, elements] : pendingArrays_) arrayRecord(id, *elements);

        record(Record::End);
        return std::move(bytes_);
    }

private:
    void classRecord(const Object& root) {
        record(Record::Class);
        integer(kRootId);
        string(root.className);
        integer(static_cast<std::int32_t>(root.members.size()));
        for (const Member& member : root.members) string(member.name);
        for (const Member& member : root.members) {
            const bool isText = std::holds_alternative<Text>(member.value);
            byte(static_cast<std::uint8_t>(isText ? MemberType::String : MemberType::StringArray));
        }
        integer(kLibraryId);
    }

    /// Texts stand in place; an array is referred to and follows the object.
    void memberValue(const Member& member) {
        if (const Text* value = std::get_if<Text>(&member.value)) return text(*value);
        // The queue points into the caller's object. For a text "a" followed by an array of "b"
        // and "c", "a" gets id 3, the array 4, "b" 5 and "c" 6.
        pendingArrays_.emplace_back(nextId_, &std::get<TextArray>(member.value));
        record(Record::Reference);
        integer(nextId_++);
    }

    void arrayRecord(std::int32_t id, const TextArray& elements) {
        record(Record::StringArray);
        integer(id);
        integer(static_cast<std::int32_t>(elements.size()));
        for (const Text& element : elements) text(element);
    }

    void text(const Text& value) {
        // A null takes no id.
        if (!value) return record(Record::Null);
        record(Record::String);
        integer(nextId_++);
        string(*value);
    }

    void string(std::string_view value) {
        std::size_t length = value.size();
        // Seven bits a byte, lowest first, with the high bit set while more follow: length 300
        // becomes AC 02.
        for (; length >= 0x80; length >>= 7) byte(static_cast<std::uint8_t>(length | 0x80));
        byte(static_cast<std::uint8_t>(length));
        bytes_ += value;
    }

    void integer(std::int32_t value) {
        // Lowest byte first, whatever the machine's own order.
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(value >> shift));
    }

    void record(Record kind) { byte(static_cast<std::uint8_t>(kind)); }
    void byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }

    std::string bytes_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::vector<std::pair<std::int32_t, const TextArray*>> pendingArrays_;
};

}  // namespace

std::string write(const Object& root) {
    return Writer().stream(root);
}

}  // namespace qx::nrbf
