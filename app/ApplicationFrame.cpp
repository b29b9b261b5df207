#include "app/ApplicationFrame.hpp"

#include <span>

#include "exchange/IntegerText.hpp"
#include "platform/TApplication.hpp"
#include "platform/TMessageForm.hpp"
#include "platform/TextCase.hpp"

namespace tueftelmond {

extern const std::span<const unsigned char> kMainIcon32;
extern const std::span<const unsigned char> kMainIcon64;

namespace {

constexpr char kFullStop = '.';
constexpr char kUnknownError[] = "Ein unbekannter Fehler ist aufgetreten";

// The bytes of the first UTF-8 character: a lead byte and the continuation bytes after it.
std::size_t FirstCharacterLength(std::string_view text) {
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
    const std::size_t folderEnd = executablePath.rfind('/');
    std::string_view name =
        folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find(kFullStop));
    const std::size_t first = FirstCharacterLength(name);
    return std::string(name.substr(0, first)) + LowerCase(name.substr(first));
}

TIcon ApplicationIcon() { return TIcon({kMainIcon32, kMainIcon64}); }

std::string MessageOf(std::exception_ptr escaped) {
    try {
        std::rethrow_exception(escaped);
    } catch (const EConvertError& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return kUnknownError;
    }
}

std::string ErrorBoxText(const std::string& message) {
    // Compared as unsigned bytes: the last byte of a UTF-8 letter such as "ü" is above 127 and
    // must count as greater than the full stop, as the letter itself does.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= kFullStop) return message;
    return message + kFullStop;
}

void ShowErrorBox(std::exception_ptr escaped) {
    const TApplication* application = TApplication::Instance();
    TMessageForm box(TMsgDlgType::mtError, application != nullptr ? application->Title() : "",
                     ErrorBoxText(MessageOf(escaped)));
    box.ShowModal();
}

}  // namespace tueftelmond
