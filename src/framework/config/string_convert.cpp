/*
 * Converts text into booleans, lists, vectors and parameters. `StringToVector3` builds on
 * `StringToValueList`, which takes its pieces from `StringToStringList`. `StringToParams` differs
 * from these in passing over braces that hold no plain number instead of throwing.
 */
#include "framework/config/string_convert.h"

#include <algorithm>
#include <cctype>

namespace tide::StringConvert {
namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Needs digits on both sides of a point: "-12.5" and "+3" pass, while ".5", "5." and "1e3" do not.
bool IsPlainDecimal(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    const auto halves = Split(text, '.');
    return halves.size() <= 2 && std::ranges::all_of(halves, IsDigits);
}

}  // namespace

std::string ReplaceSpecialChar(std::string_view text) {
    // Matched by position, so a new escape needs its letter and its meaning at the same index.
    constexpr std::string_view kLetters = "nrt";
    constexpr std::string_view kMeanings = "\n\r\t";

    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the end of the text, or before any other character, is copied unchanged.
        const bool escapes = text[i] == '\\' && i + 1 < text.size() && kLetters.find(text[i + 1]) != kLetters.npos;
        result += escapes ? kMeanings[kLetters.find(text[++i])] : text[i];
    }
    return result;
}

bool StringToBool(std::string_view text) {
    std::string word(Trim(text));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "true" && word != "false") throw std::invalid_argument(Format("\"{0}\" is not true or false", text));
    return word == "true";
}

std::vector<std::string> StringToStringList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(text, separator)) {
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

Vec3 StringToVector3(std::string_view text, char separator) {
    // Empty pieces are gone before the count, so "1,,2,3" split at commas gives 1, 2, 3. Numbers
    // after the third are ignored but must still convert.
    const std::vector<float> values = StringToValueList<float>(text, separator);
    if (values.size() < 3) throw std::invalid_argument(Format("\"{0}\" is not three numbers", text));
    return {values[0], values[1], values[2]};
}

std::vector<float> StringToParams(std::string_view text) {
    std::vector<float> numbers;
    // Resumes just behind the opening brace, not the closing one, so "{a{5}" still yields 5 after
    // "a{5" is passed over.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (IsPlainDecimal(inside)) numbers.push_back(StringToValue<float>(inside));
    }
    return numbers;
}

}  // namespace tide::StringConvert
