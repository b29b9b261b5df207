#include "platform/EventHandler.hpp"

#include "platform/LiveRegion.hpp"

namespace tueftelmond {
namespace {

TExceptionReport& Report() {
    static TExceptionReport report;
    return report;
}

}  // namespace

void SetExceptionReport(TExceptionReport report) { Report() = std::move(report); }

void RunEventHandler(const std::function<void()>& handler) {
    std::exception_ptr escaped;
    try {
        handler();
    } catch (...) {
        escaped = std::current_exception();
    }
    LiveRegion::AnnounceChanges();
    if (!escaped) return;
    // Reported outside the catch, so the report's own modal loop does not run inside it.
    ReportException(escaped);
}

void ReportException(std::exception_ptr escaped) {
    if (!Report()) return;
    try {
        Report()(escaped);
    } catch (...) {
        // Nothing is left to report it to.
    }
}

}  // namespace tueftelmond
