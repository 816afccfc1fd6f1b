#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class Time;

/// Plays one of its named clips at a time on its node and the nodes below, in scaled game time.
/// A clip that does not loop holds its last frame when it ends.
class ClipAnimation final : public Component {
public:
    struct Props {
        std::vector<std::string> clips;
        std::optional<std::string> playOnAwake; // one of `clips`, or another clip that is then added
    };
    BOOST_DESCRIBE_CLASS(Props, (), (clips, playOnAwake), (), ())

    explicit ClipAnimation(Node& node) : Component(node) {}
    void Configure(const Props& props);
    /// Adds a clip from content, for players made in code.
    void AddClip(std::string_view name);

    /// Starts a clip from its beginning, replacing whatever played; a clip it does not have is an error
    /// that is logged, and nothing plays.
    bool Play(std::string_view name);
    /// Stops where it is; the pose stays.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const;

    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    /// The clip's length in seconds; 0 when it has no such clip.
    float Length(std::string_view name) const;
    /// How far the current clip has come, 0 to 1 (within the current turn of a looping one).
    float NormalizedTime() const;
    /// Poses the nodes as the clip stands at `time`, without playing; the clip becomes the current one.
    void Sample(std::string_view name, float time);

    /// Raised with an event's name as playback passes its time.
    Event<void(const std::string&)> OnClipEvent;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    bool Begin(std::string_view name);
    void RaiseEvents(double from, double to);
    std::string Owner() const;

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::optional<std::string> _playOnAwake;
    const Time* _time = nullptr;
    ClipTargets _targets;
    double _elapsed = 0.0;
    bool _playing = false;
    std::uint64_t _plays = 0; // tells event handlers that started another play apart
};

} // namespace quill
