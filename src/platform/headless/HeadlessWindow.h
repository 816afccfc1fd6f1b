#pragma once

#include "engine/ports/IWindow.h"

#include <deque>

namespace quill {

/// A window with no screen: events are pushed in by a test or a scripted player and handed to the next frame.
class HeadlessWindow final : public IWindow {
public:
    void Push(const InputEvent& event) { _pending.push_back(event); }
    void PollEvents(std::vector<InputEvent>& events) override;
    void SetTitle(const char*) override {}

private:
    std::deque<InputEvent> _pending;
};

} // namespace quill
