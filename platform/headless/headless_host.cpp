/*
 * A host that runs on virtual time. Time moves only through advanceMs or idle, and each advance
 * runs the timer ticks it has reached, turning the attached ToneSource's per-tick frequencies into
 * RecordedTone spans. Keys wait in a queue, mouse presses are counted per button until taken, and
 * the time of day is a start offset plus elapsed time.
 */
#include "platform/headless/headless_host.h"

namespace tolimbo {

namespace {
constexpr std::int64_t kDayUs = 24LL * 3600 * 1000000;
}

HeadlessHost::HeadlessHost(std::string directory)
    : files_(std::move(directory)), platform_{video, *this, *this, *this, *this, *this, files_} {}

void HeadlessHost::setTimeOfDay(int hours, int minutes, int seconds, int hundredths) {
    std::int64_t us = ((static_cast<std::int64_t>(hours) * 60 + minutes) * 60 + seconds) * 1000000LL +
                      static_cast<std::int64_t>(hundredths) * 10000;
    // Picks the offset so that now() reads the given time at the current elapsed time. The second
    // modulo keeps the offset in 0..kDayUs even when the set time is less than the time already
    // elapsed.
    startUs_ = ((us - elapsedUs_) % kDayUs + kDayUs) % kDayUs;
}

void HeadlessHost::advanceMs(double ms) {
    if (ms <= 0) return;
    // Rounds to the nearest microsecond.
    elapsedUs_ += static_cast<std::int64_t>(ms * 1000.0 + 0.5);
    runTicks();
}

void HeadlessHost::runTicks() {
    // Ticks whose instant has been reached: 0 .. floor(elapsed / tick length).
    std::int64_t due = static_cast<std::int64_t>((static_cast<long double>(elapsedUs_) * 1193182.0L) /
                                                 (2048.0L * 1000000.0L)) + 1;
    const double tickMs = 2048.0 * 1000.0 / 1193182.0;
    for (; ticksRun_ < due; ++ticksRun_) {
        ToneTick t = source_ ? source_->tick() : ToneTick{};
        // With no source, the entry number is held at the last one seen.
        if (!source_) t.entry = lastEntry_;
        if (onTick) onTick(t);
        double at = static_cast<double>(ticksRun_) * tickMs;
        bool sounding = t.frequency > 0;
        // A new entry is a new tone, even at the same frequency (legato notes).
        if (toneOpen_ && (!sounding || t.entry != lastEntry_)) toneOpen_ = false;
        if (sounding && !toneOpen_) {
            tones_.push_back({at, t.frequency, 0});
            toneOpen_ = true;
        }
        // Stretches the open tone to the end of this tick, so every recorded tone lasts whole
        // ticks.
        if (toneOpen_) tones_.back().durationMs = at + tickMs - tones_.back().startMs;
        lastEntry_ = t.entry;
    }
}

void HeadlessHost::pushText(const std::string& text) {
    for (char c : text) pushChar(c);
}

void HeadlessHost::click(MouseButton button, int x, int y) {
    // position() reports x doubled and y as given.
    pointer_ = {x * 2, y};
    ++presses_[static_cast<int>(button)];
}

std::optional<KeyEntry> HeadlessHost::readKey() {
    if (keys_.empty()) return std::nullopt;
    KeyEntry k = keys_.front();
    keys_.pop_front();
    return k;
}

bool HeadlessHost::reset() {
    pointerLevel_ = -1;
    presses_[0] = presses_[1] = presses_[2] = 0;
    return mousePresent_;
}

int HeadlessHost::takePresses(MouseButton button) {
    int n = presses_[static_cast<int>(button)];
    presses_[static_cast<int>(button)] = 0;
    return n;
}

TimeOfDay HeadlessHost::now() {
    // Wraps past midnight, so the hours stay in 0..23.
    std::int64_t us = (startUs_ + elapsedUs_) % kDayUs;
    std::int64_t hundredths = us / 10000;
    TimeOfDay t;
    t.hundredths = static_cast<int>(hundredths % 100);
    std::int64_t s = hundredths / 100;
    t.seconds = static_cast<int>(s % 60);
    t.minutes = static_cast<int>((s / 60) % 60);
    t.hours = static_cast<int>(s / 3600);
    return t;
}

void HeadlessHost::idle() {
    if (onIdle) onIdle(*this);
    // Lets time pass, so a busy wait on the clock reaches its end.
    advanceMs(idleStepMs);
    if (afterIdle) afterIdle(*this);
}

}  // namespace tolimbo
