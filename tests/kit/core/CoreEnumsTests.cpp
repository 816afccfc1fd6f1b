/*
 * Compares the names and numbers of the core enums with tables written out by hand, so that
 * renaming, renumbering or reordering an enumerator fails a test. The actual tables are built
 * through Boost.Describe, which means an enum can be checked here only if it is described. A
 * second test checks the conversions between a value and its name that work on the same names.
 */
#include "core/BombType.h"
#include "core/BubbleColor.h"
#include "core/BubbleLifeCycleType.h"
#include "core/BubbleType.h"
#include "core/CellType.h"
#include "core/InGameBoostType.h"
#include "core/LevelDifficultyType.h"
#include "core/MissionElementType.h"
#include "core/PcType.h"
#include "core/SoundNameType.h"
#include "core/SoundType.h"
#include "engine/content/Record.h"

#include <boost/mp11.hpp>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// Lists an enum's enumerators as pairs of name and number, in the order of their description. Each
// one reaches the lambda as an object of its own type, hence the auto parameter.
template <class E>
std::vector<std::pair<std::string, int>> Table() {
    std::vector<std::pair<std::string, int>> table;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto enumerator) { table.emplace_back(enumerator.name, static_cast<int>(enumerator.value)); });
    return table;
}

using NameValues = std::vector<std::pair<std::string, int>>;

TEST(CoreEnumsTest, NamesAndValuesAreTheStoredOnes) {
    // Vectors compare element by element, so the order counts too: NA is -1 yet stands last.
    EXPECT_EQ(Table<BubbleColor>(), (NameValues{{"GREEN", 0},
                                                {"PINK", 1},
                                                {"BLUE", 2},
                                                {"YELLOW", 3},
                                                {"PURPLE", 4},
                                                {"ORANGE", 5},
                                                {"NA", -1}}));
    // The numbers jump from 0 to 2; closing the gap would change the values of BOMB and KEY.
    EXPECT_EQ(Table<BubbleType>(), (NameValues{{"NORMAL", 0}, {"BOMB", 2}, {"KEY", 3}}));
    // MEDUME is the exact spelling that names are matched against, so correcting it would alter
    // the text form.
    EXPECT_EQ(Table<BombType>(), (NameValues{{"SMALL", 0}, {"MEDUME", 1}, {"LARGE", 2}, {"NA", 3}}));
    EXPECT_EQ(Table<BubbleLifeCycleType>(),
              (NameValues{{"BIRDS", 0}, {"BOARD", 1}, {"BUBBLES_FACTORY", 2}, {"SPAWNING", 3}}));
    EXPECT_EQ(Table<CellType>(), (NameValues{{"NORMAL", 0}, {"PAINT_HOVER", 1}, {"LEAFS_HOVER", 2}}));
    EXPECT_EQ(Table<PcType>(),
              (NameValues{{"NONE", -1}, {"FIRE", 0}, {"MISSILE", 1}, {"COLOR_DESTROYER", 2}}));
    EXPECT_EQ(
        Table<MissionElementType>(),
        (NameValues{
            {"EXPLODE_COLOR", 0}, {"EXPLODE_KEY_BUBBLE", 1}, {"EXPLODE_ANY", 2}, {"COLLECT_LEAFS", 3}}));
    EXPECT_EQ(Table<LevelDifficultyType>(),
              (NameValues{{"SIMPLE", 0}, {"LOW", 1}, {"MEDUME", 2}, {"HIGH", 3}, {"EXTREME", 4}}));
    EXPECT_EQ(Table<InGameBoostType>(), (NameValues{{"NONE", 0},
                                                    {"FILL_POWER_UP_BOOST", 1},
                                                    {"LINE_BOOST", 2},
                                                    {"COLUMN_BOOST", 3},
                                                    {"REMOVE_ONE_CELL_BOOST", 4}}));
    EXPECT_EQ(Table<SoundType>(), (NameValues{{"SOUND", 0}, {"MUSIC", 1}}));

    const NameValues sounds = Table<SoundNameType>();
    // Fatal, since elements 11 and 17 are read directly below.
    ASSERT_EQ(sounds.size(), 18u);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Each value equals its position, so a sound inserted in the middle would either shift the
        // later ones or break this run.
        EXPECT_EQ(sounds[i].second, static_cast<int>(i)) << sounds[i].first;
    }
    EXPECT_EQ(sounds[11].first, "A_2_B_COINS_SOUND");
    EXPECT_EQ(sounds[17].first, "HUMMER_BOOST_SOUND");
}

TEST(CoreEnumsTest, NamesPrintAndReadBack) {
    EXPECT_EQ(quill::EnumName(BombType::MEDUME), "MEDUME");
    EXPECT_EQ(quill::EnumName(BubbleColor::NA), "NA");
    EXPECT_EQ(quill::EnumFromName<PcType>("COLOR_DESTROYER"), PcType::COLOR_DESTROYER);
    // An unknown name gives an empty optional instead of an exception or a default colour.
    EXPECT_FALSE(quill::EnumFromName<BubbleColor>("RED").has_value());
}

} // namespace
} // namespace quillmoor
