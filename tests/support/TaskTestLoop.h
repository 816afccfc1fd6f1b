#pragma once

#include "engine/tasks/Scheduler.h"

namespace quill::testkit {

/// The frame loop reduced to what tasks and containers need, with a virtual clock.
class TaskTestLoop {
public:
    TaskTestLoop() { log.SetEcho(false); }

    void Frame(Microseconds delta = Milliseconds{10}) {
        time.Advance(delta);
        scheduler.RunWaits();
        scheduler.CollectGarbage();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    Log log;
    Time time;
    Scheduler scheduler{time, log};
    Scheduler::Use use{scheduler};
};

} // namespace quill::testkit
