/*
 * Records shooter statistics through the injected data setter: given colours are appended in call
 * order with repeats kept, and a switch adds one to the stored total. The class keeps no counts of
 * its own.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "ingame/shooting/powerups/IUserShooterActionsService.h"

namespace quillmoor {

/// Writes the shooter's statistics of the level attempt.
class UserShooterActionsService final : public IUserShooterActionsService {
public:
    explicit UserShooterActionsService(quill::Injector& in) : _data(in) {}

    void AddToGivenColor(BubbleColor color) override { _data->GivenUserShooterColors().push_back(color); }
    void IncreaseSwitchBubbleAmount() override {
        _data->SetTotalSwitchBubbleActions(_data->GetTotalSwitchBubbleActions() + 1);
    }

private:
    quill::Injected<IUserShooterDataSetter> _data;
};

} // namespace quillmoor
