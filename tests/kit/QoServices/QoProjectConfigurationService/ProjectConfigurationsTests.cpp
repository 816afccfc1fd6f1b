/*
 * Reads a ProjectConfigurations record from JSON text and checks that its environment field
 * decides which of the two nested configurations is handed out. The choice is made anew on each
 * call of Configuration, so changing the field is enough to switch. A value with no configuration
 * behind it gives a null pointer and one error in the log, which the fixture collects.
 */
#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"
#include "engine/content/Record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The production block leaves out AllowCheats, so the tests also see the default that an absent
// field keeps.
constexpr const char* CONFIGURATIONS = R"({
  "version": "1.4.2",
  "environment": "DEV",
  "productionConfiguration": {"AppName": "Quillmoor", "GooglePlayStoreUrl": "https://store.example/quillmoor"},
  "devConfiguration": {"AppName": "Quillmoor Dev", "AllowCheats": true, "GooglePlayStoreUrl": "https://store.example/dev"}
})";

class ProjectConfigurationsTest : public ::testing::Test {
protected:
    ProjectConfigurationsTest() {
        log.SetEcho(false);
        subscription = log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }

    quill::Log log;
    quill::Subscription subscription;
    std::vector<std::string> errors;
    // Each test gets a freshly read record, so it may change the environment without disturbing
    // the others.
    ProjectConfigurations configurations = quill::ReadRecord<ProjectConfigurations>(
        quill::ParseData(CONFIGURATIONS, "ProjectConfigurations.json"), "ProjectConfigurations.json");
};

TEST_F(ProjectConfigurationsTest, TheSwitchChoosesTheValues) {
    EXPECT_EQ(configurations.version, Version(1, 4, 2));
    const ProjectConfigurationBase* dev = configurations.Configuration(log);
    // A fatal check, since the lines below read through the pointer.
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->ConfigurationType(), ProjectEnvironmentType::DEV);
    EXPECT_EQ(dev->GooglePlayStoreUrl, "https://store.example/dev");
    EXPECT_TRUE(dev->AllowCheats);

    configurations.environment = ProjectEnvironmentType::PROD;
    const ProjectConfigurationBase* production = configurations.Configuration(log);
    ASSERT_NE(production, nullptr);
    EXPECT_EQ(production->ConfigurationType(), ProjectEnvironmentType::PROD);
    EXPECT_EQ(production->AppName, "Quillmoor");
    EXPECT_FALSE(production->AllowCheats);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectConfigurationsTest, AnyOtherSwitchGivesNoValuesAndAnError) {
    configurations.environment = ProjectEnvironmentType::NONE;
    EXPECT_EQ(configurations.Configuration(log), nullptr);
    // No enumerator has the value 7, so the message falls back to the number where NONE is printed
    // by name.
    configurations.environment = static_cast<ProjectEnvironmentType>(7);
    EXPECT_EQ(configurations.Configuration(log), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"Not familiar with project environment: NONE",
                                                "Not familiar with project environment: 7"}));
}

TEST_F(ProjectConfigurationsTest, UnknownFieldInOneEnvironmentIsNamed) {
    try {
        static_cast<void>(quill::ReadRecord<ProjectConfigurations>(
            quill::ParseData(R"({"devConfiguration": {"StoreUrl": ""}})", "ProjectConfigurations.json"),
            "ProjectConfigurations.json"));
        FAIL() << "the unknown field was accepted";
    } catch (const quill::ContentError& error) {
        // The error gives the path from the root of the record, which tells a bad field in
        // devConfiguration from one of the same name in productionConfiguration.
        EXPECT_NE(std::string{error.what()}.find("devConfiguration.StoreUrl"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace quillmoor
