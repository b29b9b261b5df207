#include "platform/web/PageBatch.hpp"

extern "C" void tueftelmond_run(const char* operations, int length);

namespace tueftelmond {
namespace {

int nextElement = 1;
// Every element numbered below this has been made by the page.
int madeBelow = 1;

}  // namespace

int PageBatch::NewElement() { return nextElement++; }

bool PageBatch::Made(int element) { return element < madeBelow; }

std::string& PageBatch::Pending() {
    static std::string pending;
    return pending;
}

// A JSON string: the page parses the batch as data, and the text stays text.
void PageBatch::Write(std::string& to, std::string_view text) {
    to += ",\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            to += '\\';
            to += character;
        } else if (static_cast<unsigned char>(character) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            to += "\\u00";
            to += kHex[character >> 4];
            to += kHex[character & 0xF];
        } else {
            to += character;
        }
    }
    to += '"';
}

// Taken out before it is handed over: what the page does with it may raise events whose
// listeners gather a batch of their own.
void PageBatch::Send() {
    if (Pending().empty()) return;
    std::string batch = std::move(Pending());
    Pending().clear();
    batch += ']';
    madeBelow = nextElement;
    tueftelmond_run(batch.data(), static_cast<int>(batch.size()));
}

}  // namespace tueftelmond
