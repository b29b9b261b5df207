#include "app/ApplicationFrame.hpp"

#include <QApplication>

#include "exchange/IntegerText.hpp"
#include "platform/TApplication.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {
namespace {

constexpr char kFullStop = '.';
constexpr char kUnknownError[] = "Ein unbekannter Fehler ist aufgetreten";

QWidget* ErrorBoxOwner() {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (QWidget* active = QApplication::activeWindow()) return active;
    const TApplication* application = TApplication::Instance();
    return application != nullptr ? application->MainForm() : nullptr;
}

}  // namespace

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = executablePath.section(QLatin1Char('/'), -1);
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QIcon ApplicationIcon() {
    QIcon icon(QStringLiteral(":/MAINICON"));
    icon.addFile(QStringLiteral(":/MAINICON-64"));
    return icon;
}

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
    const std::string text = ErrorBoxText(MessageOf(escaped));
    const TApplication* application = TApplication::Instance();
    const QString caption = application != nullptr ? application->Title() : QString();
    TMessageForm box(TMsgDlgType::mtError, caption,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                     ErrorBoxOwner());
    box.ShowModal();
}

}  // namespace tueftelmond
