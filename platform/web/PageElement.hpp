#pragma once

#include <emscripten/val.h>

#include <string_view>

#include "platform/web/DomEvents.hpp"
#include "platform/web/PageBatch.hpp"

namespace tueftelmond {

// An element of the page, told what to be through the page's batch: made, filled and placed
// there when the batch is sent, not one call at a time. The handle leaves the page's list of
// elements with it; the element itself stays where it was put.
class PageElement {
public:
    explicit PageElement(const char* tag, const char* className = nullptr);
    static PageElement Svg(const char* tag);
    // The page's own element that the selector finds, such as its <main>.
    static PageElement Found(const char* selector);
    PageElement(PageElement&& other) noexcept;
    PageElement& operator=(PageElement&& other) noexcept;
    ~PageElement();

    int Number() const { return number_; }
    // Whether the page has the element yet, rather than only the batch.
    bool Made() const { return PageBatch::Made(number_); }

    template <class Value>
    void Set(const char* property, const Value& value) const {
        PageBatch::Add('p', number_, property, value);
    }
    // An attribute's value is text; none, where it is empty.
    void SetAttribute(const char* name, std::string_view value) const;
    void RemoveAttribute(const char* name) const { PageBatch::Add('A', number_, name, nullptr); }
    void ToggleAttribute(const char* name, bool on) const {
        PageBatch::Add('T', number_, name, on);
    }
    void SetStyle(const char* property, std::string_view value) const {
        PageBatch::Add('s', number_, property, value);
    }
    void SetPixels(const char* property, int pixels) const {
        PageBatch::Add('s', number_, property, pixels);
    }
    // Its text, as text.
    void SetText(std::string_view text) const { PageBatch::Add('t', number_, text); }
    // Children go in as elements or as text.
    template <class... Children>
    void Append(const Children&... children) const {
        PageBatch::Add('a', number_, Child(children)...);
    }
    template <class... Children>
    void ReplaceChildren(const Children&... children) const {
        PageBatch::Add('r', number_, Child(children)...);
    }
    template <class... Values>
    void Call(const char* method, const Values&... values) const {
        PageBatch::Add('m', number_, method, values...);
    }
    // At once, since the page's focus events follow before the call returns.
    void Focus() const;
    // The listener hears the element's events of that type, through the one listener for the
    // type on the element's window.
    void Listen(const char* type, TDomListener listener, const PageElement& window) const;

    // The element itself, for what the page is asked.
    emscripten::val Get() const;

private:
    explicit PageElement(int number) : number_(number) {}
    static int Child(const PageElement& element) { return element.number_; }
    static std::string_view Child(std::string_view text) { return text; }

    int number_;
};

}  // namespace tueftelmond
