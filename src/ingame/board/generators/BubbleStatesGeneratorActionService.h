/*
 * Forwards each bubble request to the generator that serves it: a spawned bubble is generated at
 * once and returned with a cell, while a shooter bubble comes from a command created for that one
 * request and awaited to its end.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/generators/GenerateNewUserBubbleStateCommand.h"
#include "ingame/board/generators/ISpawnedBubblesGeneratorActionsService.h"

namespace quillmoor {

/// The bubble factory's single road to the portal generator and the shooter generator.
class BubbleStatesGeneratorActionService final : public IBubbleStatesGeneratorActionService {
public:
    explicit BubbleStatesGeneratorActionService(quill::Injector& in)
        : _spawnedGenerator(in), _shooterGenerator(in) {}

    std::pair<BubbleSetupData, BoardIndex>
    GenerateSpawnedBubbleState(BoardIndex index, boost::uuids::uuid creationGuid) override {
        return _spawnedGenerator->GenerateBubbleState(index, creationGuid);
    }

    quill::Task<BubbleSetupData> GenerateUserShooterBubbleState() override {
        // The object returned by `Create()` is a temporary of the awaited expression, so it lives
        // in this coroutine's frame until `Execute()` has finished.
        co_return co_await _shooterGenerator->Create()->Execute();
    }

private:
    quill::Injected<ISpawnedBubblesGeneratorActionsService> _spawnedGenerator;
    quill::Injected<GenerateNewUserBubbleStateCommand::Factory> _shooterGenerator;
};

} // namespace quillmoor
