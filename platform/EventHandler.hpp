#pragma once

#include <exception>
#include <functional>

namespace tueftelmond {

using TExceptionReport = std::function<void(std::exception_ptr)>;

// Where exceptions that escape the program's event handlers are reported; the application
// sets it.
void SetExceptionReport(TExceptionReport report);

// Runs an event handler of the program's. The toolkit's own code cannot be unwound through,
// so what escapes the handler is caught right here and reported, and the event loop carries
// on. What the handler has shown in live groups is announced as it returns.
void RunEventHandler(const std::function<void()>& handler);

// Reports an exception caught elsewhere in the event loop. A report that fails in turn is
// dropped: letting it escape would end the program.
void ReportException(std::exception_ptr escaped);

}  // namespace tueftelmond
