#pragma once
// The lines of a text in a box: where each character goes, in the box's space.
// Chinese wraps between any two characters (closing punctuation never starts a
// line), Latin wraps at spaces and breaks inside a word only when the word is
// wider than the box. Tabs stop every two ems; "\n", "\r\n" and "\r" end a line.

#include <string_view>
#include <vector>

#include "platform/display/Fonts.h"

namespace orl {

struct TextFormat;

struct TextLayout {
    struct Char {
        char32_t ch = 0;
        double x = 0;        // the pen, in the box's space
        double advance = 0;  // 0 for a line break
        int line = 0;
        bool ink = false;  // has a glyph to draw
    };
    struct Line {
        std::size_t begin = 0, end = 0;  // characters [begin, end), the line break included
        double x = 0;                    // left edge after alignment
        double width = 0;                // trailing blanks not counted
        double top = 0;
        double baseline = 0;
    };

    fonts::Choice font;
    double size = 0;
    double lineHeight = 0;  // ascent + descent
    double pitch = 0;       // from one line's top to the next
    double ascent = 0;
    std::vector<Char> chars;  // one per code point of the text
    std::vector<Line> lines;  // at least one
    double width = 0;         // the widest line
    double height = 0;

    // Breaks the text into lines no wider than wrapWidth (no wrapping when it is 0).
    static TextLayout make(std::u32string_view text, const TextFormat& format, double wrapWidth);
    // Places the lines in a box by the format's alignment.
    void align(const TextFormat& format, double boxW, double boxH);

    // Where a caret before character i stands: x, and the line it is on (i may be
    // chars.size(), after the last character).
    struct Caret {
        double x = 0;
        int line = 0;
    };
    Caret caret(std::size_t i) const;
    // The caret index nearest to a point of the box's space.
    std::size_t indexAt(double px, double py) const;
};

}  // namespace orl
