#include "platform/MessageText.hpp"

namespace tueftelmond {
namespace {

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// How much of the word fits the width, at least one character so that every line takes some.
std::size_t FittingPrefix(std::string_view word, int width,
                          const std::function<int(std::string_view)>& measure) {
    std::size_t fits = CharacterLength(word, 0);
    while (fits < word.size()) {
        const std::size_t next = fits + CharacterLength(word, fits);
        if (measure(word.substr(0, next)) > width) break;
        fits = next;
    }
    return fits;
}

void WrapLine(std::string_view line, int width, const std::function<int(std::string_view)>& measure,
              std::vector<std::string>& lines) {
    std::string current;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t wordEnd = std::min(line.find(' ', at), line.size());
        std::string_view word = line.substr(at, wordEnd - at);
        const std::string joined =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        if (measure(joined) <= width || word.empty()) {
            current = joined;
        } else {
            if (!current.empty()) lines.push_back(current);
            current.clear();
            // Only as much of the word is measured as a line can hold: a long word measured
            // whole for every line it fills would take time by the square of its length.
            for (std::size_t fits = FittingPrefix(word, width, measure); fits < word.size();
                 fits = FittingPrefix(word, width, measure)) {
                lines.emplace_back(word.substr(0, fits));
                word.remove_prefix(fits);
            }
            current = word;
        }
        at = wordEnd + 1;
    }
    lines.push_back(current);
}

}  // namespace

std::string WithLineFeeds(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        if (message[at] != '\r') {
            text += message[at];
        } else if (at + 1 >= message.size() || message[at + 1] != '\n') {
            text += '\n';
        }
    }
    return text;
}

std::vector<std::string> WrappedLines(std::string_view message, int width,
                                      const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find('\n', start);
        WrapLine(message.substr(start, end == std::string_view::npos ? end : end - start), width,
                 measure, lines);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace tueftelmond
