/*
 * Keeps the playing time as banked milliseconds plus the current run, measured from since on the
 * injected clock. Each state change first folds the running time into banked, so ElapsedMs adds
 * clock() - since only while counting and returns banked alone otherwise.
 */
#include "clsGameTimer.h"

#include <QElapsedTimer>
#include <cstdio>

clsGameTimer::clsGameTimer(Clock clock) : clock(std::move(clock)) { }

int64_t clsGameTimer::SteadyClock()
{
    // A function-local static started on first use, so every timer reading SteadyClock shares one
    // origin.
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return sinceStart.elapsed();
}

void clsGameTimer::UseClock(Clock newClock)
{
    banked = ElapsedMs();
    clock = std::move(newClock);
    since = clock();
}

void clsGameTimer::Start(int64_t elapsedMs)
{
    banked = elapsedMs;
    since = clock();
    state = State::Counting;
}

void clsGameTimer::Reset()
{
    banked = 0;
    state = State::Idle;
}

void clsGameTimer::SetPaused(bool paused)
{
    if (paused && IsCounting()) {
        banked = ElapsedMs();
        state = State::Paused;
    } else if (!paused && IsPaused()) {
        since = clock();
        state = State::Counting;
    }
}

void clsGameTimer::Finish()
{
    banked = ElapsedMs();
    state = State::Finished;
}

int64_t clsGameTimer::ElapsedMs() const
{
    return IsCounting() ? banked + clock() - since : banked;
}

std::string clsGameTimer::Text(int64_t ms)
{
    const int64_t seconds = ms / 1000;
    char text[32];
    // Example: 3725000 ms is 3725 s, which gives 1:02:05; 59999 ms is 59 s, which gives 0:59.
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
