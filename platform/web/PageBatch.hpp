#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tueftelmond {

// What the backend tells the page's elements, gathered and handed over in one call: a call out
// of WebAssembly costs far more than the work most of them ask for. Whatever reads the page, and
// every return to the browser, sends what has been gathered first, so the page is never seen
// behind what the program told it.
class PageBatch {
public:
    // One operation, by its code, on the element of that number, with its values: texts (as
    // text, never markup), numbers, truth values and nulls.
    template <class... Values>
    static void Add(char code, int element, const Values&... values) {
        std::string& pending = Pending();
        pending += pending.empty() ? "[[\"" : ",[\"";
        pending += code;
        pending += '"';
        Write(pending, element);
        (Write(pending, values), ...);
        pending += ']';
    }
    static void Send();

    // A number for a new element, and whether the page has made that element yet.
    static int NewElement();
    static bool Made(int element);

private:
    static std::string& Pending();
    static void Write(std::string& to, std::string_view text);
    static void Write(std::string& to, const char* text) { Write(to, std::string_view(text)); }
    static void Write(std::string& to, const std::string& text) {
        Write(to, std::string_view(text));
    }
    static void Write(std::string& to, int number);
    static void Write(std::string& to, bool value) { to += value ? ",true" : ",false"; }
    static void Write(std::string& to, std::nullptr_t) { to += ",null"; }
};

}  // namespace tueftelmond
