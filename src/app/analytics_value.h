#pragma once
// One parameter value of an analytics event: a text, a whole number, a number or a flag.
// Its text is what the log shows; the record file keeps its kind.
#include <cstdint>
#include <string>
#include <variant>

namespace game {

class AnalyticsValue {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    AnalyticsValue(std::string text) : value_(std::move(text)) {}
    AnalyticsValue(const char* text) : value_(std::string(text)) {}
    AnalyticsValue(int number) : value_(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(std::int64_t number) : value_(number) {}
    AnalyticsValue(double number) : value_(number) {}
    AnalyticsValue(bool flag) : value_(flag) {}

    // "4", "0.5", "True", or the text itself.
    std::string Text() const;
    const Value& value() const { return value_; }

private:
    Value value_;
};

} // namespace game
