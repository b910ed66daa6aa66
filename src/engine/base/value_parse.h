#pragma once
// Reading field values from scene-file text. Each returns false when the text does not
// take the form; the output is then left as it was.
#include "engine/base/math_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

bool ParseBool(std::string_view text, bool& out);       // true/false, 1/0, yes/no
bool ParseInt(std::string_view text, int& out);         // decimal, optional sign
bool ParseFloat(std::string_view text, float& out);     // "." decimal point, exponent; finite only
bool ParseVector2(std::string_view text, Vector2& out); // "x y" (commas also separate)
bool ParseVector3(std::string_view text, Vector3& out); // "x y z" or "x y"
bool ParseColor(std::string_view text, Color& out);     // "#RRGGBB", "#RRGGBBAA" or "r g b [a]" in 0..1
// Words separated by white space or commas (numbers, vectors, references).
std::vector<std::string> SplitWords(std::string_view text);
// Words separated by white space only: a comma belongs to a text item ("a,b,c").
std::vector<std::string> SplitWhitespace(std::string_view text);
std::string_view Trim(std::string_view text);

struct BindingText {
    std::string object, component, method, argument;
};
// "object:Component.Method" or "object:Component.Method(argument)".
std::optional<BindingText> ParseBinding(std::string_view text);

} // namespace engine
