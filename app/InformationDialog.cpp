#include "app/InformationDialog.hpp"

#include <QStringList>

#include "app/InformationConfig.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

QString InformationText() {
    const QStringList lines = {
        QStringLiteral("Tüftelmond (V1.0)"),
        QStringLiteral("Ein kleines Rätselprogramm zur Quellcode-Analyse:"),
        QStringLiteral("Was mache ich?"),
        QString(),
        QString::fromUtf8(kAuthorCredit),
        QString(),
        QStringLiteral("Freie Software unter der MIT-Lizenz: Sie dürfen das"),
        QStringLiteral("Programm benutzen, kopieren, ändern und weitergeben,"),
        QStringLiteral("solange der Lizenzhinweis erhalten bleibt; ohne Gewähr."),
        QString(),
        QStringLiteral("Kontakt: ") + QString::fromUtf8(kContactAddress),
    };
    return lines.join(QLatin1Char('\r'));
}

void ShowInformationDialog(QWidget* owner) {
    TMessageForm dialog(TMsgDlgType::mtInformation, QStringLiteral("Informationen"),
                        InformationText(), owner);
    dialog.ShowModal();
}

}  // namespace tueftelmond
