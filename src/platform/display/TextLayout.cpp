/*
 * Turns a string and a format into placed characters and lines, and maps between caret indices and
 * points. make() measures each character, then cuts the text into lines whose pens start at 0;
 * align() moves those lines into a box; caret() and indexAt() read the result, so they give box
 * positions once align() has run. The lines follow each other without gaps and cover the whole
 * text, line breaks and trailing blanks included, so a character index means the same in the text,
 * in chars and in the line ranges.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/TextField.h"

namespace orl {

namespace {

constexpr double kTabEms = 2;
constexpr double kFit = 1e-6;  // rounding slack when a line exactly fills the box

bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that may not start a line, and that may not end one.
bool noStart(char32_t c) {
    static constexpr std::u32string_view kSet = U"、。，．：；！？）」』】》〉”’…～·,.;:!?)]}%";
    return kSet.find(c) != std::u32string_view::npos;
}
bool noEnd(char32_t c) {
    static constexpr std::u32string_view kSet = U"（「『【《〈“‘([{";
    return kSet.find(c) != std::u32string_view::npos;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// One wide neighbour is enough, so Chinese next to Latin may part, while two Latin letters may
// not. A blank as b is refused to keep it on the line it follows; the break then comes after the
// blank.
bool canBreakBetween(char32_t a, char32_t b) {
    return (isWide(a) || isWide(b)) && !noStart(b) && !noEnd(a) && !isBlank(b);
}

}  // namespace

TextLayout TextLayout::make(std::u32string_view text, const TextFormat& format, double wrapWidth) {
    TextLayout L;
    // A size of at least 1 keeps the tab width above zero, which the tab step below divides by.
    L.size = std::max(format.size, 1.0);
    L.font = fonts::choose(format.font, format.bold);
    const fonts::LineMetrics m = fonts::lineMetrics(L.font, L.size);
    L.ascent = m.ascent;
    L.lineHeight = m.ascent + m.descent;
    L.pitch = L.lineHeight + format.leading;
    const double tab = kTabEms * L.size;

    L.chars.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        Char& c = L.chars[i];
        c.ch = text[i];
        // Breaks keep an advance of 0. A tab's advance depends on where it lands, so it is set
        // during line building.
        if (c.ch == U'\n' || c.ch == U'\r' || c.ch == U'\t') continue;
        bool found = false;
        c.advance = fonts::advance(L.font, c.ch, L.size, found);
        c.ink = found && !isBlank(c.ch);
    }

    const bool wrap = wrapWidth > 0;
    std::size_t s = 0;  // first character of the line being built
    const std::size_t n = text.size();
    // Closes the line [s, end) and moves s to the start of the next one. The width is passed in
    // because a line may end before the character that overflowed.
    auto endLine = [&](std::size_t end, double width) {
        Line line;
        line.begin = s;
        line.end = end;
        line.width = width;
        const int index = static_cast<int>(L.lines.size());
        for (std::size_t k = s; k < end; ++k) L.chars[k].line = index;
        L.lines.push_back(line);
        s = end;
    };
    while (s <= n) {
        double x = 0, ink = 0;
        std::size_t brk = 0;  // where the line may end (0: nowhere yet)
        double brkInk = 0;
        bool ended = false;
        for (std::size_t i = s; i < n; ++i) {
            Char& c = L.chars[i];
            if (c.ch == U'\n' || c.ch == U'\r') {
                c.x = x;
                // "\r\n" is one line break: the "\n" joins the "\r".
                const std::size_t end = (c.ch == U'\r' && i + 1 < n && text[i + 1] == U'\n') ? i + 2 : i + 1;
                if (end == i + 2) L.chars[i + 1].x = x;
                endLine(end, ink);
                ended = true;
                break;
            }
            // Runs to the next stop, even from exactly on one: with stops every 24, a pen at 30
            // gets an advance of 18 and a pen at 24 gets 24. The slack counts a pen a hair short
            // of a stop as on it.
            if (c.ch == U'\t') c.advance = (std::floor(x / tab + kFit) + 1) * tab - x;
            const bool blank = isBlank(c.ch);
            // Blanks may hang past the edge, so they don't force a break. The i > s test gives
            // every line at least one character, without which a box narrower than one glyph would
            // loop forever.
            if (wrap && !blank && i > s && x + c.advance > wrapWidth + kFit) {
                if (brk > s) {
                    // Going back to brk measures the characters after it again on the next line.
                    // With 12-wide characters in a box of 24, "中文，" can break only after 中, since
                    // ， may not start a line: the first line is 中, width 12, and 文， follows.
                    endLine(brk, brkInk);
                } else {
                    // No break was possible since s, so a long word is cut just before the
                    // character that does not fit.
                    endLine(i, ink);
                }
                ended = true;
                break;
            }
            c.x = x;
            x += c.advance;
            if (blank) {
                brk = i + 1;
                // ink still ends at the last non-blank character, which keeps trailing blanks out
                // of the line's width.
                brkInk = ink;
            } else {
                ink = x;
                if (i + 1 < n && canBreakBetween(c.ch, text[i + 1])) {
                    brk = i + 1;
                    brkInk = ink;
                }
            }
        }
        if (!ended) {
            endLine(n, ink);
            break;
        }
        // A text that ends with a line break has an empty last line (a caret goes there).
        if (s == n && (text[n - 1] == U'\n' || text[n - 1] == U'\r')) {
            endLine(n, 0);
            break;
        }
    }
    if (L.lines.empty()) endLine(0, 0);

    for (const Line& line : L.lines) L.width = std::max(L.width, line.width);
    const auto count = static_cast<double>(L.lines.size());
    // Leading counts between lines only: three lines of height 20 with leading 4 make 68, not 72.
    L.height = count * L.lineHeight + (count - 1) * format.leading;
    return L;
}

void TextLayout::align(const TextFormat& format, double boxW, double boxH) {
    // Text taller than the box gets a negative top when centred or set to the bottom, so it sticks
    // out above.
    double top = 0;
    if (format.valign == TextFormat::VAlign::Center)
        top = (boxH - height) / 2;
    else if (format.valign == TextFormat::VAlign::Bottom)
        top = boxH - height;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Line& line = lines[li];
        double x = 0;
        if (format.align == TextFormat::Align::Center)
            x = (boxW - line.width) / 2;
        else if (format.align == TextFormat::Align::Right)
            x = boxW - line.width;
        // Pens were measured from the line's start; move them by the change.
        const double shift = x - line.x;
        // Moving by the difference from the old left edge lets align() run again for another box
        // without adding up shifts.
        for (std::size_t k = line.begin; k < line.end; ++k) chars[k].x += shift;
        line.x = x;
        line.top = top + static_cast<double>(li) * pitch;
        line.baseline = line.top + ascent;
    }
}

TextLayout::Caret TextLayout::caret(std::size_t i) const {
    if (chars.empty()) return {lines.front().x, 0};
    if (i < chars.size()) {
        const Char& c = chars[i];
        // The "\n" of a "\r\n" pair sits with its "\r".
        return {c.x, c.line};
    }
    const Char& last = chars.back();
    if (last.ch == U'\n' || last.ch == U'\r') {
        // After a final line break the caret stands on the empty line that make() added; the min
        // keeps the index in range.
        const int line = std::min(last.line + 1, static_cast<int>(lines.size()) - 1);
        return {lines[static_cast<std::size_t>(line)].x, line};
    }
    return {last.x + last.advance, last.line};
}

std::size_t TextLayout::indexAt(double px, double py) const {
    std::size_t li = 0;
    if (pitch > 0 && !lines.empty()) {
        const double row = std::floor((py - lines.front().top) / pitch);
        // Points above the first line or below the last are clamped to that line.
        li = static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(lines.size() - 1)));
    }
    const Line& line = lines[li];
    std::size_t last = line.end;
    // Before the line break, not after it: after it is the next line.
    while (last > line.begin && (chars[last - 1].ch == U'\n' || chars[last - 1].ch == U'\r')) --last;
    // On a wrapped line, index line.end already belongs to the next line, so the caret stops
    // before this line's last character.
    if (li + 1 < lines.size() && last == line.end && last > line.begin) --last;
    for (std::size_t k = line.begin; k < last; ++k)
        if (px < chars[k].x + chars[k].advance / 2) return k;
    // No character's middle lies to the right of the point, so the caret goes to the end of the
    // line.
    return last;
}

}  // namespace orl
