#pragma once

#include "players/Aims.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace quill {
class Container;
}

namespace quillmoor::playtest {

/// A scripted player: given the aims open to it, it picks one move.
class Player {
public:
    virtual ~Player() = default;
    /// Nothing when no aim is open.
    virtual std::optional<ShotPlan> Choose(const std::vector<Aim>& aims, quill::Container& inGame) = 0;
};

/// Looks one shot ahead at the visible board with the game's match finder: the landing that explodes the
/// most, counting what the missions still need double and the keys and bombs it sets off, and swaps the
/// bubbles when the next one would do clearly better.
class GreedyPlayer final : public Player {
public:
    std::optional<ShotPlan> Choose(const std::vector<Aim>& aims, quill::Container& inGame) override;
};

/// Aims at a landing cell chosen uniformly among those it can reach.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : _random(seed) {}
    std::optional<ShotPlan> Choose(const std::vector<Aim>& aims, quill::Container& inGame) override;

private:
    std::mt19937_64 _random;
};

/// The player named on the command line ("greedy" or "random"), or null for another name.
std::unique_ptr<Player> MakePlayer(const std::string& name, std::uint64_t seed);

} // namespace quillmoor::playtest
