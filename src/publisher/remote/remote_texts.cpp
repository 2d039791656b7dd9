/*
 * Parses line-based texts into plain fields and compares version numbers. Small helpers split
 * lines, read whole numbers and build dates. An exception does not undo fields that were assigned
 * before it. ReadUniversalIndex comes before ReadUniversalDetail, because it gives the name of the
 * file whose text the latter reads.
 */
#include "publisher/remote/remote_texts.h"

#include <algorithm>
#include <stdexcept>

#include "platform/parse.h"

namespace tide {
namespace {

using Pieces = std::vector<std::string_view>;

std::vector<std::string> Parts(std::string_view line, char separator) {
    const Pieces pieces = Split(line, separator);
    return {pieces.begin(), pieces.end()};
}

// Without a semicolon, find gives npos and substr takes the whole line: "a;b" and "a" both give
// "a".
std::string FirstPart(std::string_view line) {
    return std::string(line.substr(0, line.find(';')));
}

int Integer(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) throw std::runtime_error('"' + std::string(text) + "\" is not a whole number");
    return *number;
}

/// "year:month:day", with ":hour:minute:second" when it has six parts.
DateTime Date(std::string_view text, std::size_t partCount, DateTime otherwise) {
    const Pieces parts = Split(text, ':');
    // A wrong number of parts gives the fallback, but a part that is no number throws. With three
    // expected, "2024:5" falls back and "2024:x:1" throws.
    if (parts.size() != partCount) return otherwise;
    // Parts beyond the expected count are 0, so a date of three parts means midnight.
    const auto at = [&](std::size_t index) { return index < partCount ? Integer(parts[index]) : 0; };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

/// What follows the last colon, of either width; nothing when there is none.
std::optional<std::string_view> AfterColon(std::string_view line) {
    // The wide colon counts only when the line has no ASCII one. It is several bytes long, hence
    // the step by colon.size().
    for (const std::string_view colon : {":", "："}) {
        if (const std::size_t at = line.rfind(colon); at != line.npos) return line.substr(at + colon.size());
    }
    return std::nullopt;
}

}  // namespace

void CatchCrabText::ReadCrab(std::string_view text) {
    const Pieces lines = Split(text, '\n');
    catchCrabDescArray = Parts(lines[0], '|');
    // The later lines are optional; a shorter file leaves their fields as they were.
    if (lines.size() > 1) {
        catchCrabQQNumber = lines[1];
        if (std::optional<std::string_view> number = AfterColon(lines[1])) {
            if (number->empty()) throw std::runtime_error("the chat group's number is missing");
            // A file with CRLF endings leaves a carriage return on the line, and ends_with then
            // counts as 1: "12345\r" gives "12345".
            catchCrabQQ = number->substr(0, number->size() - number->ends_with('\r'));
        }
    }
    if (lines.size() > 2) catchCrabStartDateTime = Date(lines[2], 3, DateTime::Min());
    if (lines.size() > 3) catchCrabEndDateTime = Date(lines[3], 3, DateTime::Min());
    if (lines.size() > 4) catchCrabChannelTypeArray = Parts(lines[4], ';');
}

void NationalText::ReadNational(std::string_view text, std::string_view channel) {
    const Pieces lines = Split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines come in threes: start, end, channels. Each group overwrites the one before, so
        // returning at the match is what preserves its values.
        if (i % 3 == 0) nationalStartDateTime = Date(lines[i], 6, DateTime::Min());
        if (i % 3 == 1) nationalEndDateTime = Date(lines[i], 6, DateTime::Min());
        if (i % 3 != 2) continue;
        nationalChannelTypeArray = Parts(lines[i], ';');
        if (std::ranges::count(nationalChannelTypeArray, channel)) return;
    }
}

std::string UniversalText::ReadUniversalIndex(std::string_view text, DateTime now) {
    const Pieces lines = Split(text, '\n');
    // Lines come in pairs, a span and then a file name; an unpaired last line is not read.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const Pieces span = Split(lines[i], ';');
        // The fallbacks make an empty span: a start of the wrong form becomes the latest date and
        // such an end the earliest, so the event does not count as running.
        universalStartDateTime = Date(span.at(0), 6, DateTime::Max());
        universalEndDateTime = Date(span.at(1), 6, DateTime::Min());
        if (now >= universalStartDateTime && now <= universalEndDateTime) return FirstPart(lines[i + 1]);
    }
    return {};
}

// Needs at least eight lines in a fixed order; at() throws when one is missing.
void UniversalText::ReadUniversalDetail(std::string_view text) {
    const Pieces lines = Split(text, '\n');
    universalID = Integer(FirstPart(lines.at(0)));
    universalChannelArray = Parts(lines.at(1), ';');
    universalPicName = FirstPart(lines.at(2));
    universalTitleName = FirstPart(lines.at(3));
    universalLevelName = FirstPart(lines.at(4));
    universalDesc = FirstPart(lines.at(5));

    // Each reward is followed by a semicolon, so what comes after the last is none.
    Pieces rewards = Split(lines.at(6), ';');
    rewards.pop_back();
    universalRewards.clear();
    // The form is type, id and count: "1_101_5" is five of item 101, of type 1.
    for (const std::string_view reward : rewards) {
        const Pieces numbers = Split(reward, '_');
        universalRewards.push_back(
            {static_cast<ItemType>(Integer(numbers.at(0))), Integer(numbers.at(1)), Integer(numbers.at(2))});
    }
    const Pieces counts = Split(lines.at(7), ';');
    const int videoEntries = Integer(counts.at(1));
    universalJoinNums = {Integer(counts.at(0)), videoEntries};
}

bool IsVersionText(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == text.npos;
}

bool IsNewerVersion(std::string_view remote, std::string_view local) {
    // Padding both lists to the longer length makes "1.2" equal to "1.2.0"; otherwise the longer
    // list would win.
    const std::size_t count = std::max(Split(remote, '.').size(), Split(local, '.').size());
    const auto numbers = [count](std::string_view version) {
        std::vector<double> parts;
        for (const std::string_view part : Split(version, '.')) parts.push_back(ParseNumber<double>(part).value_or(0));
        parts.resize(count);
        return parts;
    };
    // Vectors compare element by element, so 1.10 is newer than 1.9 because 10 is greater than 9.
    return numbers(remote) > numbers(local);
}

}  // namespace tide
