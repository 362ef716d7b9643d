#pragma once
// Reading a pack layout's fields safely: numbers and texts by position (a missing
// or wrong-typed field reads as the default), and the filter and blend-mode forms.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace orl::layout {

using Json = nlohmann::json;

// Blur amounts of the authoring tool are ten times the display list's.
inline constexpr double kBlurDivisor = 10;

double number(const Json& list, std::size_t i, double fallback = 0);
std::string text(const Json& list, std::size_t i);
bool flag(const Json& obj, const char* key, bool fallback);
const Json* field(const Json& list, std::size_t i);

// The filters of a record's filter object; at most one applies (blur, else drop
// shadow, else glow). Anything that is not such an object gives none.
std::vector<Filter> filters(const Json* obj);
// A blend mode by its name; unknown names (and non-texts) keep fallback.
BlendMode blendMode(const Json* value, BlendMode fallback = BlendMode::Auto);

}  // namespace orl::layout
