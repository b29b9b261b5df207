#pragma once

#include <string>

namespace tueftelmond {

class TControl;
class TGroupBox;

// A group box the program marks as live tells screen readers what its fields show without
// the focus going there: the fields given a text during one event, changed or not, make one
// polite announcement once the event has been handled, "Ausgabe: Erste Zahl -7, Zweite Zahl
// 12".
class LiveRegion {
public:
    // The program has given the field a text.
    static void TextSet(const TControl& field);
    // An event handler of the program's has returned: each live group one of whose fields was
    // given a text is announced.
    static void AnnounceChanges();
    // The group is going and has nothing more to say.
    static void Forget(const TGroupBox& group);
    // The group's caption, then each field's name and text, in the order they were created.
    static std::string AnnouncementOf(const TGroupBox& group);
};

}  // namespace tueftelmond
