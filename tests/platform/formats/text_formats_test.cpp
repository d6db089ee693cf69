/*
 * Pins down how numbers and JSON pass to and from text when the input is awkward. Number parsing
 * answers 0 for what it cannot read. JsonReader leaves the target as it was for a missing key or a
 * null and reports a malformed text or a wrong type through ok(), which is asked after the fields
 * are read.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/formats/json.hpp"
#include "platform/formats/number_text.hpp"

namespace qx {
namespace {

TEST(NumberText, WritesFifteenDigitsWithAPoint) {
    EXPECT_EQ(doubleText(0), "0");
    EXPECT_EQ(doubleText(3912345678), "3912345678");
    EXPECT_EQ(doubleText(-2.5), "-2.5");
    // Fifteen significant digits: ten before the point leave five after it, and .123456789 rounds
    // to .12346.
    EXPECT_EQ(doubleText(3912345678.123456789), "3912345678.12346");
}

TEST(NumberText, ReadsTheConventionsOfAnyRegion) {
    // A separator that stands once is the decimal one, one that repeats groups digits, and where
    // both kinds occur the last is decimal. So "3,912,345" is whole but "3912345678,25" has a
    // fraction.
    const std::pair<const char*, double> doubles[] = {{"3912345678.25", 3912345678.25},
                                                      {"3912345678,25", 3912345678.25},
                                                      {"3,912,345.5", 3912345.5},
                                                      {"3.912.345,5", 3912345.5},
                                                      {"3,912,345", 3912345},
                                                      {" -1,5E+3\t", -1500},
                                                      {"+.5", 0.5},
                                                      {"", 0},
                                                      {"-", 0},
                                                      {"12x", 0},
                                                      {"1e", 0},
                                                      {"1e999", 0},
                                                      {"nan", 0},
                                                      {"inf", 0},
                                                      {"0x10", 0}};
    for (const auto& [text, value] : doubles) EXPECT_EQ(parseDouble(text), value) << text;

    const std::pair<const char*, int> ints[] = {
        {" +42 ", 42}, {"-2147483648", INT_MIN}, {"2147483648", 0}, {"1.5", 0}, {"+-1", 0}, {"", 0}};
    for (const auto& [text, value] : ints) EXPECT_EQ(parseInt(text), value) << text;
}

TEST(Json, AwkwardTextsSurviveTheRoundTrip) {
    const std::string awkward = "a \"quoted\\\" line\nof \x01 текст";
    JsonWriter writer;
    writer.field("text", awkward);
    JsonReader reader(std::move(writer).finish());
    std::string text;
    reader.field("text", text);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(text, awkward);
}

TEST(Json, MissingKeysKeepDefaultsHugeNumbersSaturateAndWrongTypesFail) {
    JsonReader reader(R"({"null":null,"big":18446744073709551615,"list":[-1e300,2],"extra":{"a":[]},"text":"1"})");
    int missing = 7, null = 8, big = 0;
    std::vector<int> list;
    reader.field("missing", missing);
    reader.field("null", null);
    reader.field("big", big);
    reader.field("list", list);
    EXPECT_TRUE(reader.ok());
    // 2^64 - 1 is held to INT_MAX, unlike in parseInt(), where one above INT_MAX gives 0.
    EXPECT_EQ((std::vector{missing, null, big}), (std::vector{7, 8, INT_MAX}));
    EXPECT_EQ(list, (std::vector{INT_MIN, 2}));

    // A quoted "1" is not taken as a number. This read comes last because it turns ok() false.
    reader.field("text", big);
    EXPECT_FALSE(reader.ok());
    // "[]" and "3" are valid JSON, but the root has to be an object.
    for (const char* text : {"", "[]", "3", "{", "{}{}"}) EXPECT_FALSE(JsonReader(text).ok()) << text;
}

}  // namespace
}  // namespace qx
