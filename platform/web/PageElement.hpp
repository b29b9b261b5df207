#pragma once

#include <string>
#include <string_view>

#include "platform/TGeometry.hpp"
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

    int Handle() const { return number_; }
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
    // At once, since the page's events (focus, a box's opening) follow before the call returns.
    void Focus() const;
    void CallNow(const char* method) const;
    // A bubbling event of the type, such as "tueftelmond:open", to whoever watches the page.
    void Dispatch(const char* type) const;
    // The listener hears the element's events of that type, through the one listener for the
    // type on the element's window.
    void Listen(const char* type, TDomListener listener, const PageElement& window) const;

    // What the page is asked of the element, once it has everything the batch told it.
    double Number(const char* property) const;
    std::string Text(const char* property) const;
    // A computed length such as its "lineHeight", in whole pixels; 0 for "auto" and the like.
    int ComputedPixels(const char* property) const;
    // The padding and border around its content, across and down.
    TSize Frame() const;
    bool Focused() const;
    // Rendered (the element and everything around it shown), enabled and not made inert.
    bool Focusable() const;
    // The browser's window has the keyboard, and it is in the element.
    bool Active() const;
    // Its size as laid out, unseen for the moment where it is not shown.
    TSize OuterSize() const;
    // The focused element inside it scrolled into view.
    void ShowFocus() const;
    std::string SelectedText() const;
    // Ends a wait for the element, a modal box.
    void EndWait() const;

private:
    explicit PageElement(int number) : number_(number) {}
    static int Child(const PageElement& element) { return element.number_; }
    static std::string_view Child(std::string_view text) { return text; }

    int number_;
};

}  // namespace tueftelmond
