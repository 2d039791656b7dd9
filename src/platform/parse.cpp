/*
 * Cuts text into views of the caller's own characters, which must outlive the pieces, and reads
 * lists of floats on top of that.
 */
#include "platform/parse.h"

#include <stdexcept>
#include <string>

namespace tide {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator, so an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text starts with the word just added, so dropping that word's length and trimming
    // reaches the next one.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        // For the last word the search gives npos, and substr takes the rest.
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number) throw std::runtime_error('"' + std::string(word) + "\" is not a number");
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace tide
