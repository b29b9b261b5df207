/*
 * Passes each question about a DOM event, and each action on it, to the page together with the
 * event's number. The object holds nothing but that number, so copies of it speak of the same
 * event.
 */
#include "platform/web/DomEvent.hpp"

#include "platform/web/WebElement.hpp"

extern "C" {
char* tueftelmond_event_text(int event, const char* property);
double tueftelmond_event_number(int event, const char* property);
void tueftelmond_event_call(int event, const char* method);
bool tueftelmond_event_target_within(int event, const char* selector);
void tueftelmond_event_offer(int event, const char* text, int length);
}

namespace tueftelmond {

std::string DomEvent::Text(const char* property) const {
    return TakenText(tueftelmond_event_text(number_, property));
}

double DomEvent::Value(const char* property) const {
    return tueftelmond_event_number(number_, property);
}

void DomEvent::PreventDefault() const { tueftelmond_event_call(number_, "preventDefault"); }

void DomEvent::StopPropagation() const { tueftelmond_event_call(number_, "stopPropagation"); }

bool DomEvent::TargetWithin(const char* selector) const {
    return tueftelmond_event_target_within(number_, selector);
}

void DomEvent::Offer(std::string_view text) const {
    // The length goes along because a string_view need not end in a zero byte.
    tueftelmond_event_offer(number_, text.data(), static_cast<int>(text.size()));
}

}  // namespace tueftelmond
