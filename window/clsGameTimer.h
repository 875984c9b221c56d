#pragma once
// The playing time of one puzzle. It counts while the player plays, stands still while
// paused, and stops for good when the puzzle is solved; while no puzzle is played (one is
// being typed in) it stands at zero. Times are milliseconds read from a monotonic clock
// that the owner passes in, so that a test can move the clock by hand.
#include <cstdint>
#include <functional>
#include <string>

class clsGameTimer {
public:
    using Clock = std::function<int64_t()>;
    // A timer that stands at zero until Start.
    explicit clsGameTimer(Clock clock);

    // The clock's milliseconds since some fixed point (QElapsedTimer's monotonic clock).
    static int64_t SteadyClock();
    // Replaces the clock; the time counted so far stays.
    void UseClock(Clock newClock);

    // A puzzle starts: counting from `elapsedMs` (a game that was played before).
    void Start(int64_t elapsedMs = 0);
    // No puzzle to time: zero, not counting.
    void Reset();
    // Pauses or goes on; only a counting timer pauses.
    void SetPaused(bool paused);
    // Stops for good: the puzzle is solved.
    void Finish();

    bool IsCounting() const { return state == State::Counting; }
    bool IsPaused() const { return state == State::Paused; }
    // True while a puzzle is timed: counting or paused.
    bool IsTiming() const { return IsCounting() || IsPaused(); }
    int64_t ElapsedMs() const;

    // A time for the player: "m:ss", or "h:mm:ss" from an hour on; whole seconds.
    static std::string Text(int64_t ms);

private:
    enum class State { Idle, Counting, Paused, Finished };
    Clock clock;
    State state = State::Idle;
    int64_t banked = 0;  // the time counted before the current run
    int64_t since = 0;   // the clock when the current run began
};
