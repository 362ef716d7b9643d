/*
 * Reads values out of layout JSON so that a missing, mistyped or non-finite value becomes a
 * fallback instead of an error. The readers by position share one bounds check, while the filter
 * reader looks up keys in nested objects and converts their units for the display list.
 */
#include "platform/packs/LayoutFields.h"

#include <cmath>

namespace orl::layout {

namespace {
constexpr double kDegrees = M_PI / 180.0;

double member(const Json& obj, const char* key, double fallback) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    return std::isfinite(v) ? v : fallback;
}

Color colorOf(const Json& obj) {
    const double c = member(obj, "color", 0);
    const double a = std::clamp(member(obj, "alpha", 1), 0.0, 1.0);
    // Clamped to 0..0xFFFFFF first, because converting a double outside the range of uint32_t is
    // undefined.
    return Color::rgb(static_cast<std::uint32_t>(std::clamp(c, 0.0, 16777215.0)), static_cast<float>(a));
}
}  // namespace

const Json* field(const Json& list, std::size_t i) {
    if (!list.is_array() || i >= list.size()) return nullptr;
    // Points into list, so it holds only while list lives unchanged.
    return &list[i];
}

double number(const Json& list, std::size_t i, double fallback) {
    const Json* f = field(list, i);
    if (!f || !f->is_number()) return fallback;
    const double v = f->get<double>();
    return std::isfinite(v) ? v : fallback;
}

std::string text(const Json& list, std::size_t i) {
    const Json* f = field(list, i);
    return f && f->is_string() ? f->get<std::string>() : std::string();
}

bool flag(const Json& obj, const char* key, bool fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    // A 0 or 1 in place of false or true counts as mistyped and gives fallback.
    return it != obj.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::vector<Filter> filters(const Json* obj) {
    if (!obj || !obj->is_object()) return {};
    auto kind = [&](const char* key) -> const Json* {
        const auto it = obj->find(key);
        return it != obj->end() && it->is_object() ? &*it : nullptr;
    };
    // A blurX of 20 becomes 2 here, and a missing one 0.
    if (const Json* f = kind("BlurFilter"))
        return {Filter::blur(member(*f, "blurX", 0) / kBlurDivisor, member(*f, "blurY", 0) / kBlurDivisor)};
    if (const Json* f = kind("DropShadowFilter")) {
        // Angle and distance become an x and y offset: the defaults, 45 degrees and 4, give about
        // 2.83 each way.
        const double angle = member(*f, "angle", 45) * kDegrees;
        const double distance = member(*f, "distance", 4);
        const Color c = colorOf(*f);
        // The colour goes in without its alpha, which is passed separately as the last argument.
        return {Filter::dropShadow(Color::rgb(c.toRgb()), member(*f, "blurX", 0) / kBlurDivisor,
                                   member(*f, "blurY", 0) / kBlurDivisor, distance * std::cos(angle),
                                   distance * std::sin(angle), c.a)};
    }
    if (const Json* f = kind("GlowFilter")) {
        const Color c = colorOf(*f);
        return {Filter::glow(Color::rgb(c.toRgb()), member(*f, "blurX", 0) / kBlurDivisor,
                             member(*f, "blurY", 0) / kBlurDivisor, c.a)};
    }
    return {};
}

BlendMode blendMode(const Json* value, BlendMode fallback) {
    if (!value || !value->is_string()) return fallback;
    // get_ref borrows the stored string without a copy; it would throw on another type, hence the
    // is_string test above.
    const std::string& s = value->get_ref<const std::string&>();
    static const std::pair<const char*, BlendMode> kModes[] = {
        {"auto", BlendMode::Auto},   {"none", BlendMode::None},         {"normal", BlendMode::Normal},
        {"add", BlendMode::Add},     {"multiply", BlendMode::Multiply}, {"screen", BlendMode::Screen},
        {"erase", BlendMode::Erase}, {"below", BlendMode::Below}};
    for (const auto& [name, mode] : kModes)
        if (s == name) return mode;
    return fallback;
}

}  // namespace orl::layout
