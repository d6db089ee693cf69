/*
 * Checks write() and read() against streams built by hand from small record helpers. The first
 * test compares both directions with one exact stream, the second reads a stream with other ids,
 * another order and shared texts, and the third damages a readable stream and expects no object.
 * Records refer to one another by id, so the ids passed to the helpers must agree.
 */
#include "platform/formats/nrbf.hpp"

#include <gtest/gtest.h>

namespace qx::nrbf {
namespace {

using namespace std::string_literals;

// Streams are spelled out here byte by byte, so that the writer and the reader cannot be wrong together.
std::string i32(std::int32_t value) {
    // Lowest byte first: 300 becomes 2C 01 00 00 and -1 becomes four FF bytes.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}
// One byte of length serves only below 128 bytes. Longer texts spread it over seven-bit groups,
// lowest first: 300 becomes AC 02.
std::string text(const std::string& value) {
    return char(value.size()) + value;
}
// Seventeen bytes, which substr(17) below cuts off to put another header in front.
std::string header(int root) {
    return '\0' + i32(root) + i32(-1) + i32(1) + i32(0);
}
std::string library(int id) {
    return '\x0C' + i32(id) + text("Lib");
}
std::string string(int id, const std::string& value) {
    return '\x06' + i32(id) + text(value);
}
std::string reference(int id) {
    return '\x09' + i32(id);
}
std::string array(int id, int length) {
    return '\x11' + i32(id) + i32(length);
}
const std::string kEnd = "\x0B";
/// Up to the values of a class with an array "list" and a text "name".
const std::string kStart = header(1) + library(2) + '\x05' + i32(1) + text("Save") + i32(2) + text("list") +
                           text("name") + "\x06\x01" + i32(2);

TEST(Nrbf, WritesTheRecordsInTheStandardOrder) {
    const std::string longText(300, 'x');
    const Object object{"Save", "Lib", {{"list", TextArray{"a", std::nullopt, longText}}, {"name", Text("é")}}};
    // The array's record follows the class's values, so the name takes 4 and the array's texts 5
    // and 6. The null takes no id.
    const std::string stream = kStart + reference(3) + string(4, "é") + array(3, 3) + string(5, "a") + '\x0A' + '\x06' +
                               i32(6) + "\xAC\x02" + longText + kEnd;
    EXPECT_EQ(write(object), stream);
    EXPECT_EQ(read(stream), object);
}

TEST(Nrbf, ReadsAnotherWritersIdsOrderSharedTextsAndNullRuns) {
    // The name refers ahead to -4 inside the last array. One run of two nulls fills "none" and
    // "gone", and the list's six entries are 1 + 2 + 1 + 2.
    const std::string stream = header(70) + library(9) + '\x05' + i32(70) + text("Save") + i32(5) + text("name") +
                               text("inline") + text("none") + text("gone") + text("list") + "\x01\x06\x01\x06\x06" +
                               i32(9) + reference(-4) + array(8, 1) + string(5, "same") + "\x0D\x02" + reference(6) +
                               array(6, 6) + reference(5) + "\x0D\x02" + string(-4, "later") + '\x0E' + i32(2) + kEnd;
    const std::optional<Object> object = read(stream);
    ASSERT_TRUE(object);
    EXPECT_EQ(*object->text("name"), "later");
    EXPECT_EQ(*object->array("inline"), TextArray{"same"});
    EXPECT_EQ(*object->array("list"), (TextArray{"same", {}, {}, "later", {}, {}}));
    EXPECT_FALSE(object->text("none") || object->array("gone") || object->text("list") || object->text("other"));
}

TEST(Nrbf, RefusesMalformedStreams) {
    const std::string values = reference(3) + string(4, "n");
    // About 115 KB, in which 9999 references to one text of 65536 bytes would grow to some 655 MB
    // if each made a copy.
    std::string bomb =
        kStart + reference(3) + '\x06' + i32(4) + "\x80\x80\x04" + std::string(65536, 'x') + array(3, 9999);
    for (int i = 0; i < 9999; ++i) bomb += reference(4);

    // The undamaged stream must be readable, or the cases below could fail for reasons other than
    // their own.
    ASSERT_TRUE(read(kStart + values + array(3, 0) + kEnd));
    // The run of INT32_MAX nulls agrees with its array's length, so comparing the two does not
    // catch it.
    const std::pair<const char*, std::string> cases[] = {
        {"no root", header(1) + library(2)},
        {"another root", header(7) + kStart.substr(17) + values + array(3, 0)},
        {"no library", header(1) + kStart.substr(17 + library(2).size()) + values + array(3, 0)},
        {"dangling reference", kStart + values},
        {"text where an array belongs", kStart + reference(4) + string(4, "n")},
        {"array inside itself", kStart + values + array(3, 1) + reference(3)},
        {"id used twice", kStart + values + array(3, 1) + string(4, "again")},
        {"negative length", kStart + values + array(3, -1)},
        {"length beyond the bytes", kStart + values + array(3, INT32_MAX)},
        {"run beyond the array", kStart + values + array(3, 1) + "\x0D\x02"},
        {"two thousand million nulls", kStart + values + array(3, INT32_MAX) + '\x0E' + i32(INT32_MAX)},
        {"one text referred to without end", bomb},
        {"text beyond the bytes", kStart + '\x0A' + '\x06' + i32(4) + "\xFF\xFF\xFF\xFF\x7F"},
        {"six bytes of length", kStart + '\x0A' + '\x06' + i32(4) + "\x80\x80\x80\x80\x80\x00"s},
        {"members beyond the bytes", header(1) + '\x05' + i32(1) + text("Save") + i32(INT32_MAX)},
        {"unknown record", kStart + values + array(3, 0) + '\x15'},
    };
    for (const auto& [what, stream] : cases) EXPECT_FALSE(read(stream + kEnd)) << what;
}

}  // namespace
}  // namespace qx::nrbf
