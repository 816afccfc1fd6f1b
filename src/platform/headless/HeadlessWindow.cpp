/*
 * Hands over queued events in push order, after those already in `events`.
 */
#include "platform/headless/HeadlessWindow.h"

namespace quill {

void HeadlessWindow::PollEvents(std::vector<InputEvent>& events) {
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

} // namespace quill
