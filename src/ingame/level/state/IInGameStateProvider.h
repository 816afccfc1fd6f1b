#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Where a level stands; any value may follow any other.
enum class InGameStateType : std::int32_t { NONE = 0, PLAYING = 1, PAUSE = 2, WIN_PARTY = 3, FINISHED = 4 };
BOOST_DESCRIBE_ENUM(InGameStateType, NONE, PLAYING, PAUSE, WIN_PARTY, FINISHED)

/// Reads the level's state.
class IInGameStateProvider {
public:
    virtual ~IInGameStateProvider() = default;
    virtual InGameStateType CurrentStateType() const = 0;
};

/// Writes the level's state.
class IInGameStateSetter {
public:
    virtual ~IInGameStateSetter() = default;
    virtual InGameStateType GetCurrentStateType() const = 0;
    virtual void SetCurrentStateType(InGameStateType state) = 0;
};

/// Changes the level's state.
class IInGameStateActionsService {
public:
    virtual ~IInGameStateActionsService() = default;
    virtual void SetCurrentState(InGameStateType state) = 0;
};

} // namespace quillmoor
