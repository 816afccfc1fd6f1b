#pragma once

#include "core/BubbleColor.h"
#include "engine/injection/Container.h"

#include <vector>

namespace quillmoor {

/// The shooter's statistics of a level: every colour handed to it, oldest first, and the swaps made.
class IUserShooterDataProvider {
public:
    virtual ~IUserShooterDataProvider() = default;
    virtual const std::vector<BubbleColor>& ReadonlyGivenUserShooterColors() const = 0;
    virtual int TotalSwitchBubbleActions() const = 0;
};

/// Write access to the shooter's statistics.
class IUserShooterDataSetter {
public:
    virtual ~IUserShooterDataSetter() = default;
    virtual std::vector<BubbleColor>& GivenUserShooterColors() = 0;
    virtual int GetTotalSwitchBubbleActions() const = 0;
    virtual void SetTotalSwitchBubbleActions(int count) = 0;
};

/// Holds the shooter's statistics for the level attempt.
class UserShooterDataService final : public IUserShooterDataProvider, public IUserShooterDataSetter {
public:
    explicit UserShooterDataService(quill::Injector&) {}

    const std::vector<BubbleColor>& ReadonlyGivenUserShooterColors() const override { return _givenColors; }
    int TotalSwitchBubbleActions() const override { return _totalSwitchBubbleActions; }
    std::vector<BubbleColor>& GivenUserShooterColors() override { return _givenColors; }
    int GetTotalSwitchBubbleActions() const override { return _totalSwitchBubbleActions; }
    void SetTotalSwitchBubbleActions(int count) override { _totalSwitchBubbleActions = count; }

private:
    std::vector<BubbleColor> _givenColors;
    int _totalSwitchBubbleActions = 0;
};

} // namespace quillmoor
