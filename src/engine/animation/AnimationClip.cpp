/*
 * Turns a JSON clip into checked, immutable keyframe data and applies that data to a tree of
 * nodes. Decoding settles the clip's length, then checks keys and events and gives each curve its
 * target, so that sampling and writing need no checks of their own. A `ClipTargets` resolves each
 * curve's path once, when it is built; after that `Sample` computes values into a pose and `Write`
 * applies them. The two are separate so that a caller can alter the pose in between, as a fade
 * does. A curve's index ties its node, its pose entry and its refusal flag together.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quill {

namespace {

constexpr std::array<std::pair<std::string_view, ClipProperty>, 9> NODE_PROPERTIES{{
    {"position.x", ClipProperty::PositionX},
    {"position.y", ClipProperty::PositionY},
    {"position.z", ClipProperty::PositionZ},
    {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},
    {"scale.z", ClipProperty::ScaleZ},
    {"scale", ClipProperty::Scale},
    {"rotation", ClipProperty::Rotation},
    {"active", ClipProperty::Active},
}};

constexpr float ACTIVE_THRESHOLD = 0.5f;

/// Node properties by name; a name whose first part is a node property's but that is not one is an
/// error, and every other name belongs to a component.
ClipProperty PropertyNamed(const std::string& name, const DataPath& where) {
    // Exact names are matched first, so plain "scale" is accepted here and never reaches the test
    // of the first part below.
    for (const auto& [known, property] : NODE_PROPERTIES) {
        if (name == known) {
            return property;
        }
    }
    // Without a dot, `find` gives npos and the head is the whole name. "position.w" has the head
    // "position" and fails, while a name such as "color.r" passes on to the components.
    const std::string_view head = std::string_view{name}.substr(0, name.find('.'));
    for (const std::string_view nodePart : {"position", "scale", "rotation", "active"}) {
        if (head == nodePart) {
            where.Fail(fmt::format("names \"{}\", which is not a node property (position.x|y|z, scale.x|y|z, "
                                   "scale, rotation, active)",
                                   name));
        }
    }
    if (name.empty()) {
        where.Fail("is empty; it names a node property or a component's property");
    }
    return ClipProperty::Component;
}

// Fills in each curve's `target` as well as checking it, which is why the curves are not const.
// `Evaluate` relies on two things settled here: at least one key, and times in order. Keys may lie
// past the clip's length; events may not.
void Check(std::vector<ClipCurve>& curves, const std::vector<ClipEvent>& events, float length,
           const DataPath& where) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        ClipCurve& curve = curves[i];
        const DataPath at = where.Member("curves").Item(i);
        curve.target = PropertyNamed(curve.property, at.Member("property"));
        if (curve.keys.empty()) {
            at.Member("keys").Fail("is empty; a curve needs at least one key");
        }
        for (std::size_t k = 0; k < curve.keys.size(); ++k) {
            const float time = curve.keys[k].time;
            // Equal times are allowed and make a step: with keys at 1 of value 0 and then 5, the
            // curve jumps to 5 at time 1.
            if (time < 0.0f || (k > 0 && time < curve.keys[k - 1].time)) {
                at.Member("keys").Item(k).Member("time").Fail(
                    fmt::format("is {}; key times start at 0 and never go back", time));
            }
        }
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].time < 0.0f || events[i].time > length) {
            where.Member("events").Item(i).Member("time").Fail(
                fmt::format("is {}, outside the clip's 0 to {} seconds", events[i].time, length));
        }
    }
}

} // namespace

// Finds the first key later than `time` and eases from the one before it, using that earlier key's
// ease. With linear keys of 10 at 0 and 20 at 1, time 0.25 gives 12.5.
float ClipCurve::Evaluate(float time) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey& key) { return t < key.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const ClipKey& from = *(next - 1);
    // Never zero, even between keys that share a time: `next` is strictly later than `time`, and
    // `from` is not.
    const float span = next->time - from.time;
    const float eased = quill::Evaluate(from.ease, (time - from.time) / span);
    return from.value + (next->value - from.value) * eased;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(ContentStore& content, std::string_view name) {
    const std::string file = fmt::format("clips/{}.json", name);
    return content.Decoded<AnimationClip>(file, [&] { return Decode(content, file, name); });
}

std::shared_ptr<const AnimationClip> AnimationClip::Decode(ContentStore& content, const std::string& file,
                                                           std::string_view name) {
    const DataPath where{file, {}};
    if (!content.Exists(file)) {
        where.Fail(fmt::format("no such clip (asked for \"{}\")", name));
    }
    ClipData data = ReadRecord<ClipData>(content.Read(file), file);

    // Starting at 0 gives a clip without keys or events a length of 0. Curves without keys are
    // passed over here and rejected by `Check`, as are keys out of order, whose last key need not
    // be the latest.
    float last = 0.0f;
    for (const ClipCurve& curve : data.curves) {
        last = curve.keys.empty() ? last : std::max(last, curve.keys.back().time);
    }
    for (const ClipEvent& event : data.events) {
        last = std::max(last, event.time);
    }
    const float length = data.length.value_or(last);
    if (length < 0.0f) {
        where.Member("length").Fail(fmt::format("is {}; a clip lasts 0 seconds or more", length));
    }
    // `LocalTime` wraps with `fmod`, which has no usable result for a length of 0.
    if (data.loop && length <= 0.0f) {
        where.Member("loop").Fail("is set on a clip of no length");
    }
    Check(data.curves, data.events, length, where);

    auto clip = std::make_shared<AnimationClip>();
    clip->_name = std::string{name};
    clip->_length = length;
    clip->_loop = data.loop;
    clip->_curves = std::move(data.curves);
    clip->_events = std::move(data.events);
    // Stable, so events that share a time keep their authored order.
    std::stable_sort(clip->_events.begin(), clip->_events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

// A looping clip of 2 seconds played for 5 is at 1; one that does not loop stays at 2. Negative
// elapsed time counts as 0.
float AnimationClip::LocalTime(double elapsed) const {
    if (_loop) {
        return static_cast<float>(std::fmod(std::max(elapsed, 0.0), static_cast<double>(_length)));
    }
    return Progress(elapsed, _length) >= 1.0f ? _length : static_cast<float>(std::max(elapsed, 0.0));
}

// `_clip` is declared first and so initialised first; the flags are sized from it because the
// parameter has been moved from by then.
ClipTargets::ClipTargets(std::shared_ptr<const AnimationClip> clip, Node& root, Log& log, std::string owner)
    : _clip(std::move(clip)), _refusalReported(_clip->Curves().size(), false), _log(&log),
      _owner(std::move(owner)) {
    _nodes.reserve(_clip->Curves().size());
    std::vector<std::string_view> reported;
    for (const ClipCurve& curve : _clip->Curves()) {
        Node* node = root.Find(curve.path);
        // Stored even when null, to keep `_nodes` in step with the clip's curves.
        _nodes.emplace_back(node);
        // Several curves often share a path, such as position.x and position.y of one node; the
        // path is reported once for them all.
        if (node == nullptr && std::find(reported.begin(), reported.end(), curve.path) == reported.end()) {
            reported.push_back(curve.path);
            log.Warning("{}: clip \"{}\" animates \"{}\", which is not below {}", _owner, _clip->Name(),
                        curve.path, NodePath(root));
        }
    }
}

void ClipTargets::Sample(float time, Pose& pose) const {
    if (!_clip) {
        return;
    }
    const auto& curves = _clip->Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (Node* node = _nodes[i].Get()) {
            // The curve's index travels with the value, so that `Write` can find the component
            // property's name and its refusal flag.
            pose.push_back(PropertyValue{node, i, curves[i].target, curves[i].Evaluate(time)});
        }
    }
}

void ClipTargets::Write(const Pose& pose) {
    // Turning a node on wakes its components, which may start another clip on this player; the rest
    // of this pose is then stale.
    const std::shared_ptr<const AnimationClip> clip = _clip;
    for (const PropertyValue& entry : pose) {
        // Tested before each entry, since any earlier write may have run code that replaced the
        // clip.
        if (_clip != clip) {
            return;
        }
        Node& node = *entry.node;
        if (node.IsDestroyed()) {
            continue; // went while an earlier value of this pose was written
        }
        // Read afresh for each entry, because a curve sets one axis and must keep what earlier
        // entries wrote to the others.
        glm::vec3 position = node.LocalPosition();
        glm::vec3 scale = node.LocalScale();
        switch (entry.target) {
        case ClipProperty::PositionX:
        case ClipProperty::PositionY:
        case ClipProperty::PositionZ:
            // Relies on the X, Y and Z enumerators being consecutive: PositionY minus PositionX is
            // 1, the index of y. The scale cases below do the same.
            position[static_cast<int>(entry.target) - static_cast<int>(ClipProperty::PositionX)] =
                entry.value;
            node.SetLocalPosition(position);
            break;
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
        case ClipProperty::ScaleZ:
            scale[static_cast<int>(entry.target) - static_cast<int>(ClipProperty::ScaleX)] = entry.value;
            node.SetLocalScale(scale);
            break;
        case ClipProperty::Scale:
            // Depth keeps its own scale, which only a "scale.z" curve changes.
            node.SetLocalScale(glm::vec3{entry.value, entry.value, scale.z});
            break;
        case ClipProperty::Rotation:
            node.SetLocalRotation(entry.value);
            break;
        case ClipProperty::Active:
            node.SetActive(entry.value >= ACTIVE_THRESHOLD);
            break;
        case ClipProperty::Component: {
            const std::string& property = clip->Curves()[entry.curve].property;
            const auto components = node.Components();
            // Stops at the first component that accepts the value, so two components with the same
            // property are not both driven.
            const bool accepted =
                std::any_of(components.begin(), components.end(), [&](const auto& component) {
                    return !component->IsDestroyed() && component->AnimateProperty(property, entry.value);
                });
            // The flag limits the warning to one per curve for the life of this object, rather
            // than one per frame.
            if (!accepted && !_refusalReported[entry.curve]) {
                _refusalReported[entry.curve] = true;
                _log->Warning("{}: clip \"{}\" animates \"{}\" of {}, and no component there has it", _owner,
                              clip->Name(), property, NodePath(node));
            }
            break;
        }
        }
    }
}

void ClipTargets::Apply(float time) {
    Pose pose;
    Sample(time, pose);
    Write(pose);
}

// Walks up from the node, putting each parent's name in front.
std::string NodePath(const Node& node) {
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = fmt::format("{}/{}", parent->Name(), path);
    }
    return path;
}

} // namespace quill
