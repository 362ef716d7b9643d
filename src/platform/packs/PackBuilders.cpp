// The builders of a pack's controls, scale-9 and shape images, text fields and
// particle emitters (the pictures, sprites and clips are in Pack.cpp).

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/display/TiledImage.h"
#include "platform/packs/LayoutFields.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackControls.h"
#include "platform/packs/PackError.h"
#include "platform/packs/ParticleEmitter.h"

namespace orl {

using Json = nlohmann::json;

namespace {
// Components become controls by the start of their name.
constexpr std::string_view kButtonPrefix = "btn_";
constexpr std::string_view kCheckBoxPrefix = "chk_";
constexpr std::string_view kTextInputPrefix = "inp_";
constexpr std::string_view kProgressBarPrefix = "bar_";
}  // namespace

// The sprite under "btn" is built and charged to the budget first, then the button that wraps it
// is counted as one more node.
std::unique_ptr<Node> Pack::buildButton(std::string_view name, Budget& b) {
    auto button = std::make_unique<PackButton>(buildSprite("btn", name, b));
    count(b);
    return button;
}

// The start of the name picks the control, and a name with no known prefix returns the plain skin.
// For example, "chk_sound" gives a check box around its "comp" sprite, while "panel" gives the
// sprite itself.
std::unique_ptr<Node> Pack::buildComponent(std::string_view name, const Json* props, Budget& b) {
    auto skin = buildSprite("comp", name, b);
    const Json none = Json::object();
    // props may be null or not an object; an empty object then stands in, so the lookups below
    // fall back to their defaults. Both arms are const lvalues, so p refers to one of them without
    // a copy, and none has to live as long as p.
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
        // A missing or non-numeric value leaves the bar at its initial 1, which is full. Range
        // needs no check here because setValue clamps.
        if (auto v = p.find("value"); v != p.end() && v->is_number()) bar->setValue(v->get<double>());
        return bar;
    }
    if (text::startsWith(name, kTextInputPrefix)) {
        // The input lies over its skin, as large as the skin.
        const Rect area = skin->localBounds();
        auto holder = std::make_unique<Node>();
        holder->addChild(std::move(skin));
        TextFormat format;
        if (auto v = p.find("fontSize"); v != p.end() && v->is_number()) format.size = v->get<double>();
        // The number is clamped while still a double, because casting one outside the range of
        // uint32_t is undefined behaviour. 16777215 is 0xFFFFFF, so 20000000 becomes white and -5
        // becomes black.
        if (auto v = p.find("color"); v != p.end() && v->is_number())
            format.color = Color::rgb(static_cast<std::uint32_t>(std::clamp(v->get<double>(), 0.0, 16777215.0)));
        // A skin with no extent still gets an input of at least 1 by 1.
        auto& input = holder->add<TextInput>(std::max(area.w, 1.0), std::max(area.h, 1.0), format,
                                             layout::flag(p, "multiline", false));
        // The skin's content need not start at its origin: for bounds that begin at (-50, -10) the
        // input is moved to (-50, -10).
        input.moveTo(area.x, area.y);
        input.name = "input";
        if (auto v = p.find("text"); v != p.end() && v->is_string()) input.setText(v->get<std::string>());
        // A negative or fractional number is not an unsigned JSON number, so it is ignored and no
        // limit is set.
        if (auto v = p.find("maxChars"); v != p.end() && v->is_number_unsigned())
            input.setMaxChars(v->get<std::size_t>());
        input.setPassword(layout::flag(p, "password", false));
        // Second count of this branch: it puts two nodes around the skin, the holder and the
        // input, where a button, check box or bar adds one.
        count(b);
        return holder;
    }
    return skin;
}

std::unique_ptr<Node> Pack::buildScale9(std::string_view name, double w, double h, Budget& b) {
    const std::optional<Json> data = entry("s9", name);
    // fail does not return, so data holds a value from here on.
    if (!data) fail(fmt::format("scale-9 image \"{}\" is not in the layout", name));
    count(b);
    const TextureRegion region = texture(name, fmt::format("scale-9 image \"{}\"", name));
    const double s = textures_->scale();
    // The grid is in texture pixels, as the region is.
    const Rect grid{layout::number(*data, 0), layout::number(*data, 1), layout::number(*data, 2),
                    layout::number(*data, 3)};
    auto image = std::make_unique<Scale9Image>(region, grid);
    // Width and height fall back separately, each to the picture's natural size when zero or less
    // is given. A region 200 texture pixels wide in textures of scale 2 is 100 wide, so w = 0 and
    // h = 30 gives 100 by 30.
    image->setSize(w > 0 ? w : region.width() / s, h > 0 ? h : region.height() / s);
    return image;
}

std::unique_ptr<Node> Pack::buildShape(std::string_view name, double w, double h, Budget& b) {
    // Only the entry's presence matters, since the object's name is also its texture's name; holds
    // answers that without the entry's content.
    if (!holds("shapeImg", name)) fail(fmt::format("shape image \"{}\" is not in the layout", name));
    count(b);
    const TextureRegion region = texture(name, fmt::format("shape image \"{}\"", name));
    const double s = textures_->scale();
    return std::make_unique<TiledImage>(region, w > 0 ? w : region.width() / s, h > 0 ? h : region.height() / s);
}

std::unique_ptr<Node> Pack::buildParticle(std::string_view name, Budget& b) {
    const std::optional<Json> data = entry("particle", name);
    if (!data) fail(fmt::format("particle emitter \"{}\" is not in the layout", name));
    // Field 0 is the emitter's XML text and field 1 the name of its particle texture.
    const std::string xml = layout::text(*data, 0), textureName = layout::text(*data, 1);
    std::string why;
    // The label tells which emitter is being parsed: with a layout file "ui.dat" and an emitter
    // "smoke" it reads ui.dat (emitter "smoke").
    auto config =
        EmitterConfig::parse(xml, fmt::format("{} (emitter \"{}\")", layoutFile_.filename().string(), name), &why);
    if (!config) throw PackError(why);
    count(b);
    // The pack keeps ownership of the updater and the emitter gets a handle, because a built
    // emitter can outlive its pack.
    return std::make_unique<ParticleEmitter>(*config,
                                             texture(textureName, fmt::format("particle emitter \"{}\"", name)),
                                             updater_->handle<AnimationUpdater>());
}

// A text field has no layout entry of its own; everything comes from the child record. Fields 10
// and 11 give its size, 12 to 17 its format, 18 its text and 19 its filters.
std::unique_ptr<Node> Pack::buildText(const Json& record, std::string_view, Budget& b) {
    count(b);
    TextFormat format;
    // An empty font name keeps the default font of TextFormat.
    if (std::string font = layout::text(record, 12); !font.empty()) format.font = font;
    format.color = Color::rgb(static_cast<std::uint32_t>(std::clamp(layout::number(record, 13), 0.0, 16777215.0)));
    // The default size is the fallback; a given size is held within 1 to 400, so 0 becomes 1 and
    // 1000 becomes 400.
    format.size = std::clamp(layout::number(record, 14, format.size), 1.0, 400.0);
    const std::string align = layout::text(record, 15);
    // Whatever is neither "center" nor "right", an empty string included, aligns left.
    format.align = align == "center"  ? TextFormat::Align::Center
                   : align == "right" ? TextFormat::Align::Right
                                      : TextFormat::Align::Left;
    const Json* italic = layout::field(record, 16);
    const Json* bold = layout::field(record, 17);
    // The type is tested before get<bool>, which throws on a value of another type. Only a JSON
    // true turns the style on; 1 or "true" leaves it off.
    format.italic = italic && italic->is_boolean() && italic->get<bool>();
    format.bold = bold && bold->is_boolean() && bold->get<bool>();
    auto field =
        std::make_unique<TextField>(std::max(layout::number(record, 10), 0.0),
                                    std::max(layout::number(record, 11), 0.0), layout::text(record, 18), format);
    field->filters = layout::filters(layout::field(record, 19));
    field->touchable = false;
    return field;
}

}  // namespace orl
