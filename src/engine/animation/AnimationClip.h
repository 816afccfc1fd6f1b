#pragma once

#include "engine/animation/Easing.h"
#include "engine/content/ContentStore.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class Log;

/// One keyframe: the value at a time, and how it eases towards the next key.
struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
    Ease ease = Ease::Linear;
};
BOOST_DESCRIBE_STRUCT(ClipKey, (), (time, value, ease))

/// What a curve drives: a part of the node's transform, its active flag, or a component's property.
enum class ClipProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale, // x and y together
    Rotation,
    Active, // active from 0.5 up
    Component,
};

/// The keys of one property of one node, the node named by its path below the animated node.
struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<ClipKey> keys;
    ClipProperty target = ClipProperty::Component; // derived from `property` on loading

    /// The value at a time: held before the first key and after the last.
    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(ClipCurve, (), (path, property, keys))

/// A named moment of a clip, announced to whoever listens when playback passes it.
struct ClipEvent {
    float time = 0.0f;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ClipEvent, (), (time, name))

/// A clip as authored; `length` defaults to its last key or event.
struct ClipData {
    std::optional<float> length;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};
BOOST_DESCRIBE_STRUCT(ClipData, (), (length, loop, curves, events))

/// Keyframed curves over a span of time, loaded from "clips/<name>.json" and shared by whoever plays them.
class AnimationClip {
public:
    /// Reads and checks a clip once; later calls share it. A malformed one fails naming the file and the
    /// field.
    static std::shared_ptr<const AnimationClip> Load(ContentStore& content, std::string_view name);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<ClipCurve>& Curves() const { return _curves; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// The time within the clip after playing for `elapsed`: wrapped when it loops, else held at the end.
    float LocalTime(double elapsed) const;

private:
    static std::shared_ptr<const AnimationClip> Decode(ContentStore& content, const std::string& file,
                                                       std::string_view name);

    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    std::vector<ClipCurve> _curves;
    std::vector<ClipEvent> _events;
};

/// One value that a clip gives one node's property at one moment.
struct PropertyValue {
    Node* node;
    std::size_t curve;
    ClipProperty target;
    float value;
};
using Pose = std::vector<PropertyValue>;

/// A clip's curves resolved against the node it animates, made afresh for each play so that a
/// path that finds no node is reported once per play, not once per frame.
class ClipTargets {
public:
    ClipTargets() = default;
    /// `owner` names the player in warnings, such as "ClipAnimation on Popup/Frame".
    ClipTargets(std::shared_ptr<const AnimationClip> clip, Node& root, Log& log, std::string owner);

    const AnimationClip* Clip() const { return _clip.get(); }

    /// Adds the clip's values at a time within it to `pose`.
    void Sample(float time, Pose& pose) const;
    /// Writes a pose made by `Sample` to the nodes and their components.
    void Write(const Pose& pose);
    /// Samples and writes at once.
    void Apply(float time);

private:
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<NodeRef> _nodes; // per curve; null when its path found nothing
    std::vector<bool> _refusalReported;
    Log* _log = nullptr;
    std::string _owner;
};

/// A node's path from its root, for messages: "Popup/Frame/Title".
std::string NodePath(const Node& node);

} // namespace quill
