#pragma once
// One loaded asset pack: its textures, its layout and its animation updater, and
// the building of its named objects (images, sprites, buttons, scale-9 and shape
// images, components, particle emitters and movie clips) as display nodes.
//
// Building checks everything it reads: a malformed entry, a texture that no atlas
// of the pack holds, or nesting past the limits throws a PackError naming it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/packs/AnimationUpdater.h"
#include "platform/packs/ClipData.h"
#include "platform/packs/TextureManager.h"

namespace orl {

class Node;
class Image;
class MovieClip;

class Pack {
public:
    static constexpr int kMaxDepth = 24;        // objects inside objects
    static constexpr int kMaxNodes = 20000;     // nodes made by one build
    static constexpr int kMaxInstances = 1024;  // instances of one clip child

    Pack(std::string name, double framesPerSecond, std::unique_ptr<TextureManager> textures, nlohmann::json layout,
         std::filesystem::path layoutFile, Handle<Node> root);
    ~Pack();

    const std::string& name() const { return name_; }
    double framesPerSecond() const { return updater_->framesPerSecond(); }
    TextureManager& textures() { return *textures_; }
    AnimationUpdater& updater() { return *updater_; }
    const std::filesystem::path& layoutFile() const { return layoutFile_; }

    // Whether the layout has an object of that kind and name.
    bool holds(std::string_view kind, std::string_view name) const;
    // Builds it; throws PackError.
    std::unique_ptr<Node> build(std::string_view kind, std::string_view name);

private:
    struct Budget {
        int depth = 0;
        int nodes = 0;
    };
    // Where an object's bytes lie in entryBytes_.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    // The object of that kind and name, read back from its bytes; nothing when the
    // layout has none.
    std::optional<nlohmann::json> entry(std::string_view kind, std::string_view name) const;
    [[noreturn]] void fail(const std::string& what) const;
    TextureRegion texture(std::string_view name, std::string_view user) const;
    void count(Budget& b);

    std::unique_ptr<Node> buildKind(std::string_view kind, std::string_view name, Budget& b);
    std::unique_ptr<Image> buildImage(std::string_view name, Budget& b);
    std::unique_ptr<Node> buildSprite(std::string_view kind, std::string_view name, Budget& b);
    void addChildren(Node& parent, const nlohmann::json& records, std::string_view owner, Budget& b);
    std::unique_ptr<Node> buildChild(const nlohmann::json& record, std::string_view owner, Budget& b);
    std::unique_ptr<Node> buildButton(std::string_view name, Budget& b);
    std::unique_ptr<Node> buildComponent(std::string_view name, const nlohmann::json* props, Budget& b);
    std::unique_ptr<Node> buildScale9(std::string_view name, double w, double h, Budget& b);
    std::unique_ptr<Node> buildShape(std::string_view name, double w, double h, Budget& b);
    std::unique_ptr<Node> buildParticle(std::string_view name, Budget& b);
    std::unique_ptr<Node> buildText(const nlohmann::json& record, std::string_view owner, Budget& b);
    std::unique_ptr<MovieClip> buildClip(std::string_view kind, std::string_view name, Budget& b);
    std::shared_ptr<const ClipData> clipData(std::string_view kind, std::string_view name);

    std::string name_;
    std::unique_ptr<TextureManager> textures_;
    // The layout's objects, each kept as MessagePack bytes and read when it is
    // built: the parsed form of a whole layout takes several times the memory, and
    // most of its objects are never built.
    std::vector<std::uint8_t> entryBytes_;
    std::map<std::string, std::map<std::string, Span, std::less<>>, std::less<>> entries_;
    std::filesystem::path layoutFile_;
    std::unique_ptr<AnimationUpdater> updater_;
    std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> clips_;
};

// The kinds a layout's top level may hold, and the kinds a child record may name.
bool isObjectKind(std::string_view kind);
bool isChildKind(std::string_view kind);

}  // namespace orl
