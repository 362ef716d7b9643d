#pragma once
// What the partner screens share of their look: the tier backdrops, frames and
// name colours by template id, the partner and effect clips from the packs, and
// small builders for pictures and text that take no touches.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"

namespace orl::game::partners {

constexpr double kTapSlop = 10;

// "bbg" … "sbg": the backdrop behind a portrait; "" outside 100 to 599.
const char* tierBackdrop(int templateId);
// "kuang_hui" … "kuang_jin" (flash gold shares the gold frame).
const char* tierFrame(int templateId);
// The name colours of the picker and the chooser (gold as 0xD9A300).
int pickerColour(int templateId);
// The name colours of the template card (GameColor, flash gold as gold).
int cardColour(int templateId);
// The bright name colours of the strengthening screen.
int brightColour(int templateId);

// "mc_juese_<id>" of the partner pack, playing "play"; null (logged once) when absent.
std::unique_ptr<MovieClip> roleClip(int templateId, double scale);
// The crafting success clip of the "hecheng" pack.
std::unique_ptr<MovieClip> hechengClip();

// A picture of the shared texture set, placed, taking no touches.
Image& picture(Node& parent, const std::string& name, double x, double y, double scale = 1);
// A text box, placed, taking no touches.
TextField& label(Node& parent, const Rect& box, const std::string& text, const TextFormat& f);
// Keeps a line of text on one line inside its box: drawn at size, or smaller
// (down to minSize) when that is what it takes to fit the box's width.
void fitWidth(TextField& t, double size, double minSize);
// The ids of a list joined by ","; none for "".
std::vector<std::string> ids(const std::string& joined);
std::string join(const std::vector<std::string>& parts);
// Replaces the clip held in a slot of the parent, or removes it with none.
void replaceClip(Node& parent, Handle<Node>& slot, std::unique_ptr<MovieClip> clip, double x, double y);

}  // namespace orl::game::partners
