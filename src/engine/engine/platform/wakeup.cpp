#include "engine/platform/wakeup.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

namespace {

struct Bell {
    Bell() {
        if (watched < 0 || rung < 0) return;
        epoll_event event{.events = EPOLLIN | EPOLLET, .data = {.fd = rung}};
        epoll_ctl(watched, EPOLL_CTL_ADD, rung, &event);
    }

    /// A process whose descriptors have run out still sleeps, only without being woken.
    bool Works() const { return watched >= 0 && rung >= 0; }

    const int watched = epoll_create1(EPOLL_CLOEXEC);
    const int rung = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

Bell& TheBell() {
    static Bell bell;
    return bell;
}

}  // namespace

void Wakeup::Watch(int descriptor) {
    const Bell& bell = TheBell();
    if (!bell.Works()) return;
    // Edge-triggered: a socket whose reader is busy elsewhere, or that waits to be accepted, must not spin the loop.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = descriptor}};
    if (epoll_ctl(bell.watched, EPOLL_CTL_ADD, descriptor, &event) != 0 && errno == EEXIST)
        epoll_ctl(bell.watched, EPOLL_CTL_MOD, descriptor, &event);
}

void Wakeup::Unwatch(int descriptor) {
    const Bell& bell = TheBell();
    if (bell.Works()) epoll_ctl(bell.watched, EPOLL_CTL_DEL, descriptor, nullptr);
}

void Wakeup::Ring() {
    const Bell& bell = TheBell();
    if (bell.Works()) eventfd_write(bell.rung, 1);
}

bool Wakeup::SleepUntil(Steady::time_point until) {
    const Bell& bell = TheBell();
    if (!bell.Works()) {
        std::this_thread::sleep_until(until);
        return false;
    }
    constexpr int kEventsAtOnce = 64;
    /// What arrives faster than it is drained is for the next sleep to see.
    constexpr int kDrainedAtMost = 256;
    std::array<epoll_event, kEventsAtOnce> events{};
    const auto left = std::max(until - Steady::now(), Steady::duration::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = std::chrono::nanoseconds(left - seconds).count()};
    int count = epoll_pwait2(bell.watched, events.data(), kEventsAtOnce, &timeout, nullptr);
    if (count < 0) return errno == EINTR;  // A signal may have asked the process to quit.
    if (count == 0) return false;
    // Every arrival reported now is seen by the frame that follows, so none of them wakes the next sleep.
    for (int round = 0; count > 0 && round < kDrainedAtMost; ++round) {
        for (int i = 0; i < count; ++i) {
            eventfd_t ignored = 0;
            if (events[i].data.fd == bell.rung) eventfd_read(bell.rung, &ignored);
        }
        count = count < kEventsAtOnce ? 0 : epoll_wait(bell.watched, events.data(), kEventsAtOnce, 0);
    }
    return true;
}
