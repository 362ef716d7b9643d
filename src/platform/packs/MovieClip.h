#pragma once
// A movie clip: a display node that shows its children frame by frame at its
// pack's frame rate. Frames count from 1 and none is ever skipped; a frame can
// carry a label, which play() starts from, and an event, raised as it is shown.
//
// Playing from a label runs to the end of that label's part (the frame before
// the next label); playing from a frame number runs to the clip's last frame. At
// the end a looping clip starts that run again, any other clip stops there.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Node.h"
#include "platform/packs/AnimationUpdater.h"
#include "platform/packs/ClipData.h"

namespace orl {

class MovieClip : public Node, public Animation {
public:
    // instances[i] shows data->instances[i]; the clip shows frame 1, stopped.
    MovieClip(std::shared_ptr<const ClipData> data, std::vector<std::unique_ptr<Node>> instances,
              Handle<AnimationUpdater> updater);
    ~MovieClip() override;

    void play(std::string_view label);
    void play(int frame);
    // Shows that frame and stops there.
    void stop(int frame);
    // Plays on from the current frame.
    void resume();
    void stop() { playing_ = false; }

    bool isPlaying() const { return playing_; }
    int currentFrame() const { return current_; }
    int totalFrames() const { return data_->totalFrames(); }
    // The frame at which the current run ends (or starts again when looping).
    int lastFrame() const { return runEnd_; }
    // The frame of a label; 0 when the clip has no such label.
    int labelFrame(std::string_view label) const;
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Multiplied into every picture of the clip.
    void setColor(Color c);
    Color color() const { return color_; }

    // Raised with the event's name when a frame that carries one is shown while playing.
    Signal<const std::string&>& frameEvent() { return frameEvent_; }

    // Animation
    void advanceFrame() override;
    Node& animatedNode() override { return *this; }

private:
    void show(int frame);
    void raiseEvent();
    int clampFrame(int frame) const;

    std::shared_ptr<const ClipData> data_;
    std::vector<Handle<Node>> instances_;
    Handle<AnimationUpdater> updater_;
    int current_ = 1;
    int runStart_ = 1;
    int runEnd_ = 1;
    bool playing_ = false;
    bool loop_ = true;
    Color color_ = Color::rgb(0xFFFFFF);
    Signal<const std::string&> frameEvent_;
};

// Multiplies a tint into every picture below a node (clips keep it for later frames).
void tintTree(Node& node, Color c);

}  // namespace orl
