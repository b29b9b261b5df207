#include "platform/web/PageBatch.hpp"

#include <algorithm>
#include <charconv>

extern "C" void tueftelmond_run(const char* operations, int length);

namespace tueftelmond {
namespace {

int nextElement = 1;
// Every element numbered below this has been made by the page.
int madeBelow = 1;

bool NeedsEscape(char character) {
    return character == '"' || character == '\\' || static_cast<unsigned char>(character) < 0x20;
}

void AppendEscaped(std::string& to, char character) {
    if (character == '"' || character == '\\') {
        to += '\\';
        to += character;
        return;
    }
    constexpr char kHex[] = "0123456789abcdef";
    to += "\\u00";
    to += kHex[character >> 4];
    to += kHex[character & 0xF];
}

}  // namespace

int PageBatch::NewElement() { return nextElement++; }

bool PageBatch::Made(int element) { return element < madeBelow; }

std::string& PageBatch::Pending() {
    static std::string pending;
    return pending;
}

// A JSON string: the page parses the batch as data, and the text stays text. Its plain runs are
// copied whole: a character at a time made up a good part of the start.
void PageBatch::Write(std::string& to, std::string_view text) {
    to += ",\"";
    for (auto plain = text.begin(); plain != text.end();) {
        const auto special = std::find_if(plain, text.end(), NeedsEscape);
        to.append(plain, special);
        if (special == text.end()) break;
        AppendEscaped(to, *special);
        plain = special + 1;
    }
    to += '"';
}

void PageBatch::Write(std::string& to, int number) {
    char digits[12] = {','};
    to.append(digits, std::to_chars(digits + 1, std::end(digits), number).ptr);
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
