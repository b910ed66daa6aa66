/*
 * Words a value for the log according to the kind it holds.
 */
#include "app/analytics_value.h"

#include "app/debuger.h"

namespace game {

std::string AnalyticsValue::Text() const {
    return std::visit([](const auto& v) { return Debuger::Text(v); }, value_);
}

} // namespace game
