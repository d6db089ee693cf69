/*
 * Decodes a stream in two passes. The first walks the records in order and files libraries, texts
 * and arrays under their ids as views into the stream; the second starts at the root class,
 * follows the ids and copies the texts out. Both draw on one allowance for unfolded size and
 * report trouble by failing the cursor, which stays failed. The cursor is checked after each pass,
 * so a half-read object is not returned. The stream's bytes must stay in place until read returns.
 */
#include <map>

#include "platform/formats/nrbf.hpp"
#include "platform/formats/nrbf_records.hpp"

namespace qx::nrbf {
namespace {

/// Runs of nulls and references let a few bytes stand for a great many, so what they unfold to is bounded too.
constexpr std::size_t kMostUnfoldedBytes = 8 << 20;

/// Walks the bytes. After the first failure every read gives zero or nothing, so callers check once per loop.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t left() const { return rest_.size(); }

    bool require(bool condition) {
        // Dropping the rest makes later takes come up empty, which is how one failure carries over
        // to the reads after it.
        if (!condition) ok_ = false, rest_ = {};
        return ok_;
    }

    std::uint8_t byte() {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }

    Record record() { return static_cast<Record>(byte()); }

    // Least significant byte first: 01 02 00 00 gives 1 + 512 = 513.
    std::int32_t integer() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    std::size_t count() {
        const std::int32_t value = integer();
        return require(value >= 0) ? static_cast<std::size_t>(value) : 0;
    }

    // The length comes in groups of seven bits, lowest first, with the high bit set on all but the
    // last: 0x96 0x01 gives 22 + 128 = 150. Five groups without an end fail the read; they can
    // hold 35 bits, hence the 64-bit length.
    std::string_view string() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t group = byte();
            length |= std::uint64_t{group & 0x7Fu} << shift;
            if (group < 0x80) return take(length);
        }
        require(false);
        return {};
    }

private:
    std::string_view take(std::uint64_t length) {
        // Compared before it is narrowed to size_t, so a huge length cannot wrap into a small one.
        if (!require(length <= rest_.size())) return {};
        const std::string_view taken = rest_.substr(0, static_cast<std::size_t>(length));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
    bool ok_ = true;
};

/// Gathers the records by id first and joins them afterwards, since a reference may point either way.
class Reader {
public:
    explicit Reader(std::string_view stream) : in_(stream) {}

    std::optional<Object> root() && {
        header();
        // Running out of bytes fails the cursor, so the loop ends even without an End record.
        // Bytes after End are not looked at.
        for (Record kind = in_.record(); in_.ok() && kind != Record::End; kind = in_.record()) topLevel(kind);
        if (!in_.ok() || !class_) return std::nullopt;
        Object object = join(*class_);
        // Joining can still fail, on a missing library, a bad reference or a spent allowance.
        if (!in_.ok()) return std::nullopt;
        return object;
    }

private:
    using Id = std::int32_t;
    using Slot = std::optional<Id>;  ///< A member or an element: the id of its value, or null.
    using Slots = std::vector<Slot>;

    // Once the record is read without failure, the three lists have the same length and share an
    // index.
    struct Class {
        std::string_view name;
        Id library = 0;
        std::vector<std::string_view> memberNames;
        std::vector<MemberType> memberTypes;
        Slots values;
    };

    void header() {
        in_.require(in_.record() == Record::Header);
        rootId_ = in_.integer();
        in_.integer();  // The id of the remoting headers, which a plain object does not have.
        in_.require(in_.integer() == kMajorVersion);
        in_.require(in_.integer() == kMinorVersion);
    }

    void topLevel(Record kind) {
        switch (kind) {
            case Record::Library: libraryRecord(); break;
            case Record::Class: classRecord(); break;
            case Record::String: stringRecord(); break;
            case Record::StringArray: arrayRecord(); break;
            default: in_.require(false);
        }
    }

    void libraryRecord() {
        const Id id = in_.integer();
        in_.require(libraries_.emplace(id, in_.string()).second);
    }

    // Accepts a single class record, which must carry the root id from the header. Its library is
    // looked up only in join, since that record may come later.
    void classRecord() {
        Class found;
        in_.require(!class_ && in_.integer() == rootId_);
        found.name = in_.string();
        const std::size_t members = in_.count();
        // With 10 bytes left, at most 5 members pass, so a false count is caught before the lists
        // grow.
        in_.require(members <= in_.left() / 2);  // Each takes a name and a type at the least.
        for (std::size_t i = 0; i < members && in_.ok(); ++i) found.memberNames.push_back(in_.string());
        for (std::size_t i = 0; i < members && in_.ok(); ++i) {
            const auto type = static_cast<MemberType>(in_.byte());
            in_.require(type == MemberType::String || type == MemberType::StringArray);
            found.memberTypes.push_back(type);
        }
        found.library = in_.integer();
        found.values = slots(members, true);
        class_ = std::move(found);
    }

    Id stringRecord() {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const Id id = in_.integer();
        return define(id, in_.string());
    }

    Id arrayRecord() {
        const Id id = in_.integer();
        return define(id, slots(in_.count(), false));
    }

    Id define(Id id, std::variant<std::string_view, Slots> value) {
        // An id must be new and not the root's. A reference to the root therefore finds no value,
        // and joining cannot run in circles.
        in_.require(id != rootId_ && values_.emplace(id, std::move(value)).second);
        return id;
    }

    // Reads records until count slots are filled; a library record may stand between them and
    // fills none. Elements of an array are read with mayHoldArrays false, so the recursion goes
    // only one level deep. No memory is reserved from the count, which is still unproven at this
    // point.
    Slots slots(std::size_t count, bool mayHoldArrays) {
        Slots found;
        const auto nulls = [&](std::size_t run) {
            // An empty run would make no progress and a long one would overfill. With 5 slots and
            // 1 filled, a run of 4 passes and a run of 5 fails.
            if (in_.require(run > 0 && run <= count - found.size()) && unfold(run, sizeof(Text)))
                found.resize(found.size() + run);
        };
        while (in_.ok() && found.size() < count) {
            switch (in_.record()) {
                case Record::String: found.emplace_back(stringRecord()); break;
                case Record::Reference: found.emplace_back(in_.integer()); break;
                case Record::Null: nulls(1); break;
                case Record::ShortNullRun: nulls(in_.byte()); break;
                case Record::LongNullRun: nulls(in_.count()); break;
                case Record::Library: libraryRecord(); break;
                case Record::StringArray:
                    if (in_.require(mayHoldArrays)) found.emplace_back(arrayRecord());
                    break;
                default: in_.require(false);
            }
        }
        return found;
    }

    Object join(const Class& source) {
        const auto library = libraries_.find(source.library);
        if (!in_.require(library != libraries_.end())) return {};

        Object object{std::string(source.name), std::string(library->second), {}};
        for (std::size_t i = 0; i < source.values.size() && in_.ok(); ++i) {
            const Slot slot = source.values[i];
            Member member{std::string(source.memberNames[i]), {}};
            // The declared type decides which kind of value is demanded, so an array under a text
            // member fails the stream.
            if (slot && source.memberTypes[i] == MemberType::StringArray)
                member.value = arrayAt(*slot);
            else
                member.value = textAt(slot);
            object.members.push_back(std::move(member));
        }
        return object;
    }

    // Charges for each use rather than each record: when nine members refer to one text of 1 MiB,
    // eight use up the 8 MiB and the ninth fails. A null slot costs nothing here and is no
    // failure.
    Text textAt(Slot slot) {
        const auto* text = slot ? valueAt<std::string_view>(*slot) : nullptr;
        if (!text || !unfold(text->size(), 1)) return std::nullopt;
        return std::string(*text);
    }

    // Elements are looked up as texts, so a reference from one array to another fails the stream.
    TextArray arrayAt(Id id) {
        TextArray array;
        if (const Slots* elements = valueAt<Slots>(id); elements && unfold(elements->size(), sizeof(Text)))
            for (const Slot element : *elements) array.push_back(textAt(element));
        return array;
    }

    /// A dangling id, or a value of the other kind, fails the stream.
    template <class Kind>
    const Kind* valueAt(Id id) {
        const auto entry = values_.find(id);
        const Kind* value = entry == values_.end() ? nullptr : std::get_if<Kind>(&entry->second);
        return in_.require(value != nullptr) ? value : nullptr;
    }

    bool unfold(std::size_t count, std::size_t bytesEach) {
        // Dividing the allowance, rather than multiplying the count, keeps a large count from
        // overflowing.
        if (!in_.require(count <= allowance_ / bytesEach)) return false;
        allowance_ -= count * bytesEach;
        return true;
    }

    Cursor in_;
    Id rootId_ = 0;
    std::optional<Class> class_;
    std::map<Id, std::string_view> libraries_;
    std::map<Id, std::variant<std::string_view, Slots>> values_;
    std::size_t allowance_ = kMostUnfoldedBytes;
};

// When names repeat, the first member wins.
const Member* findMember(const Object& object, std::string_view name) {
    for (const Member& member : object.members)
        if (member.name == name) return &member;
    return nullptr;
}

}  // namespace

const std::string* Object::text(std::string_view name) const {
    const Member* member = findMember(*this, name);
    const Text* value = member ? std::get_if<Text>(&member->value) : nullptr;
    // The pointer leads into this object, so it lasts only while the members are left unchanged.
    return value && *value ? &**value : nullptr;
}

const TextArray* Object::array(std::string_view name) const {
    const Member* member = findMember(*this, name);
    return member ? std::get_if<TextArray>(&member->value) : nullptr;
}

std::optional<Object> read(std::string_view stream) {
    return Reader(stream).root();
}

}  // namespace qx::nrbf
