/*
 * Turns numbers into text by standard letter forms such as "N2" or pictures such as "#,##0.00",
 * and fills the numbered holes of a pattern with such text. A number first becomes a string of
 * decimal digits with a point position; the form is then turned into a shape, and one writer
 * rounds the digits and lays them out. Strings pass through and ignore their form.
 */
#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/parse.h"

namespace tide {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kWholeDigits = 19;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxDecimals = 99;
constexpr int kSmallestPlainExponent = -4;

/// A number as decimal digits. Rounding these, and not the binary value, makes 0.15f round to "0.2" as people expect.
struct Decimal {
    bool negative = false;
    std::string digits;
    /// How many digits stand before the point; may lie outside `digits`, which is then padded with zeros.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
};

Decimal ToDecimal(std::int64_t value) {
    // The sign is cut from the text instead of negating the value, because the smallest 64-bit
    // integer has no positive counterpart.
    Decimal number{value < 0, fmt::to_string(value).substr(value < 0 ? 1 : 0)};
    number.point = number.Count();
    return number;
}

Decimal ToDecimal(double value, int precision) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t exponent = text.find('e');
    // With precision 7, 0.15f prints as "1.500000e-01": the digits become "1500000", and the
    // exponent -1 plus 1 puts the point at 0, before the first digit.
    return {value < 0, text[0] + text.substr(2, exponent - 2), ParseNumber<int>(text.substr(exponent + 1)).value() + 1};
}

void Round(Decimal& number, int decimals) {
    // The digit at this index decides, and halves round away from zero. Trailing nines are dropped
    // on a carry, since missing digits read as zeros: 1.96 to one decimal keeps "19", drops the 9
    // and raises the 1, giving 2.0. If nothing is left, as with 9.99, a new leading 1 moves the
    // point right, giving 10.0.
    const int kept = number.point + decimals;
    const bool up = number.At(kept) >= '5';
    number.digits.resize(std::clamp(kept, 0, number.Count()));
    if (!up) return;
    while (number.digits.ends_with('9')) number.digits.pop_back();
    if (number.digits.empty()) {
        number.digits.push_back('1');
        ++number.point;
    } else {
        ++number.digits.back();
    }
}

struct Shape {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string Write(Decimal number, const Shape& shape) {
    Round(number, shape.maxDecimals);
    // Tested after rounding, so that -0.001 with two decimals gives "0.00" and not "-0.00".
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text = number.negative && !zero ? "-" : "";
    for (int left = std::max(zero ? 0 : number.point, shape.minWhole); left > 0; --left) {
        text += number.At(number.point - left);
        // A comma follows a digit when a multiple of three remain: for 1234567 that is at left = 7
        // and left = 4, giving "1,234,567".
        if (shape.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    int decimals = shape.maxDecimals;
    while (decimals > shape.minDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text;
}

std::string WriteShortest(Decimal number, int precision) {
    const int exponent = number.point - 1;
    // Small exponents are written plainly. A float has precision 7, so 1234567 stays as it is
    // while 10000000, with exponent 7, becomes "1E+07".
    if (exponent >= kSmallestPlainExponent && exponent < precision) {
        return Write(number, {.maxDecimals = precision - number.point});
    }
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, {.maxDecimals = precision}), exponent);
}

Shape ShapeOfPicture(std::string_view form) {
    const std::string_view whole = form.substr(0, form.find('.'));
    const std::string_view decimals = form.substr(std::min(whole.size() + 1, form.size()));
    // Zeros demand digits and "#" only permits them, so "#,##0.0#" means at least one whole digit,
    // one to two decimals, and commas.
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
            static_cast<int>(decimals.size()), whole.find(',') != whole.npos};
}

std::string WriteInForm(Decimal number, int precision, std::string_view form) {
    if (form.empty()) return WriteShortest(number, precision);
    if (form.find_first_not_of("0#.,") == form.npos) return Write(number, ShapeOfPicture(form));

    const int count = form.size() == 1 ? kDefaultDecimals : ParseNumber<int>(form.substr(1)).value_or(-1);
    if (count >= 0 && count <= kMaxDecimals) {
        switch (form[0]) {
            case 'D':
            // The count is a minimum width here, so "D5" writes 42 as "00042". A bare "D" must not
            // take the default of two, which is meant for decimals.
            case 'd': return Write(number, {.minWhole = form.size() == 1 ? 1 : std::max(count, 1)});
            case 'F':
            case 'f': return Write(number, {1, count, count, false});
            case 'N':
            case 'n': return Write(number, {1, count, count, true});
            case 'P':
            // Moving the point two places multiplies by 100 without touching the digits: 0.1234
            // becomes "12.34%".
            case 'p': number.point += 2; return Write(number, {1, count, count, true}) + '%';
        }
    }
    throw std::invalid_argument(fmt::format("Unknown number form \"{}\"", form));
}

std::string WriteReal(double value, int precision, std::string_view form) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return WriteInForm(ToDecimal(value, precision), precision, form);
}

}  // namespace

std::string FormatValue::ToText(std::string_view form) const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_value)) {
        return WriteInForm(ToDecimal(*whole), kWholeDigits, form);
    }
    if (const auto* real = std::get_if<float>(&m_value)) return WriteReal(*real, kFloatDigits, form);
    if (const auto* real = std::get_if<double>(&m_value)) return WriteReal(*real, kDoubleDigits, form);
    return std::get<std::string>(m_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatValue> values) {
    const auto malformed = [&] {
        return std::invalid_argument(fmt::format("Cannot fill \"{}\" with {} values", pattern, values.size()));
    };
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (pattern.substr(at + 1).starts_with(letter)) {
            // A doubled brace stands for one literal brace; the extra step skips its twin.
            text += pattern[at++];
        } else {
            const std::size_t end = pattern.find('}', at);
            if (letter == '}' || end == pattern.npos) throw malformed();
            const std::string_view hole = pattern.substr(at + 1, end - at - 1);
            const std::size_t colon = hole.find(':');
            const auto index = ParseNumber<std::size_t>(hole.substr(0, colon));
            if (!index || *index >= values.size()) throw malformed();
            text += values[*index].ToText(colon == hole.npos ? "" : hole.substr(colon + 1));
            // Resumes after the closing brace, so inserted text is never scanned for holes itself.
            at = end;
        }
    }
    return text;
}

}  // namespace tide
