#pragma once
// A text input on the display list, one line or several: a blinking caret,
// masking for passwords, a character filter and a maximum length, and the input
// method's composition drawn in place, underlined, at the caret. Touching it takes
// the keyboard focus; a touch elsewhere gives it up, and so does Enter on one line.
// A line that outgrows the box scrolls so that the caret stays in view.

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/Focusable.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace orl {

class Timer;

class TextInput : public Node, public Focusable {
public:
    static constexpr double kBlinkMs = 530;

    TextInput(double width, double height, TextFormat format = {}, bool multiline = false);
    ~TextInput() override;

    // Sets the text as given (neither filtered nor cut); the caret goes to its end.
    void setText(const std::string& text);
    const std::string& text() const { return utf8_; }
    // The caret, in characters from the start.
    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t i);

    bool multiline() const { return multiline_; }
    void setSize(double w, double h);
    void setFormat(const TextFormat& f);
    const TextFormat& format() const { return format_; }

    // Shows every character as '*'.
    void setPassword(bool on);
    bool password() const { return password_; }
    // Only characters the predicate accepts can be typed; empty accepts all.
    void setFilter(std::function<bool(char32_t)> accept);
    // Only these characters can be typed; "a-z" names a range and "\-" a dash.
    void setAllowed(std::string_view chars);
    // The most that can be typed, in characters or in GB2312 bytes; 0 is no limit.
    void setMaxChars(std::size_t n) { maxChars_ = n; }
    void setMaxBytes(std::size_t n) { maxBytes_ = n; }

    bool focused() const;
    void focus();
    void blur();

    // After each edit by the player.
    Signal<>& changed() { return changed_; }
    // Enter on a single line (the input has given up the focus by then).
    Signal<>& entered() { return entered_; }

    // The composition being edited in the input method, shown at the caret.
    std::string composition() const;
    // Whether the caret is drawn at this moment (it blinks while focused).
    bool caretShown() const;
    // The field that shows the text (masked, with the composition in).
    const TextField& field() const { return field_; }

    bool onKey(const KeyEvent& e) override;
    void onFocusChanged(bool now) override;
    Rect inputArea() const override;

    Rect contentBounds() const override { return {0, 0, w_, h_}; }

protected:
    void onDispose() override;

private:
    bool type(std::u32string_view typed);
    bool editKey(KeyEvent::Code code);
    void edited();
    void restartBlink();
    void refresh();
    std::size_t lineMove(int lines) const;

    double w_, h_;
    TextFormat format_;
    bool multiline_;
    bool password_ = false;
    std::function<bool(char32_t)> filter_;
    std::size_t maxChars_ = 0, maxBytes_ = 0;

    std::u32string text_;
    std::string utf8_;
    std::size_t caret_ = 0;
    std::u32string composition_;
    std::size_t compositionCaret_ = 0;
    double scrollX_ = 0, scrollY_ = 0;
    bool blinkOn_ = false;
    bool hasFocus_ = false;

    TextField& field_;
    ColorRect& caretMark_;
    Node& underlines_;
    Timer& blink_;
    Signal<> changed_, entered_;
};

}  // namespace orl
