/*
 * Checks that the null tests of QoCore::MonoUtils count a node as null both when no pointer is
 * given and from the moment the world destroys it, even while a raw pointer to it still exists.
 */
#include "QoServices/QoCore/MonoUtils.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class MonoUtilsTest : public ::testing::Test, protected quill::testkit::WorldFixture {};

TEST_F(MonoUtilsTest, NothingAndDestroyedObjectsAreNull) {
    quill::Scene& scene = world->CreateScene("Scene", nullptr);
    quill::Node& node = world->CreateNode("Node", nullptr, &scene);
    const quill::NodeRef ref{node};
    EXPECT_TRUE(QoCore::MonoUtils::IsNull(static_cast<const quill::Node*>(nullptr)));
    EXPECT_TRUE(QoCore::MonoUtils::HasContent(ref));
    world->Destroy(node);
    EXPECT_TRUE(QoCore::MonoUtils::IsNull(ref));
    EXPECT_TRUE(QoCore::MonoUtils::IsNull(&node)) << "destroyed but not yet freed";
}

} // namespace
