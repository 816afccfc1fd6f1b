#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace quillmoor {

/// How a level shows on the map.
enum class LevelStateType : std::int32_t { NONE = 0, TODO = 1, CURRENT = 2, DONE = 3 };
BOOST_DESCRIBE_ENUM(LevelStateType, NONE, TODO, CURRENT, DONE)

/// One level's place on the map: its number and whether it is still to play, the one to play now, or
/// done. It takes no clicks; the main screen's start button starts levels.
class LevelButtonView final : public quill::Component {
public:
    static constexpr const char* CURRENT_LEVEL_PARAMETER = "CurrentLevel";
    static constexpr const char* LEVEL_DONE_PARAMETER = "LevelDone";

    struct Props {
        std::int32_t numberInRow = 0;       // the button's place in its episode, 1 to 9
        std::string viewAnimator;           // path below the view; "" for the view's own node
        std::string spritePosition;         // the node whose world position is the button's
        std::string numberLabel = "Number"; // path below the view
    };
    BOOST_DESCRIBE_CLASS(Props, (), (numberInRow, viewAnimator, spritePosition, numberLabel), (), ())

    explicit LevelButtonView(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

    std::int32_t NumberInRow() const { return _props.numberInRow; }
    std::int32_t LevelNumber() const { return _levelNumber; }
    LevelStateType LevelState() const { return _levelState; }
    glm::vec3 Position() const;

    void Setup(LevelStateType state, std::int32_t levelNumber);
    void UpdateView();

protected:
    void Awake() override;

private:
    Props _props;
    quill::ComponentRef<quill::Animator> _viewAnimator;
    quill::NodeRef _spritePosition;
    quill::ComponentRef<quill::Label> _numberLabel;
    std::int32_t _levelNumber = 0;
    LevelStateType _levelState = LevelStateType::NONE;
};

} // namespace quillmoor
