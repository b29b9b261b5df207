/*
 * Stands for one element of the page by a number, chosen on this side before the page has made the
 * element. Changes are queued in PageBatch under that number, so creating and filling an element
 * costs no call of its own. Questions go through Asked, which sends the queue first, so that an
 * answer reflects every earlier change. Focus, CallNow and Dispatch also send at once, since their
 * effect is wanted before they return.
 */
#include "platform/web/PageElement.hpp"

#include <utility>

#include "platform/web/WebElement.hpp"

extern "C" {
double tueftelmond_element_number(int element, const char* property);
char* tueftelmond_element_text(int element, const char* property);
int tueftelmond_element_pixels(int element, const char* property);
int tueftelmond_element_frame(int element);
bool tueftelmond_element_focused(int element);
bool tueftelmond_element_focusable(int element);
bool tueftelmond_element_active(int element);
int tueftelmond_element_outer_size(int element);
void tueftelmond_element_show_focus(int element);
char* tueftelmond_element_selected_text(int element);
void tueftelmond_element_end_wait(int element);
}

namespace tueftelmond {
namespace {

// The page is asked once it has everything the batch told it.
template <class Answer, class... Values>
Answer Asked(Answer (*question)(int, Values...), int element, Values... values) {
    // Without this, a question could concern an element the page has not made yet, or miss an
    // attribute set just before.
    PageBatch::Send();
    return question(element, values...);
}

}  // namespace

PageElement::PageElement(const char* tag, const char* className)
    : number_(PageBatch::NewElement()) {
    if (className != nullptr) {
        PageBatch::Add('c', number_, tag, className);
    } else {
        PageBatch::Add('c', number_, tag);
    }
}

PageElement PageElement::Svg(const char* tag) {
    PageElement element(PageBatch::NewElement());
    PageBatch::Add('g', element.number_, tag);
    return element;
}

// Gives a number to an element picked by a selector instead of making one. The destructor treats
// it like a created element.
PageElement PageElement::Found(const char* selector) {
    PageElement element(PageBatch::NewElement());
    PageBatch::Add('q', element.number_, selector);
    return element;
}

// Zero marks an object that has given its element away. Real numbers start at 1, so the two cannot
// be confused.
PageElement::PageElement(PageElement&& other) noexcept : number_(std::exchange(other.number_, 0)) {}

// The old element passes to the other object, which queues its 'x' when it is destroyed in turn.
PageElement& PageElement::operator=(PageElement&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
}

PageElement::~PageElement() {
    // Only queued: the page learns of it with the next batch. Moved-from objects skip it, so each
    // number is given up once.
    if (number_ != 0) PageBatch::Add('x', number_);
}

void PageElement::SetAttribute(const char* name, std::string_view value) const {
    // An empty value removes the attribute, so an attribute that is present but empty cannot be
    // set this way.
    if (value.empty()) {
        RemoveAttribute(name);
    } else {
        PageBatch::Add('A', number_, name, value);
    }
}

void PageElement::Focus() const {
    PageBatch::Add('f', number_);
    PageBatch::Send();
}

void PageElement::Listen(const char* type, TDomListener listener, const PageElement& window) const {
    // Register keeps the listener for as long as the page lives, even after this element is
    // destroyed, so what it captures must outlast any event that can still arrive.
    PageBatch::Add('l', number_, type, Register(std::move(listener)), window.number_);
}

void PageElement::CallNow(const char* method) const {
    Call(method);
    PageBatch::Send();
}

void PageElement::Dispatch(const char* type) const {
    PageBatch::Add('e', number_, type);
    PageBatch::Send();
}

double PageElement::Number(const char* property) const {
    return Asked(tueftelmond_element_number, number_, property);
}

std::string PageElement::Text(const char* property) const {
    return TakenText(Asked(tueftelmond_element_text, number_, property));
}

int PageElement::ComputedPixels(const char* property) const {
    return Asked(tueftelmond_element_pixels, number_, property);
}

// Width and height come back from the page in a single int, which Unpaired splits.
TSize PageElement::Frame() const { return Unpaired(Asked(tueftelmond_element_frame, number_)); }

bool PageElement::Focused() const { return Asked(tueftelmond_element_focused, number_); }

bool PageElement::Focusable() const { return Asked(tueftelmond_element_focusable, number_); }

bool PageElement::Active() const { return Asked(tueftelmond_element_active, number_); }

TSize PageElement::OuterSize() const {
    return Unpaired(Asked(tueftelmond_element_outer_size, number_));
}

void PageElement::ShowFocus() const { Asked(tueftelmond_element_show_focus, number_); }

std::string PageElement::SelectedText() const {
    return TakenText(Asked(tueftelmond_element_selected_text, number_));
}

// An action rather than a question, but sent through Asked so that the queued changes reach the
// page before the wait ends.
void PageElement::EndWait() const { Asked(tueftelmond_element_end_wait, number_); }

}  // namespace tueftelmond
