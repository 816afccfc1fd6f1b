/*
 * Exercises Version as a value: text is parsed into three integers, printed back in a normal form,
 * compared and hashed by its parts, and stored in records as a plain string. Bad text raises
 * std::invalid_argument from the constructor, but a ContentError naming the source when it arrives
 * through a record.
 */
#include "QoServices/QoCore/Version.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(VersionTest, ParsesAndPrintsBack) {
    const Version version{"1.2.3"};
    EXPECT_EQ(version, Version(1, 2, 3));
    EXPECT_EQ(version.ToString(), "1.2.3");
    // Blanks around a part and a leading plus sign are accepted and dropped on printing, so text
    // need not come back unchanged.
    EXPECT_EQ(Version(" 4 .+5\t. -6 ").ToString(), "4.5.-6");
    EXPECT_EQ(Version("01.002.0").ToString(), "1.2.0");
}

TEST(VersionTest, RefusesOtherTextWithOneMessage) {
    for (const char* text : {"1.2", "1.2.x", "1.2.3.4", "", "1..3", "1.2.3.", ".1.2", "1.2.3a", "+-1.2.3",
                             "1.2.+", "2147483648.0.0", "1,2,3", "1 2.3.4"}) {
        try {
            const Version version{text};
            ADD_FAILURE() << "\"" << text << "\" gave " << version.ToString();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid version string format. Expected X.Y.Z") << text;
        }
    }
    // The lowest int is spelled -2147483647 - 1 because 2147483648 doesn't fit a 32-bit int before
    // the minus is applied.
    EXPECT_EQ(Version("-2147483648.2147483647.0"), Version(-2147483647 - 1, 2147483647, 0));
}

TEST(VersionTest, ComparesPartByPartAsNumbers) {
    EXPECT_GT(Version(1, 10, 0), Version(1, 9, 99));
    EXPECT_LT(Version(1, 99, 99), Version(2, 0, 0));
    EXPECT_LT(Version(1, 4, 0), Version(1, 4, 1));
    EXPECT_FALSE(Version(1, 4, 0) < Version(1, 4, 0));
    EXPECT_NE(Version(1, 4, 0), Version(1, 4, 1));
    EXPECT_EQ(std::hash<Version>{}(Version{"1.4.0"}), std::hash<Version>{}(Version(1, 4, 0)));
}

TEST(VersionTest, StoredAsText) {
    EXPECT_EQ(quill::ReadRecord<Version>(quill::ParseData(R"("0.7.12")", "v.json"), "v.json"),
              Version(0, 7, 12));
    EXPECT_EQ(quill::WriteData(Version(3, 0, 1)), quill::DataValue{"3.0.1"});
    try {
        static_cast<void>(quill::ReadRecord<Version>(quill::ParseData(R"("0.7")", "v.json"), "v.json"));
        FAIL() << "a two-part version was read";
    } catch (const quill::ContentError& error) {
        EXPECT_NE(std::string{error.what()}.find("v.json"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace quillmoor
