#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// A length of time, to the microsecond. May be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
    /// These throw for a length that no two dates can be apart.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    std::int64_t TotalMicroseconds() const { return m_microseconds; }
    double TotalSeconds() const { return static_cast<double>(m_microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    /// Truncated toward zero.
    std::int64_t WholeSeconds() const { return m_microseconds / 1'000'000; }

    /// The parts of "3 days, 4 hours, 5 minutes and 6 seconds", each with the sign of the whole.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_microseconds + other.m_microseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_microseconds - other.m_microseconds); }
    TimeSpan operator-() const { return TimeSpan(-m_microseconds); }
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it

private:
    constexpr explicit TimeSpan(std::int64_t microseconds) : m_microseconds(microseconds) {}

    std::int64_t m_microseconds = 0;
};

/// What a calendar and a wall clock read, in the years 1 to 9999. Making or reaching any other date throws.
/// Comparing and subtracting look only at the reading, never at the zone.
class DateTime {
public:
    /// Decides only how the value is written as ISO text: with no suffix, with the local offset, or with "Z".
    enum class Zone : std::uint8_t { None, Local, Utc };

    /// The smallest date: 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    /// 1970-01-01 00:00:00, without a zone.
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime Now();
    static DateTime UtcNow();

    /// Reads "2024-03-09", optionally followed by "T" or a space, "18:30:05", a fraction and "Z" or an offset. A text
    /// with an offset is converted to local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Reads exactly the pattern; see `ToText`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string ToIso() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern; a single letter (M, d, H, m, s) drops the leading zero.
    std::string ToText(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 on Sunday.
    int DayOfWeek() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Takes the reading as UTC, unless it is known to be local already.
    DateTime ToLocal() const;
    /// Takes the reading as local time, unless it is known to be UTC already.
    DateTime ToUtc() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return m_sinceMin - other.m_sinceMin; }
    bool operator==(const DateTime& other) const { return m_sinceMin == other.m_sinceMin; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_sinceMin <=> other.m_sinceMin; }

private:
    DateTime Shifted(TimeSpan offset, Zone zone) const;

    TimeSpan m_sinceMin;
    Zone m_zone = Zone::None;
};

/// Where `DateTime::Now` comes from: the machine's clock, until a test or tool sets one of its own. That one moves
/// only with the frames and, like a real clock, is still there when the game has quit and started again.
namespace WallClock {

void Set(DateTime localTime);
/// Moves a clock that was set, and does nothing to the machine's.
void Advance(TimeSpan span);
void FollowMachine();

}  // namespace WallClock
}  // namespace tide
