/*
 * Splits a script line into a queue of words, which callers consume from the front, or from the
 * back for a trailing number. A word stays text until a caller asks for it as a number, so the
 * same line can be read either way.
 */
#include "drive/Words.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "drive/Failure.h"

namespace drive {
namespace {

// The whole word has to parse: "12px" is no number, and neither are "inf" and "nan", which
// from_chars itself would accept.
std::optional<double> AsNumber(const std::string& word) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

Words::Words(const std::string& line) {
    // A # ends the line only where a word would begin, so `a#b` stays one word while `a #b` yields
    // just `a`.
    std::istringstream stream(line);
    std::string word;
    while ((stream >> std::ws).peek() != '#' && stream >> std::quoted(word)) _words.push_back(word);
}

bool Words::NextIsNumber() const {
    return !IsEmpty() && AsNumber(_words.front());
}

std::string Words::Take() {
    if (IsEmpty()) throw Failure("the line ends too soon");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

double Words::TakeNumber() {
    const std::string word = Take();
    if (const std::optional<double> number = AsNumber(word)) return *number;
    throw Failure("{} is not a number", word);
}

std::optional<double> Words::TakeLastNumber() {
    const std::optional<double> number = _words.size() > 1 ? AsNumber(_words.back()) : std::nullopt;
    if (number) _words.pop_back();
    return number;
}

std::string Words::Rest() const {
    std::string rest;
    for (const std::string& word : _words) rest += (rest.empty() ? "" : " ") + word;
    return rest;
}

// Unlike Rest, this empties the queue, and it throws through Take when nothing is left.
std::string Words::TakeRest() {
    std::string rest = Take();
    while (!IsEmpty()) rest += " " + Take();
    return rest;
}

}  // namespace drive
