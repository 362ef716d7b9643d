#pragma once
// A frame stretched from a texture cut in three by three: the corners keep their
// size, the side edges and the centre stretch, the top and bottom edges repeat.
// Dims, dialog frames and counter backgrounds are all made this way.

#include <string>

#include "platform/display/QuadBatch.h"

namespace orl::game {

class PartnerBaidi : public Node {
public:
    static constexpr int ASSETS = 0;
    static constexpr int PUBLIC = 1;
    static constexpr const char* MENGBAN = "allblackbg";
    static constexpr const char* DIALOGWIN = "popwinbg";
    // The dim picture is opaque black, so a dim's opacity is the darkness it gives.
    // A dim or black base whose screen names no opacity of its own is this dark.
    static constexpr double kPlainDim = 0.62;

    // Both sources take the texture from the shared texture manager.
    PartnerBaidi(double width, double height, const std::string& textureName, int source = PUBLIC);
    PartnerBaidi(double width, double height, const TextureRegion& texture);

    double frameWidth() const { return w_; }
    double frameHeight() const { return h_; }
    QuadBatch& batch() { return *batch_; }

private:
    void build(const TextureRegion& t);
    double w_, h_;
    QuadBatch* batch_;
};

}  // namespace orl::game
