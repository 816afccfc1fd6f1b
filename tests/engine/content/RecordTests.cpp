/*
 * Tests the way from JSON text to DataValue to described structs and back. ParseData makes the
 * tree, ReadRecord fills a struct from it by the fields named in its BOOST_DESCRIBE line, and
 * WriteData with PrintData goes the other way. The file name passed along serves to open the error
 * messages, so each failure can be traced to a file and a field.
 */
#include "engine/content/Record.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

// The gap in the values keeps number and position apart: PEAR is the second enumerator but has the
// value 3, so treating one as the other would fail.
enum class Fruit { APPLE = 0, PEAR = 3 };
BOOST_DESCRIBE_ENUM(Fruit, APPLE, PEAR)

struct Basket {
    std::string owner;
    Fruit fruit = Fruit::APPLE;
    std::vector<int> counts;
    std::optional<float> weight;
    glm::vec2 position{0.0f};
    Color tint = Color::White();
};
BOOST_DESCRIBE_STRUCT(Basket, (), (owner, fruit, counts, weight, position, tint))

struct Shelf {
    std::vector<Basket> baskets;
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (baskets))

TEST(RecordTest, ReadsAndWritesDescribedRecordsKeepingDefaultsForAbsentFields) {
    // The second basket is empty, so its fields must come out as the struct's defaults. The alpha
    // byte 80 of the tint is 128 / 255, about 0.502.
    const DataValue data = ParseData(R"({"baskets": [{"owner": "Ada", "fruit": "PEAR", "counts": [1, 2],
        "position": [1.5, -2], "tint": "#FF000080"}, {}]})",
                                     "shelf.json");
    const Shelf shelf = ReadRecord<Shelf>(data, "shelf.json");
    ASSERT_EQ(shelf.baskets.size(), 2u);
    EXPECT_EQ(shelf.baskets[0].fruit, Fruit::PEAR);
    EXPECT_EQ(shelf.baskets[0].counts, (std::vector<int>{1, 2}));
    EXPECT_FALSE(shelf.baskets[0].weight.has_value());
    EXPECT_FLOAT_EQ(shelf.baskets[0].position.y, -2.0f);
    EXPECT_NEAR(shelf.baskets[0].tint.a, 0.5f, 0.01f);
    EXPECT_EQ(shelf.baskets[1].owner, "");

    const Shelf again = ReadRecord<Shelf>(ParseData(PrintData(WriteData(shelf)), "again"), "again");
    EXPECT_EQ(again.baskets[0].owner, "Ada");
    // An enum can be written as its number on request, and the next line shows that reading takes
    // the number as well as the name.
    EXPECT_EQ(PrintData(WriteData(shelf.baskets[0].fruit, {EnumStyle::Number})), "3");
    EXPECT_EQ(ReadRecord<Basket>(ParseData(R"({"fruit": 3})", "n"), "n").fruit, Fruit::PEAR);
}

TEST(DataValueTest, ParsingKeepsKeyOrderAndALaterDuplicateReplacesTheValueInTheFirstPlace) {
    // The comment at the top is accepted. The last number is 2^64 - 1, too large for a signed
    // 64-bit integer, and must still count as an integer.
    const DataValue data = ParseData(R"(// a comment
        {"b": 1, "a": {"x": [1, 2.5, "s", null, true, {"deep": [[]]}]}, "b": [3], "big": 18446744073709551615})",
                                     "d.json");
    const DataValue::Object& members = data.AsObject();
    // Four keys are written but "b" twice, so three remain: "b" stays first and holds the later
    // value [3].
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[0].second, DataValue{DataValue::Array{DataValue{3}}});
    EXPECT_EQ(members[1].first, "a");
    const DataValue::Array& x = members[1].second.Find("x")->AsArray();
    ASSERT_EQ(x.size(), 6u);
    EXPECT_EQ(x[0], DataValue{1});
    EXPECT_EQ(x[1], DataValue{2.5});
    EXPECT_EQ(x[2], DataValue{"s"});
    EXPECT_TRUE(x[3].IsNull());
    EXPECT_EQ(x[4], DataValue{true});
    EXPECT_EQ(x[5], ParseData(R"({"deep": [[]]})", "e"));
    EXPECT_TRUE(members[2].second.IsInteger());
    EXPECT_EQ(ParseData("7", "n"), DataValue{7});
    // Printing is compared with printing after another parse, so nothing may be lost or reordered
    // on the way through text.
    EXPECT_EQ(PrintData(ParseData(PrintData(data), "again")), PrintData(data));
}

TEST(RecordTest, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Syntax errors and the number too large for a double come from parsing, the others from
    // matching the tree to the struct. All arrive as ContentError. Indices count from 0, so the
    // second basket is baskets[1].
    const Case cases[] = {
        {R"({"baskets": [{}, {"fruit": "PLUM"}]})",
         "shelf.json: baskets[1].fruit expected one of APPLE, PEAR, found \"PLUM\""},
        {R"({"baskets": [{"counts": [1, "two"]}]})",
         "shelf.json: baskets[0].counts[1] expected an integer, found \"two\""},
        {R"({"baskets": [{"colour": 1}]})", "shelf.json: baskets[0].colour is not a field of this record"},
        {R"({"baskets": {}})", "shelf.json: baskets expected an array, found an object"},
        {R"({"baskets": [)", "shelf.json: not valid JSON"},
        {R"({"baskets": [{"counts": [1e999]}]})", "shelf.json: a number out of range"},
    };
    for (const Case& c : cases) {
        try {
            (void)ReadRecord<Shelf>(ParseData(c.json, "shelf.json"), "shelf.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string{error.what()}.find(c.message), std::string::npos) << error.what();
        }
    }
    // Unknown fields are errors unless the caller asks to skip them, which lets data with
    // additional fields still be read.
    const DataValue stored = ParseData(R"({"owner": "Bo", "addedLater": true})", "doc");
    EXPECT_EQ(ReadRecord<Basket>(stored, "doc", {UnknownFields::Skip}).owner, "Bo");
}

} // namespace
} // namespace quill
