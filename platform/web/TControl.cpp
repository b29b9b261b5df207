/*
 * Ties each control to its page element through TNative, which also remembers the bounds and
 * colours the program asked for. Setters record such a value first and then draw it, so that it
 * can be resolved or arranged anew later.
 */
#include "platform/TControl.hpp"

#include "platform/TForm.hpp"
#include "platform/TFormBackend.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

std::unique_ptr<TNative> TNative::Child(TControl& parent, const char* tag) {
    auto native = std::make_unique<TNative>();
    native->element = CreateElement(tag);
    // Both handles refer to the same element, so children of this control go straight into it.
    native->content = native->element;
    NativeOf(parent).content.call<void>("appendChild", native->element);
    return native;
}

TNative& NativeOf(const TControl& control) { return *control.native_; }

val ElementOf(const TControl& control) { return NativeOf(control).element; }

void DrawColours(const TNative& native) {
    val element = native.element;
    // A colour that was never set is left to the page's own style.
    if (native.textColour) {
        SetStyle(element, "color",
                 CssColour(TextColourOn(ResolvedRgb(*native.textColour),
                                        SystemRgb(TSystemColor::BtnFace))));
    }
    if (native.background) {
        // For a form this is the client area, so the title bar keeps its own colours.
        val filled = native.content;
        SetStyle(filled, "backgroundColor", CssColour(ResolvedRgb(*native.background)));
    }
}

TControl::TControl(TControl* parent, std::unique_ptr<TNative> native)
    : native_(std::move(native)), parent_(parent) {}

// A window leaves the page with its control; the children's elements go with it.
TControl::~TControl() {
    // A child's element is left alone here, since it goes when the window around it is removed.
    if (parent_ == nullptr) native_->element.call<void>("remove");
}

void TControl::SetName(std::string_view name) {
    name_ = name;
    // Labels and the form's caption build their references from the name, so it has to be set
    // before they are.
    native_->element.set("id", JsText(name));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // The form's arrangement starts from these bounds each time and moves only the element, so
    // they must stay as the program gave them.
    native_->bounds = {left, top, width, height};
    SetPixelBounds(native_->element, native_->bounds);
}

void TControl::SetFont(const TFont& font) {
    val& element = native_->element;
    SetStyle(element, "fontFamily", font.name + ", sans-serif");
    SetPixels(element, "fontSize", font.height);
    SetStyle(element, "fontWeight", font.style == TFontStyle::Bold ? "bold" : "normal");
    native_->textColour = font.color;
    DrawColours(*native_);
}

bool TControl::Focused() const {
    return val::global("document")["activeElement"].strictlyEquals(native_->element);
}

// Shown (the element and every element around it rendered) and enabled.
bool TControl::CanFocus() const {
    const val& element = native_->element;
    // An element has no client rectangles when it or anything around it is not displayed.
    return element.call<val>("getClientRects")["length"].as<int>() > 0 &&
           !element["disabled"].as<bool>();
}

// The browser reports a change of focus only while its window has the keyboard, so the form
// hears of this one from here as well.
void TControl::SetFocus() {
    val options = val::object();
    options.set("preventScroll", true);
    native_->element.call<void>("focus", options);
    TControl* root = this;
    while (root->Parent() != nullptr) root = root->Parent();
    // The focus has already moved by now. While the window has the keyboard, the form's focusin
    // listener reports the same change too, so FocusChanged can run twice for one move.
    if (auto* form = dynamic_cast<TForm*>(root)) TFormBackend::FocusChanged(*form);
}

TNative& TControl::Native() const { return *native_; }

}  // namespace tueftelmond
