/*
 * Stores a date as the time since the start of year 1 with a zone mark, and works out the calendar
 * fields when asked. `UtcNow` reads the machine's clock unless `WallClock` has set another, and
 * `Now` builds on it. `Parse` and `ToText` share one pattern language, on which the ISO functions
 * rest. Sums made with `+` throw outside the years 1 to 9999, while zone changes go through
 * `Shifted` and stop at the edge.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/parse.h"

namespace tide {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kDay = 86400 * kSecond;
// The years 1 to 9999 have 9999 * 365 days and 2424 leap days.
constexpr std::int64_t kDaysInAllYears = 3'652'059;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// A letter's place here is its index in the `fields` arrays of `Parse` and `ToText`, so the three
// must keep the same order.
constexpr std::string_view kFieldLetters = "yMdHms";
constexpr std::string_view kDigits = "0123456789";

// Not a slot: the time of day goes on while the game is not running.
std::optional<DateTime> g_setUtc;

chrono::year_month_day Calendar(TimeSpan sinceMin) {
    return kFirstDay + chrono::days(sinceMin.Days());
}

/// Has the C library read the zone again when TZ has changed, and otherwise at most once a second: without TZ it
/// would read the zone file on each call, and the game asks the local time many times in a frame.
void RefreshZone() {
    // Not a slot: it only remembers what the library was last told, which outlives any one game.
    static std::optional<std::string> lastZone;
    static std::optional<chrono::steady_clock::time_point> lastRead;
    const char* zone = std::getenv("TZ");
    // No TZ before and none now counts as the same zone; whether the zone was ever read is told by
    // `lastRead`.
    const bool sameZone = zone ? lastZone && *lastZone == zone : !lastZone;
    const auto now = chrono::steady_clock::now();
    if (lastRead && sameZone && now - *lastRead < chrono::seconds(1)) return;
    tzset();
    lastZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    lastRead = now;
}

TimeSpan OffsetAtUtc(DateTime utc) {
    const std::time_t moment = (utc - DateTime::UnixEpoch()).WholeSeconds();
    std::tm local{};
    // `localtime_r` need not look at TZ itself, so the refresh has to come first.
    RefreshZone();
    localtime_r(&moment, &local);
    // Whole minutes, as ISO text holds them: zones of past centuries have odd seconds.
    return TimeSpan::FromMicroseconds(local.tm_gmtoff / 60 * 60 * kSecond);
}

/// The sum, held inside the calendar: changing the zone of the smallest date must not throw.
DateTime AddClamped(DateTime time, TimeSpan span) {
    // The limits are the distances to both ends of the calendar: taking 5 hours off the smallest
    // date leaves it as it is.
    return time + std::clamp(span, DateTime::Min() - time, DateTime::Max() - time);
}

TimeSpan OffsetAtLocal(DateTime local) {
    // The offset depends on the UTC time, which is not known yet. The inner call treats the local
    // time as UTC for a first guess, and the outer one looks again at the corrected moment. Where
    // +1 turns into +2 at 01:00 UTC, 01:30 local on that day first gives +2; that leads to 23:30
    // UTC the day before, where +1 is found.
    return OffsetAtUtc(AddClamped(local, -OffsetAtUtc(local)));
}

/// Takes the run of equal letters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. From "yyyy-MM" this takes "yyyy" and leaves "-MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most) {
    const std::string_view digits = text.substr(0, std::min(most, text.find_first_not_of(kDigits)));
    text.remove_prefix(digits.size());
    return digits;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Negated so that a NaN is refused too. The limit also keeps the conversion to microseconds
    // within 64 bits.
    if (!(std::abs(seconds) <= kDaysInAllYears * 86400.0)) {
        throw std::out_of_range(fmt::format("{} seconds is no length of time", seconds));
    }
    const double whole = std::trunc(seconds);
    // Whole seconds and the rest are converted apart, so only the fraction is rounded: -1.5
    // becomes -1,000,000 and -500,000 microseconds.
    return TimeSpan(static_cast<std::int64_t>(whole) * kSecond + std::llround((seconds - whole) * kSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second));
    }
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    m_sinceMin = TimeSpan::FromMicroseconds(days.count() * kDay + (hour * 3600 + minute * 60 + second) * kSecond);
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are checked first because the chrono types hold only small numbers and could turn
    // a large one into a valid one. `ok` then refuses days such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && (chrono::year(year) / month / day).ok();
}

DateTime DateTime::Max() {
    return Min() + TimeSpan::FromMicroseconds(kDaysInAllYears * kDay - 1);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    if (g_setUtc) return *g_setUtc;
    const auto sinceEpoch = chrono::floor<chrono::microseconds>(chrono::system_clock::now().time_since_epoch());
    return UnixEpoch().Shifted(TimeSpan::FromMicroseconds(sinceEpoch.count()), Zone::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // What the pattern leaves out keeps these values, so "HH:mm" gives a time on the first day of
    // year 1.
    std::array fields{1, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const std::size_t field = kFieldLetters.find(run[0]); field != kFieldLetters.npos) {
            // One letter accepts one or two digits, so "M" reads both 7 and 12. "MM" needs exactly
            // two and "yyyy" exactly four.
            const std::string_view digits = TakeDigits(text, std::max<std::size_t>(run.size(), 2));
            if (digits.size() < run.size()) return std::nullopt;
            // Digits that give no int become -1, which is out of range for every field.
            fields[field] = ParseNumber<int>(digits).value_or(-1);
        } else if (text.starts_with(run)) {
            text.remove_prefix(run.size());
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second] = fields;
    if (!text.empty() || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view kDate = "yyyy-MM-dd";
    constexpr std::string_view kDateAndTime = "yyyy-MM-ddTHH:mm:ss";
    // Also makes sure that the separator read below exists.
    if (text.size() <= kDate.size()) return Parse(text, kDate);
    auto time =
        Parse(text.substr(0, kDateAndTime.size()), text[kDate.size()] == ' ' ? "yyyy-MM-dd HH:mm:ss" : kDateAndTime);
    if (!time) return std::nullopt;
    text.remove_prefix(kDateAndTime.size());

    if (text.starts_with('.')) {
        text.remove_prefix(1);
        std::string fraction(TakeDigits(text, text.size()));
        if (fraction.empty()) return std::nullopt;
        // Pads or cuts to microseconds: "5" becomes "500000", and digits after the sixth are
        // dropped without rounding.
        fraction.resize(6, '0');
        time = *time + TimeSpan::FromMicroseconds(ParseNumber<int>(fraction).value());
    }
    if (text.empty()) return time;
    if (text == "Z") return time->Shifted({}, Zone::Utc);
    const auto offset = Parse(text.substr(1), "HH:mm");
    if (!offset || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    // The offset is how far the written time is ahead of UTC, so it is taken off: 12:00+02:00 is
    // 10:00 UTC.
    return time->Shifted(text[0] == '+' ? -offset->TimeOfDay() : offset->TimeOfDay(), Zone::Utc).ToLocal();
}

std::string DateTime::ToIso() const {
    std::string text = ToText("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = m_sinceMin.TotalMicroseconds() % kSecond) {
        text += fmt::format(".{:06}", fraction);
        // ".500000" becomes ".5". The fraction is not 0 here, so a digit remains after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_zone == Zone::None) return text;
    if (m_zone == Zone::Utc) return text + 'Z';
    const TimeSpan offset = OffsetAtLocal(*this);
    // The sign comes from the whole offset, since at minus 30 minutes the hours are 0 and carry
    // none.
    return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string DateTime::ToText(std::string_view pattern) const {
    const std::array fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t field = kFieldLetters.find(run[0]);
        // The run's length is the least width: 7 is written as "7" for "M" and as "07" for "MM".
        text += field == kFieldLetters.npos ? std::string(run) : fmt::format("{:0{}}", fields[field], run.size());
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(m_sinceMin).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceMin).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(m_sinceMin).day()));
}

// 0 is Sunday: day 0 gives 1, and day 6 gives 7 % 7 = 0.
int DateTime::DayOfWeek() const {
    // The first day of year 1 was a Monday.
    return (m_sinceMin.Days() + 1) % 7;
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMicroseconds(m_sinceMin.TotalMicroseconds() % kDay);
}

// A time without a zone is read as UTC here, but as local time by `ToUtc`.
DateTime DateTime::ToLocal() const {
    return m_zone == Zone::Local ? *this : Shifted(OffsetAtUtc(*this), Zone::Local);
}

DateTime DateTime::ToUtc() const {
    return m_zone == Zone::Utc ? *this : Shifted(-OffsetAtLocal(*this), Zone::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    sum.m_sinceMin = m_sinceMin + span;
    // The last valid day has the index `kDaysInAllYears - 1`; the next would be in year 10000.
    if (sum < Min() || sum.m_sinceMin.Days() >= kDaysInAllYears) {
        throw std::out_of_range("The date would lie outside the years 1 to 9999");
    }
    return sum;
}

DateTime DateTime::Shifted(TimeSpan offset, Zone zone) const {
    DateTime shifted = AddClamped(*this, offset);
    shifted.m_zone = zone;
    return shifted;
}

void WallClock::Set(DateTime localTime) {
    g_setUtc = localTime.ToUtc();
}

void WallClock::Advance(TimeSpan span) {
    // Only a set clock has to be moved, which `Clock::Idle` does with the real time passed; the
    // machine's own goes on by itself.
    if (g_setUtc) g_setUtc = *g_setUtc + span;
}

void WallClock::FollowMachine() {
    g_setUtc.reset();
}

}  // namespace tide
