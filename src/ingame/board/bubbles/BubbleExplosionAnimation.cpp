/*
 * Turns the cause of a bubble's explosion into what its view should play. For combines two
 * separate switches, one for the animator trigger and one for the length, with a rule for hiding
 * the sprite. A new cause has to be added to both switches and weighed for the sprite rule.
 */
#include "ingame/board/bubbles/BubbleExplosionAnimation.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"

namespace quillmoor {

namespace {

void LogUnknown(ExplosionTrigger explosionTrigger, quill::Log& log) {
    log.Error("Not familiar with specialBubbleExplosionAnimationType: {}", quill::EnumName(explosionTrigger));
}

// The returned views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> TriggerOf(ExplosionTrigger explosionTrigger, quill::Log& log) {
    switch (explosionTrigger) {
    case ExplosionTrigger::FIRE:
        return "ExplodeByFire";
    case ExplosionTrigger::ICE:
        return "ExplodeByIce";
    case ExplosionTrigger::COLOR_DESTROYER:
        return "ExplodeByColorDestroyer";
    case ExplosionTrigger::MATCH:
    case ExplosionTrigger::BOOST:
        return "Explode";
    case ExplosionTrigger::BOMB:
        // An expected case with no trigger, so it returns without logging, unlike the unknown
        // causes below.
        return std::nullopt;
    case ExplosionTrigger::NONE:
    case ExplosionTrigger::WIN_LEVEL_PARTY_MOVE_TO_BOMB:
        break;
    }
    LogUnknown(explosionTrigger, log);
    return std::nullopt;
}

int DurationOf(ExplosionTrigger explosionTrigger, const BubbleExplosionDurations& durations,
               quill::Log& log) {
    switch (explosionTrigger) {
    case ExplosionTrigger::FIRE:
        return durations.fire;
    case ExplosionTrigger::ICE:
        return durations.ice;
    case ExplosionTrigger::COLOR_DESTROYER:
        return durations.colorDestroyer;
    case ExplosionTrigger::MATCH:
    // A bomb's blast has no trigger yet still takes the match length: with match = 300 it gives no
    // trigger, a hidden sprite and 300 ms.
    case ExplosionTrigger::BOMB:
    case ExplosionTrigger::BOOST:
        return durations.match;
    case ExplosionTrigger::NONE:
    case ExplosionTrigger::WIN_LEVEL_PARTY_MOVE_TO_BOMB:
        break;
    }
    LogUnknown(explosionTrigger, log);
    return 0;
}

} // namespace

BubbleExplosionAnimation BubbleExplosionAnimation::For(ExplosionTrigger explosionTrigger,
                                                       const BubbleExplosionDurations& durations,
                                                       quill::Log& log) {
    BubbleExplosionAnimation animation;
    animation.trigger = TriggerOf(explosionTrigger, log);
    // Fire, ice and the colour destroyer leave the sprite visible at the start.
    animation.hidesSpriteAtOnce = explosionTrigger == ExplosionTrigger::MATCH ||
                                  explosionTrigger == ExplosionTrigger::BOMB ||
                                  explosionTrigger == ExplosionTrigger::BOOST;
    animation.durationMilliseconds = DurationOf(explosionTrigger, durations, log);
    return animation;
}

} // namespace quillmoor
