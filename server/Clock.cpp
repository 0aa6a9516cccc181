/*
 * Keeps a time that can be set by hand and a map of timers ordered by due time, then by id. The
 * methods call one another while holding the lock, which is why the mutex is recursive. Due timers
 * are taken out one at a time and run after the lock is released.
 */
#include "server/Clock.h"

#include <ctime>

namespace server {

Clock::Time Clock::now() const {
    const std::lock_guard lock(m_mutex);
    return m_setTime.value_or(std::chrono::system_clock::now());
}

std::int64_t Clock::seconds() const {
    return std::chrono::floor<std::chrono::seconds>(now().time_since_epoch()).count();
}

std::int64_t Clock::day() const {
    const std::time_t time = seconds();
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is added before dividing into days: at UTC+9, 20:00 UTC on 1 January 1970 is
    // 72000 + 32400 = 104400 seconds, which is day 1.
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(time + local.tm_gmtoff)).count();
}

void Clock::set(Time time) {
    const std::lock_guard lock(m_mutex);
    m_setTime = time;
}

bool Clock::isSet() const {
    const std::lock_guard lock(m_mutex);
    return m_setTime.has_value();
}

Clock::TimerId Clock::after(std::chrono::milliseconds delay, std::function<void()> action) {
    const std::lock_guard lock(m_mutex);
    m_timers.emplace(std::pair{now() + delay, ++m_lastTimerId}, std::move(action));
    return m_lastTimerId;
}

void Clock::cancel(TimerId id) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_timers, [id](const auto& timer) { return timer.first.second == id; });
}

bool Clock::hasDueTimer() const {
    const std::lock_guard lock(m_mutex);
    return !m_timers.empty() && m_timers.begin()->first.first <= now();
}

void Clock::runDueTimers() {
    while (const auto action = takeDueTimer()) action();
}

std::function<void()> Clock::takeDueTimer() {
    const std::lock_guard lock(m_mutex);
    if (!hasDueTimer()) return nullptr;
    return std::move(m_timers.extract(m_timers.begin()).mapped());
}

} // namespace server
