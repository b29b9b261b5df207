#include "platform/web/DomEvents.hpp"

#include <cstddef>
#include <vector>

#include "platform/web/PageBatch.hpp"

extern "C" void tueftelmond_listen_page(const char* target, const char* type, int listener);

namespace tueftelmond {
namespace {

std::vector<TDomListener>& Listeners() {
    static std::vector<TDomListener> listeners;
    return listeners;
}

// Events handled inside events, innermost last: a test dispatches keys from within a handler.
std::vector<int>& EventsInHand() {
    static std::vector<int> events;
    return events;
}

}  // namespace

int Register(TDomListener listener) {
    Listeners().push_back(std::move(listener));
    return static_cast<int>(Listeners().size() - 1);
}

void ListenToPage(const char* target, const char* type, TDomListener listener) {
    tueftelmond_listen_page(target, type, Register(std::move(listener)));
}

void ConsumeCurrentEvent() {
    if (!EventsInHand().empty()) DomEvent(EventsInHand().back()).PreventDefault();
}

}  // namespace tueftelmond

// What the listener told the page goes to it before the page goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void tueftelmond_dispatch(int listener, int event) {
    using namespace tueftelmond;
    EventsInHand().push_back(event);
    const TDomListener call = Listeners().at(static_cast<std::size_t>(listener));
    call(DomEvent(event));
    EventsInHand().pop_back();
    PageBatch::Send();
}
