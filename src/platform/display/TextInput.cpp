/*
 * Edits a line or a block of text as code points and shows it through a child TextField, with a
 * caret mark and underlines beside it. Keys and touches change text_, caret_ or composition_, and
 * refresh() then derives all that is visible from them. Edits by the user pass through edited(),
 * which brings utf8_ up to date and emits changed_. The stage decides who has the focus and
 * reports it through onFocusChanged; hasFocus_ is this node's own record of that.
 */
#include "platform/display/TextInput.h"

#include <algorithm>
#include <set>

#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"

namespace orl {

namespace {

constexpr double kCaretWidth = 2;
constexpr double kUnderline = 2;
constexpr char32_t kMask = U'*';

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// Counts one byte for ASCII and two for any other character, for the running total that type()
// holds against maxBytes_.
std::size_t gbBytes(char32_t c) {
    return c < 0x80 ? 1 : 2;
}

TextFormat fieldFormat(TextFormat f, bool multiline) {
    // Wrapping follows multiline and not the caller's format. A single line must not break, as it
    // scrolls sideways instead.
    f.wrap = multiline;
    return f;
}

}  // namespace

TextInput::TextInput(double width, double height, TextFormat format, bool multiline)
    : w_(width),
      h_(height),
      format_(std::move(format)),
      multiline_(multiline),
      field_(add<TextField>(width, height, std::string(), fieldFormat(format_, multiline))),
      caretMark_(add<ColorRect>(kCaretWidth, 0, format_.color)),
      underlines_(add<Node>()),
      blink_(makeTimer(kBlinkMs, 0, [this] {
          blinkOn_ = !blinkOn_;
          caretMark_.visible = hasFocus_ && blinkOn_;
      })) {
    field_.touchable = false;
    caretMark_.touchable = false;
    caretMark_.visible = false;
    underlines_.touchable = false;
    setClipRect(Rect{0, 0, w_, h_});
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Began) return;
        // Focus comes first: taking it anew clears the composition, and the caret moves only if
        // the stage really granted it. With a composition in the field, indexAt would count its
        // characters too and the index would not fit text_.
        focus();
        // Touching places the caret, unless the input method is still composing.
        if (composition_.empty() && focused()) setCaret(field_.indexAt(e.localTo(field_)));
    });
    refresh();
}

TextInput::~TextInput() = default;

void TextInput::onDispose() {
    // Already marked as released, so the stage no longer counts it as focused;
    // give the focus up so that the host hears at once.
    if (Stage* s = stage(); s && hasFocus_) s->setFocus(nullptr);
}

// Text set by the program skips the filter and both limits and does not emit changed_. The caret
// goes to the end and any composition is dropped.
void TextInput::setText(const std::string& t) {
    text_ = text::decodeUtf8(t);
    utf8_ = text::encodeUtf8(text_);
    caret_ = text_.size();
    composition_.clear();
    refresh();
}

void TextInput::setCaret(std::size_t i) {
    caret_ = std::min(i, text_.size());
    restartBlink();
    refresh();
}

void TextInput::setSize(double w, double h) {
    w_ = w;
    h_ = h;
    setClipRect(Rect{0, 0, w_, h_});
    refresh();
}

void TextInput::setFormat(const TextFormat& f) {
    format_ = f;
    field_.setFormat(fieldFormat(f, multiline_));
    caretMark_.color = f.color;
    refresh();
}

void TextInput::setPassword(bool on) {
    password_ = on;
    refresh();
}

void TextInput::setFilter(std::function<bool(char32_t)> accept) {
    filter_ = std::move(accept);
}

// Reads a list of characters and ranges in which a backslash makes the next character literal. For
// a-z\- the first pass takes the range a to z, and the second takes the escaped hyphen as a single
// character. The result replaces any filter set before.
void TextInput::setAllowed(std::string_view chars) {
    const std::u32string spec = text::decodeUtf8(chars);
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        char32_t c = spec[i];
        if (c == U'\\' && i + 1 < spec.size()) c = spec[++i];
        // A hyphen makes a range only with a character on both sides; as the last character it
        // stands for itself.
        if (i + 2 < spec.size() && spec[i + 1] == U'-') {
            char32_t end = spec[i + 2];
            i += 2;
            if (end == U'\\' && i + 1 < spec.size()) end = spec[++i];
            // Ends given in reverse order are swapped, so z-a accepts the same as a-z.
            ranges.emplace_back(std::min(c, end), std::max(c, end));
        } else {
            ranges.emplace_back(c, c);
        }
    }
    filter_ = [ranges = std::move(ranges)](char32_t c) {
        return std::any_of(ranges.begin(), ranges.end(), [c](const auto& r) { return c >= r.first && c <= r.second; });
    };
}

bool TextInput::focused() const {
    const Stage* s = stage();
    return s && s->focus() == this;
}

void TextInput::focus() {
    if (Stage* s = stage()) s->setFocus(this);
}

void TextInput::blur() {
    if (focused()) stage()->setFocus(nullptr);
}

std::string TextInput::composition() const {
    return text::encodeUtf8(composition_);
}

bool TextInput::caretShown() const {
    return caretMark_.visible;
}

void TextInput::onFocusChanged(bool now) {
    hasFocus_ = now;
    // A composition belongs to one spell of focus, so it is dropped both on gaining and on losing
    // it, without entering the text.
    composition_.clear();
    if (now) {
        restartBlink();
    } else {
        blink_.stop();
        blinkOn_ = false;
    }
    refresh();
}

bool TextInput::onKey(const KeyEvent& e) {
    switch (e.kind) {
        case KeyEvent::Kind::Text:
            composition_.clear();
            type(text::decodeUtf8(e.text));
            // type() refreshes only when it accepted something; if every character was refused,
            // the cleared composition still has to vanish from the field.
            refresh();
            return true;
        case KeyEvent::Kind::Composition:
            composition_ = text::decodeUtf8(e.text);
            // The cursor comes from outside and is held within 0 and the composition's length,
            // because refresh() adds it to the caret index.
            compositionCaret_ =
                static_cast<std::size_t>(std::clamp(e.cursor, 0, static_cast<int>(composition_.size())));
            restartBlink();
            refresh();
            return true;
        case KeyEvent::Kind::Key:
            // While composing, the input method edits its own text.
            if (!composition_.empty()) return e.code != KeyEvent::Back && e.code != KeyEvent::None;
            return editKey(e.code);
    }
    return false;
}

bool TextInput::editKey(KeyEvent::Code code) {
    switch (code) {
        case KeyEvent::Backspace:
            if (caret_ > 0) {
                text_.erase(--caret_, 1);
                edited();
            }
            return true;
        case KeyEvent::Delete:
            if (caret_ < text_.size()) {
                text_.erase(caret_, 1);
                edited();
            }
            return true;
        case KeyEvent::Left:
            setCaret(caret_ > 0 ? caret_ - 1 : 0);
            return true;
        case KeyEvent::Right:
            setCaret(caret_ + 1);
            return true;
        case KeyEvent::Home:
            // Aims far to the left at a height just inside the caret's line, so in wrapped text
            // Home goes to the start of the visible line and not of the paragraph. End does the
            // same to the right.
            setCaret(multiline_ ? field_.indexAt({-1e9, field_.caretRect(caret_).y + 1}) : 0);
            return true;
        case KeyEvent::End:
            setCaret(multiline_ ? field_.indexAt({1e9, field_.caretRect(caret_).y + 1}) : text_.size());
            return true;
        case KeyEvent::Up:
        case KeyEvent::Down:
            if (!multiline_) return false;
            setCaret(lineMove(code == KeyEvent::Up ? -1 : 1));
            return true;
        case KeyEvent::Enter:
            if (multiline_) {
                type(U"\n");
                refresh();
                return true;
            }
            // The focus is given up before entered_ is emitted, so a receiver may move it on, or
            // back here, without having it taken away afterwards.
            blur();
            entered_.emit();
            return true;
        default:
            return false;
    }
}

std::size_t TextInput::lineMove(int lines) const {
    const Rect c = field_.caretRect(caret_);
    // Aims at the middle of the neighbouring line. With line height 30 and leading 6, a caret line
    // at top 36 has its middle at 51, and Up gives 15, inside the first line. From the first line
    // Up gives -21, which goes to the start of the text. The column is taken from the present
    // caret each time, so passing through a short line can change it.
    const double y = c.y + c.h / 2 + lines * (c.h + format_.leading);
    if (y < 0) return 0;
    return field_.indexAt({c.x, y});
}

// Inserts what is acceptable at the caret and drops the rest, emitting changed_ at most once for
// the whole string. A refused character is skipped, but a limit ends the loop, so nothing after it
// is taken even if it would fit. A limit of 0 means none.
bool TextInput::type(std::u32string_view typed) {
    std::size_t bytes = maxBytes_ ? text::gbLength(utf8_) : 0;
    const fonts::Choice face = fonts::choose(format_.font, format_.bold);
    bool any = false;
    char32_t previous = 0;
    for (char32_t c : typed) {
        // "\r\n" and "\r" are line breaks too, pasted from elsewhere.
        const bool pairedBreak = c == U'\n' && previous == U'\r';
        // Remembered before a carriage return is turned into a line feed, or the second half of a
        // pair would not be recognised and one break would count as two.
        previous = c;
        if (pairedBreak) continue;
        if (c == U'\r') c = U'\n';
        if (isControl(c) && !(c == U'\n' && multiline_)) continue;
        // What the font cannot draw would be typed unseen (an emoji, say).
        if (c != U'\n' && !fonts::canDraw(face, c)) continue;
        if (c != U'\n' && filter_ && !filter_(c)) continue;
        if (maxChars_ && text_.size() >= maxChars_) break;
        // With a limit of 5 and 4 bytes used, a two-byte character would make 6 and is left out
        // whole.
        if (maxBytes_ && bytes + gbBytes(c) > maxBytes_) break;
        bytes += gbBytes(c);
        text_.insert(caret_++, 1, c);
        any = true;
    }
    if (any) edited();
    return any;
}

void TextInput::edited() {
    // utf8_ is renewed before the signal, so a receiver that reads the text gets the new one.
    utf8_ = text::encodeUtf8(text_);
    restartBlink();
    refresh();
    changed_.emit();
}

void TextInput::restartBlink() {
    // The caret shows at once after a key or a move, and the timer starts over so that it stays
    // for a full interval. Without focus the timer is left stopped.
    blinkOn_ = true;
    if (hasFocus_) {
        blink_.stop();
        blink_.start();
    }
}

void TextInput::refresh() {
    // What the field shows: the text (masked), with the composition at the caret.
    std::u32string shown = password_ ? std::u32string(text_.size(), kMask) : text_;
    const std::u32string comp = password_ ? std::u32string(composition_.size(), kMask) : composition_;
    // With text abc, caret 1 and composition xy, the field shows axybc. A composition cursor of 2
    // then puts the visible caret before index 3, while text_ and caret_ stay as they were.
    shown.insert(caret_, comp);
    field_.setText(text::encodeUtf8(shown));

    // The field grows with its text (one line sideways, several downwards) and
    // scrolls under the clip so that the caret stays in view.
    field_.setSize(w_, h_);
    if (!multiline_ && field_.textWidth() + kCaretWidth > w_) field_.setSize(field_.textWidth() + kCaretWidth, h_);
    if (multiline_ && field_.textHeight() > h_) field_.setSize(w_, field_.textHeight());

    const Rect c = field_.caretRect(caret_ + (comp.empty() ? 0 : compositionCaret_));
    if (multiline_) {
        scrollX_ = 0;
        if (c.y - scrollY_ < 0) scrollY_ = c.y;
        if (c.bottom() - scrollY_ > h_) scrollY_ = c.bottom() - h_;
        scrollY_ = std::clamp(scrollY_, 0.0, std::max(0.0, field_.boxHeight() - h_));
    } else {
        scrollY_ = 0;
        if (c.x - scrollX_ < 0) scrollX_ = c.x;
        // Scrolls just far enough: with w_ 100 and the caret at 150, scrollX_ becomes 52 and the
        // caret fills the last 2 units. The clamp below then takes back any scroll that shorter
        // text has left over.
        if (c.x + kCaretWidth - scrollX_ > w_) scrollX_ = c.x + kCaretWidth - w_;
        scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, field_.boxWidth() - w_));
    }
    field_.moveTo(-scrollX_, -scrollY_);

    caretMark_.setSize(kCaretWidth, c.h);
    caretMark_.moveTo(std::min(c.x - scrollX_, w_ - kCaretWidth), c.y - scrollY_);
    caretMark_.visible = hasFocus_ && blinkOn_;

    // The composition's underline, one piece per line it covers.
    underlines_.removeChildren();
    Rect piece;
    auto flush = [&] {
        if (piece.w > 0)
            underlines_.add<ColorRect>(piece.w, kUnderline, format_.color)
                .moveTo(piece.x - scrollX_, piece.bottom() - kUnderline - scrollY_);
        piece = {};
    };
    for (std::size_t i = caret_; i < caret_ + comp.size(); ++i) {
        const Rect r = field_.charRect(i);
        // Characters at the same line top extend one piece, and a new top starts another. A
        // composition with two characters on one line and one on the next gets two underlines.
        if (piece.w > 0 && r.y == piece.y)
            piece.w = r.right() - piece.x;
        else {
            flush();
            piece = r;
        }
    }
    // The last piece has no following character to end it.
    flush();
}

Rect TextInput::inputArea() const {
    // The caret's place within this node, turned into design space for the input method. The
    // height is at least 1, so the area is not empty even while the caret mark has none.
    const Rect local{caretMark_.x, caretMark_.y, kCaretWidth, caretMark_.height() > 0 ? caretMark_.height() : 1};
    return worldMatrix().applyBounds(local);
}

}  // namespace orl
