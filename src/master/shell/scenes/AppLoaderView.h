#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The loading screen shown while the game starts: it stays up for a minimum time once opened, and
/// can show a message when start-up fails.
class IAppLoaderView {
public:
    virtual ~IAppLoaderView() = default;
    /// Shows the screen, with or without its loading icon; the shown time counts on from where it stood.
    virtual void Open(bool showLoadingIcon, float minimumLoadingDuration) = 0;
    /// Hides the screen once it has been shown for its minimum time; returns at once.
    virtual quill::TaskHandle<> Close() = 0;
    /// Whether the screen is shown.
    virtual bool IsLoading() const = 0;
    /// Shows or hides the error label with that text.
    virtual void ToggleErrorMsg(bool toShow, std::string msg) = 0;
    /// Shows a message for the player on the screen, in place of the loading icon.
    virtual void ShowError(std::string msg) = 0;
    /// Whether the screen has been shown for less than its minimum time.
    virtual bool WaitingToMinimumDuration() const = 0;
};

/// The loading screen in the master scene: counts its shown time in scaled game time, fills its
/// progress bar towards the minimum, and fades in and out with its clips.
class AppLoaderView final : public quill::Component, public IAppLoaderView {
public:
    static constexpr const char* SHOW_ANIMATION_KEY = "ShowLoadingScreen";
    static constexpr const char* HIDE_ANIMATION_KEY = "HideLoadingScreen";

    struct Props {
        std::string loadingScreen = "Screen"; // paths below this node
        std::string errorLabel;
        std::string loadingIcon;
        std::string progressFill; // a filled image; "" for none
        std::string animation;    // the clip player; "" for this node
    };
    BOOST_DESCRIBE_CLASS(Props, (), (loadingScreen, errorLabel, loadingIcon, progressFill, animation), (), ())

    AppLoaderView(quill::Node& node, quill::Injector& in) : Component(node), _log(in), _time(in) {}
    void Configure(const Props& props) { _props = props; }

    void Open(bool showLoadingIcon, float minimumLoadingDuration) override;
    quill::TaskHandle<> Close() override;
    bool IsLoading() const override;
    void ToggleErrorMsg(bool toShow, std::string msg) override;
    void ShowError(std::string msg) override;
    bool WaitingToMinimumDuration() const override {
        return _secondsCounterLoadingDuration < _minimumLoadingDuration;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    static quill::Task<> CloseRun(AppLoaderView* self);
    void LogState() const;
    quill::Node* Below(const std::string& path) const;

    quill::Injected<quill::Log> _log;
    quill::Injected<quill::Time> _time;
    Props _props;
    quill::NodeRef _loadingScreen;
    quill::NodeRef _loadingIcon;
    quill::ComponentRef<quill::Label> _errorLabel;
    quill::ComponentRef<quill::UiImage> _progressFill;
    quill::ComponentRef<quill::ClipAnimation> _animation;
    float _minimumLoadingDuration = 0.0f;
    float _secondsCounterLoadingDuration = 0.0f;
};

/// Turns its object a fixed angle every frame, so the loading icon spins at a speed that follows the
/// frame rate.
class LoadingIconAnimation final : public quill::Component {
public:
    static constexpr float DEFAULT_DEGREES_PER_FRAME = 0.45f;

    struct Props {
        float r = DEFAULT_DEGREES_PER_FRAME; // degrees per frame, counter-clockwise
    };
    BOOST_DESCRIBE_CLASS(Props, (), (r), (), ())

    explicit LoadingIconAnimation(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { r = props.r; }

    float r = DEFAULT_DEGREES_PER_FRAME;

protected:
    void Update() override;
};

} // namespace quillmoor
