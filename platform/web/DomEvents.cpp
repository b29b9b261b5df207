#include "platform/web/DomEvents.hpp"

#include <cstddef>
#include <vector>

#include "platform/web/PageBatch.hpp"

extern "C" void tueftelmond_listen(emscripten::EM_VAL target, const char* type, int listener);

namespace tueftelmond {
namespace {

std::vector<TDomListener>& Listeners() {
    static std::vector<TDomListener> listeners;
    return listeners;
}

// Events handled inside events, innermost last: a test dispatches keys from within a handler.
std::vector<emscripten::val>& EventsInHand() {
    static std::vector<emscripten::val> events;
    return events;
}

}  // namespace

int Register(TDomListener listener) {
    Listeners().push_back(std::move(listener));
    return static_cast<int>(Listeners().size() - 1);
}

void Listen(const emscripten::val& target, const char* type, TDomListener listener) {
    tueftelmond_listen(target.as_handle(), type, Register(std::move(listener)));
}

void ConsumeCurrentEvent() {
    if (!EventsInHand().empty()) EventsInHand().back().call<void>("preventDefault");
}

}  // namespace tueftelmond

extern "C" EMSCRIPTEN_KEEPALIVE void tueftelmond_dispatch(int listener, emscripten::EM_VAL handle) {
    using namespace tueftelmond;
    // Held here rather than by reference into the stack of events, which grows (and moves)
    // when the listener causes events of its own, as a change of focus does.
    const emscripten::val event = emscripten::val::take_ownership(handle);
    EventsInHand().push_back(event);
    const TDomListener call = Listeners().at(static_cast<std::size_t>(listener));
    call(event);
    EventsInHand().pop_back();
    PageBatch::Send();
}
