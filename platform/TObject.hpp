#pragma once

#include <functional>

namespace tueftelmond {

// The root of the class tree. Objects of the layer are identities, not values: they are owned
// in one place and referred to everywhere else.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler, called with the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace tueftelmond
