/*
 * Turns arbitrary bytes into a layout, builds a pack from it and runs the resulting objects on a
 * stage with a virtual clock. Input that does not inflate or parse to a JSON object is dropped
 * early. Since the locals are destroyed in reverse order, the pack goes before the stage whose
 * root it was given, and the stage before the loop and clock.
 */
#include "fuzz/PackLoaderEntry.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/io/Compression.h"
#include "platform/io/Xml.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackError.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/ParticleEmitter.h"

namespace orl::fuzz {

namespace {
// Caps the inflated text at 4 MiB, so that a small compressed input cannot ask for unbounded
// memory.
constexpr std::size_t kMaxLayout = 4u << 20;
constexpr int kStepsShown = 8;
// Textures the pack holds, so that builds get past the texture look-up.
constexpr const char* kTextureNames[] = {"a", "b", "c", "obj", "img", "spr", "btn_a", "p"};
}  // namespace

int packLoaderInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    log::setLevel(log::Level::error);
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text;
    if (data[0] & 1) {
        auto inflated = compression::inflate(body, kMaxLayout);
        if (!inflated) return 0;
        text = std::move(*inflated);
    } else {
        text = body;
    }
    auto layout = parseJson(text, nullptr, "fuzz.lay");
    if (!layout || !layout->is_object()) return 0;

    VirtualClock clock;
    Loop loop(clock);
    Stage stage;
    auto textures = std::make_unique<TextureManager>();
    // Four by four pixels at four bytes each make the 64 bytes; the names below all share this one
    // texture.
    auto tex = std::make_shared<Texture>(4, 4, std::vector<std::uint8_t>(64, 255), "fuzz");
    for (const char* name : kTextureNames) textures->addTexture(name, TextureRegion::whole(tex));
    Pack pack("fuzz", 24, std::move(textures), *layout, "fuzz.lay", stage.root().handle<Node>());

    for (const auto& [kind, table] : layout->items()) {
        if (!isObjectKind(kind) || !table.is_object()) continue;
        for (const auto& [name, value] : table.items()) {
            (void)value;
            // PackError is the expected answer to a malformed object and moves on to the next
            // name. Another exception type would leave the function and end the run.
            try {
                auto node = pack.build(kind, name);
                if (!node) continue;
                if (auto* clip = dynamic_cast<MovieClip*>(node.get())) clip->play(1);
                if (auto* emitter = dynamic_cast<ParticleEmitter*>(node.get())) emitter->start();
                // The node's ownership passes to the stage here, so the clip and emitter must be
                // started before.
                stage.root().addChild(std::move(node));
            } catch (const PackError&) {
            }
        }
    }
    for (int i = 0; i < kStepsShown; ++i) loop.step();
    stage.root().removeChildren();
    // One more step runs the loop with the stage already emptied.
    loop.step();
    return 0;
}

}  // namespace orl::fuzz
