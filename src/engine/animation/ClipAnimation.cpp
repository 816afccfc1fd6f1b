/*
 * Plays one clip at a time by advancing a clock, posing the targets and then raising the events
 * that the clock has passed. Play and Sample both go through Begin, which binds the clip to the
 * node and raises the play counter. Update and RaiseEvents compare that counter before and after
 * running outside code, so they stop as soon as another clip has taken over the shared state.
 * Awake has to come before Update, which reads the clock found there.
 */
#include "engine/animation/ClipAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace quill {

namespace {
/// Before the first frame of a play nothing has passed, not even the time 0.
constexpr double BEFORE_START = -1.0;
} // namespace

// Listed clips are added first, so the clip to play on awake is loaded separately only when the
// list lacks it.
void ClipAnimation::Configure(const Props& props) {
    for (const std::string& name : props.clips) {
        AddClip(name);
    }
    _playOnAwake = props.playOnAwake;
    if (_playOnAwake && !HasClip(*_playOnAwake)) {
        AddClip(*_playOnAwake);
    }
}

void ClipAnimation::AddClip(std::string_view name) {
    if (!HasClip(name)) {
        _clips.push_back(AnimationClip::Load(GetWorld().Content(), name));
    }
}

void ClipAnimation::Awake() {
    _time = &GetWorld().EngineContainer().Resolve<Time>();
    if (_playOnAwake) {
        Play(*_playOnAwake);
    }
}

std::shared_ptr<const AnimationClip> ClipAnimation::Find(std::string_view name) const {
    const auto found =
        std::find_if(_clips.begin(), _clips.end(), [name](const auto& clip) { return clip->Name() == name; });
    return found == _clips.end() ? nullptr : *found;
}

std::string ClipAnimation::Owner() const {
    return fmt::format("ClipAnimation on {}", NodePath(GetNode()));
}

// An unknown name is logged and returns before any state is touched, so a clip that was already
// playing carries on.
bool ClipAnimation::Begin(std::string_view name) {
    std::shared_ptr<const AnimationClip> clip = Find(name);
    if (clip == nullptr) {
        GetWorld().GetLog().Error("{} has no clip \"{}\"", Owner(), name);
        return false;
    }
    ++_plays;
    _targets = ClipTargets{std::move(clip), GetNode(), GetWorld().GetLog(), Owner()};
    return true;
}

bool ClipAnimation::Play(std::string_view name) {
    if (!Begin(name)) {
        return false;
    }
    _elapsed = BEFORE_START;
    _playing = true;
    _targets.Apply(0.0f);
    return true;
}

void ClipAnimation::Sample(std::string_view name, float time) {
    if (!Begin(name)) {
        return;
    }
    _playing = false;
    // The sampled time is kept, so NormalizedTime afterwards reports the sampled position.
    _elapsed = _targets.Clip()->LocalTime(time);
    _targets.Apply(static_cast<float>(_elapsed));
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return _playing && _targets.Clip() != nullptr && _targets.Clip()->Name() == name;
}

float ClipAnimation::Length(std::string_view name) const {
    const auto clip = Find(name);
    return clip != nullptr ? clip->Length() : 0.0f;
}

float ClipAnimation::NormalizedTime() const {
    const AnimationClip* clip = _targets.Clip();
    if (clip == nullptr || clip->Length() <= 0.0f) {
        // A clip without length has no fraction to give: it counts as finished once stopped and as
        // not begun while playing.
        return clip != nullptr && !_playing ? 1.0f : 0.0f;
    }
    return clip->LocalTime(std::max(_elapsed, 0.0)) / clip->Length();
}

void ClipAnimation::Update() {
    if (!_playing) {
        return;
    }
    const AnimationClip& clip = *_targets.Clip();
    const double from = _elapsed;
    // The start marker of -1 is raised to 0 before the delta is added, while the old value stays
    // the lower bound for events. A first frame of 0.02 s thus covers (-1, 0.02] and includes an
    // event at 0. For a looping clip the sum is not wrapped.
    _elapsed = std::max(_elapsed, 0.0) + _time->DeltaSeconds();
    if (!clip.Loops() && Progress(_elapsed, clip.Length()) >= 1.0f) {
        _elapsed = clip.Length();
        // Cleared before the pose and the events, so that a handler which calls Play is not
        // stopped again afterwards.
        _playing = false;
    }
    const std::uint64_t play = _plays;
    _targets.Apply(clip.LocalTime(_elapsed));
    if (play == _plays) {
        RaiseEvents(from, _elapsed);
    }
}

void ClipAnimation::RaiseEvents(double from, double to) {
    const AnimationClip& clip = *_targets.Clip();
    if (clip.Events().empty()) {
        return;
    }
    // Every pass of an event's time in (from, to]; a looping clip passes each once per turn.
    const double length = clip.Length();
    // Holds copies of the names, because a handler may start another clip and replace the one
    // these events belong to.
    std::vector<std::pair<double, std::string>> passed;
    for (const ClipEvent& event : clip.Events()) {
        double at = event.time;
        if (clip.Loops() && at <= from) {
            // Jumps to the first pass after the window's start. With length 2, an event at 0.5 and
            // a start of 4.6, floor(2.05 + 1) is 3 turns, which gives 6.5.
            at += std::floor((from - at) / length + 1.0) * length;
        }
        for (; at <= to; at += length) {
            if (at > from) {
                passed.emplace_back(at, event.name);
            }
            if (!clip.Loops()) {
                break;
            }
        }
    }
    // Puts the passes of different events in time order; events at the same time keep their order
    // in the clip.
    std::stable_sort(passed.begin(), passed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::uint64_t play = _plays;
    for (const auto& [at, name] : passed) {
        OnClipEvent(name);
        if (play != _plays) {
            return; // a handler started another clip
        }
    }
}

} // namespace quill
