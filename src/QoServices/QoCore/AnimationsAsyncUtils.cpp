/*
 * Starts a clip and suspends for its length plus a few frames, so that a caller can await the end
 * of an animation. The checks run before anything is played.
 */
#include "QoServices/QoCore/AnimationsAsyncUtils.h"

#include "engine/tasks/Waits.h"

namespace QoCore {

quill::Task<> AnimationsAsyncUtils::PlayAsync(quill::ComponentRef<quill::ClipAnimation> animation,
                                              std::string clipName) {
    quill::Log& log = quill::Scheduler::Current().GetLog();
    quill::ClipAnimation* player = animation.Get();
    if (player == nullptr) {
        log.Error("cannot play animation async. animation component is missing");
        co_return;
    }
    if (!player->HasClip(clipName)) {
        log.Error("cannot play animation async. clip: " + clipName + " is null");
        co_return;
    }
    const float length = player->Length(clipName);
    if (length <= 0.0f) {
        log.Error("cannot play animation async. clip: {} duration is {}", clipName, length);
        co_return;
    }
    // The raw pointer is last used here, before the first wait, so a component destroyed while the
    // clip runs is not touched afterwards.
    player->Play(clipName);
    co_await quill::DelaySeconds(length);
    co_await quill::DelayFrames(SAFE_EXTRA_FRAMES_FOR_ANIMATION_ASYNC);
}

} // namespace QoCore
