#include "platform/web/PageElement.hpp"

#include <utility>

extern "C" emscripten::EM_VAL tueftelmond_element(int number);

namespace tueftelmond {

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

PageElement PageElement::Found(const char* selector) {
    PageElement element(PageBatch::NewElement());
    PageBatch::Add('q', element.number_, selector);
    return element;
}

PageElement::PageElement(PageElement&& other) noexcept : number_(std::exchange(other.number_, 0)) {}

PageElement& PageElement::operator=(PageElement&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
}

PageElement::~PageElement() {
    if (number_ != 0) PageBatch::Add('x', number_);
}

void PageElement::SetAttribute(const char* name, std::string_view value) const {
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
    PageBatch::Add('l', number_, type, Register(std::move(listener)), window.number_);
}

emscripten::val PageElement::Get() const {
    PageBatch::Send();
    return emscripten::val::take_ownership(tueftelmond_element(number_));
}

}  // namespace tueftelmond
