#pragma once

#include "server/Clock.h"

namespace server {

/// The one thing that its owner does next. Setting it again replaces that, and it never rings after its owner has gone.
class Alarm {
public:
    explicit Alarm(Clock& clock) : m_clock(clock) {}
    Alarm(const Alarm&) = delete;
    ~Alarm() { cancel(); }

    void set(std::chrono::milliseconds delay, std::function<void()> action) {
        cancel();
        m_timer = m_clock.after(delay, std::move(action));
    }
    void cancel() { m_clock.cancel(m_timer); }

private:
    Clock& m_clock;
    Clock::TimerId m_timer = 0;
};

} // namespace server
