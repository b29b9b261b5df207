#pragma once

#include <emscripten/emscripten.h>

#include <functional>

#include "platform/web/DomEvent.hpp"

namespace tueftelmond {

using TDomListener = std::function<void(const DomEvent& event)>;

// The listener's number, by which the page hands it its events, for as long as the page lives.
int Register(TDomListener listener);

// Calls the listener with every event of that type at "document", "window", "visualViewport" or
// a media query such as "(prefers-color-scheme: dark)", for as long as the page lives.
void ListenToPage(const char* target, const char* type, TDomListener listener);

// The event being handled now has done its work: the browser's own reaction to it (a click
// after Enter on a button, say) must not follow. A modal box that opens while a key or click
// is handled says so before it waits, since the handler returns to the browser only later.
void ConsumeCurrentEvent();

}  // namespace tueftelmond
