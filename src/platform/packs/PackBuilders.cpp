// The builders of a pack's controls, scale-9 and shape images, text fields and
// particle emitters (the pictures, sprites and clips are in Pack.cpp).

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/packs/LayoutFields.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackControls.h"
#include "platform/packs/PackError.h"

namespace orl {

using Json = nlohmann::json;

namespace {
// Components become controls by the start of their name.
constexpr std::string_view kButtonPrefix = "btn_";
constexpr std::string_view kCheckBoxPrefix = "chk_";
constexpr std::string_view kTextInputPrefix = "inp_";
constexpr std::string_view kProgressBarPrefix = "bar_";
}  // namespace

std::unique_ptr<Node> Pack::buildButton(std::string_view name, Budget& b) {
    auto button = std::make_unique<PackButton>(buildSprite("btn", name, b));
    count(b);
    return button;
}

std::unique_ptr<Node> Pack::buildComponent(std::string_view name, const Json* props, Budget& b) {
    auto skin = buildSprite("comp", name, b);
    const Json none = Json::object();
    const Json& p = props && props->is_object() ? *props : none;
    count(b);
    if (text::startsWith(name, kButtonPrefix)) {
        auto button = std::make_unique<PackButton>(std::move(skin));
        button->setEnabled(layout::flag(p, "enabled", true));
        return button;
    }
    if (text::startsWith(name, kCheckBoxPrefix)) {
        auto box = std::make_unique<PackCheckBox>(std::move(skin));
        box->setSelected(layout::flag(p, "selected", false));
        box->setEnabled(layout::flag(p, "enabled", true));
        return box;
    }
    if (text::startsWith(name, kProgressBarPrefix)) {
        auto bar = std::make_unique<PackProgressBar>(std::move(skin));
        if (auto v = p.find("value"); v != p.end() && v->is_number()) bar->setValue(v->get<double>());
        return bar;
    }
    if (text::startsWith(name, kTextInputPrefix)) {
        // A text input waits for the display list's editable text; until then its skin shows.
        log::debug("{}: text input \"{}\" is built as its skin only", layoutFile_.string(), name);
    }
    return skin;
}

std::unique_ptr<Node> Pack::buildScale9(std::string_view name, double, double, Budget&) {
    fail(fmt::format("scale-9 image \"{}\" cannot be built yet", name));
}

std::unique_ptr<Node> Pack::buildShape(std::string_view name, double, double, Budget&) {
    fail(fmt::format("shape image \"{}\" cannot be built yet", name));
}

std::unique_ptr<Node> Pack::buildParticle(std::string_view name, Budget&) {
    fail(fmt::format("particle emitter \"{}\" cannot be built yet", name));
}

std::unique_ptr<Node> Pack::buildText(const Json& record, std::string_view owner, Budget&) {
    fail(fmt::format("text \"{}\" of \"{}\" cannot be built yet", layout::text(record, 0), owner));
}

}  // namespace orl
