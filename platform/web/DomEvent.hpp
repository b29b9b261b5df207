#pragma once

#include <string>
#include <string_view>

namespace tueftelmond {

// A DOM event being handled, asked about by its number. Once its handling has ended (a listener
// that waited for a modal box resumes later) it answers nothing, and what is done to it changes
// nothing, as it would change nothing to the event itself then.
class DomEvent {
public:
    explicit DomEvent(int number) : number_(number) {}

    int Number() const { return number_; }
    std::string Text(const char* property) const;
    double Value(const char* property) const;
    bool Flag(const char* property) const { return Value(property) != 0; }
    void PreventDefault() const;
    void StopPropagation() const;
    // Whether the target is, or lies inside, an element the selector matches; ":root" for a
    // target still in the page.
    bool TargetWithin(const char* selector) const;
    // The text a copy event hands to the clipboard instead of the selection.
    void Offer(std::string_view text) const;

private:
    int number_;
};

}  // namespace tueftelmond
