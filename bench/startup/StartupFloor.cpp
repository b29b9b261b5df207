// The floor for the start-up benchmark: plain Qt Widgets showing the same widgets in the same
// places as Didoderuvod, with none of the program's own code.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Child places count from the group's corner, so a label at 14, 32 in the group at 14, 91 is at
// 28, 123 in the window. The parent given to each widget deletes it, so no pointer is kept.
void AddGroup(QWidget& window, int left, const QString& title) {
    auto* group = new QGroupBox(title, &window);
    group->setGeometry(left, 91, 148, 100);
    (new QLabel(QStringLiteral("Erste Zahl:"), group))->setGeometry(14, 32, 59, 15);
    (new QLabel(QStringLiteral("Zweite Zahl:"), group))->setGeometry(14, 67, 66, 15);
    (new QLineEdit(group))->setGeometry(85, 29, 48, 23);
    (new QLineEdit(group))->setGeometry(85, 64, 48, 23);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before the first widget; declared first, it is also
    // destroyed last.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Startup floor"));
    window.setFixedSize(464, 204);
    // The size is in points: at 96 dots per inch, 8 points are 8 * 96 / 72, about 10.7 pixels.
    window.setFont(QFont(QStringLiteral("Arial"), 8));
    auto* heading = new QLabel(QStringLiteral("Was mache ich?"), &window);
    heading->setGeometry(14, 14, 435, 53);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setAlignment(Qt::AlignCenter);
    AddGroup(window, 14, QStringLiteral("Eingabe"));
    AddGroup(window, 301, QStringLiteral("Ausgabe"));
    (new QPushButton(QStringLiteral("Los geht's!"), &window))->setGeometry(182, 110, 99, 29);
    (new QPushButton(QStringLiteral("&Information"), &window))->setGeometry(182, 152, 99, 29);
    // Showing the window shows the children it has by now; one added later would need its own
    // call.
    window.show();
    return application.exec();
}
