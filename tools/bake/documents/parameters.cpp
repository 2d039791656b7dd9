/*
 * Holds the named values of an expansion, puts them into texts and decides conditions with them.
 * Fill replaces a "${...}" by a parameter of just that name, or else has Calculator work it out as
 * a sum. Calculator reads its text once from left to right, with one method for each level of
 * precedence, and looks names up through Value. Errors are thrown as std::invalid_argument.
 */
#include "bake/documents/parameters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/parse.h"

namespace tide {
namespace {

bool IsWordCharacter(char c) {
    // The dot keeps "1.5" in one word. A minus is not part of a word, so "a-b" is a subtraction.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

/// Works out a sum of numbers and parameters, with + - * / % and brackets.
class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters)
        : m_text(text), m_rest(text), m_parameters(parameters) {}

    double Result() {
        const double result = Sum();
        // Text left over means the sum was malformed, and a division by zero ends here as infinity
        // or NaN.
        if (!Trim(m_rest).empty() || !std::isfinite(result)) Fail();
        return result;
    }

private:
    double Sum() {
        // Working in a loop groups from the left, so 10 - 4 - 3 is 3 and not 9.
        for (double sum = Product();;) {
            if (Accept('+')) {
                sum += Product();
            } else if (Accept('-')) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Accept('*')) {
                product *= Factor();
            } else if (Accept('/')) {
                product /= Factor();
            } else if (Accept('%')) {
                // The result has the sign of the left side: -1 % 3 is -1.
                product = std::fmod(product, Factor());
            } else {
                return product;
            }
        }
    }

    double Factor() {
        // Subtracting from 0 keeps a negated zero from being printed as "-0".
        if (Accept('-')) return 0 - Factor();
        if (Accept('(')) {
            const double inner = Sum();
            if (!Accept(')')) Fail();
            return inner;
        }
        // The calls of Accept above have already removed the spaces in front.
        const std::string_view word(m_rest.begin(), std::ranges::find_if_not(m_rest, IsWordCharacter));
        if (word.empty()) Fail();
        m_rest.remove_prefix(word.size());
        if (const auto literal = ParseNumber<double>(word)) return *literal;
        const std::string& value = m_parameters.Value(word);
        if (const auto number = ParseNumber<double>(value)) return *number;
        throw std::invalid_argument(fmt::format("\"{}\" is \"{}\", which is not a number", word, value));
    }

    bool Accept(char c) {
        // The spaces go even if the character does not match.
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(c)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("cannot work out \"{}\"", m_text)); }

    std::string_view m_text;
    std::string_view m_rest;
    const Parameters& m_parameters;
};

}  // namespace

void Parameters::Set(std::string name, std::string value) {
    m_values.insert_or_assign(std::move(name), std::move(value));
}

std::string Parameters::Fill(std::string_view text) const {
    std::string filled;
    for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("\"${\" is not closed");
        filled.append(text.substr(0, open));
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        const auto named = m_values.find(inside);
        // With n=3, "w${n * 2}px" becomes "w6px". Nine digits hide rounding, so 0.1 + 0.2 gives
        // 0.3. What is put in is not searched for further parameters.
        filled += named != m_values.end() ? named->second : fmt::format("{:.9g}", Calculator(inside, *this).Result());
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

bool Parameters::Holds(std::string_view condition) const {
    const auto equals = condition.find('=');
    // An unknown name throws instead of counting as false, so a misspelt condition is noticed.
    const std::string& value = Value(Trim(condition.substr(0, equals)));
    if (equals == condition.npos) return !value.empty() && value != "false" && value != "0";
    // For "size=small|large" one match is enough. Values are compared as text, so "1.0" does not
    // match "1".
    return std::ranges::any_of(Split(condition.substr(equals + 1), '|'),
                               [&](std::string_view choice) { return Trim(choice) == value; });
}

const std::string& Parameters::Value(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) throw std::invalid_argument(fmt::format("there is no parameter \"{}\"", name));
    return found->second;
}

}  // namespace tide
