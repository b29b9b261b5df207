#include <QApplication>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "app/uDidoderuvod.hpp"
#include "platform/Contrast.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"
#include "tests/support/QtTestMain.hpp"

namespace tueftelmond {
namespace {

QPalette DarkPalette() {
    // The colours of GNOME's dark Adwaita theme, as Qt's GTK platform theme reads them.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    return palette;
}

QPalette HighContrastPalette(const QColor& face, const QColor& text) {
    QPalette palette(text, face);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        palette.setColor(role, face);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    return palette;
}

// The colour that covers most of the picture: the face behind the text or glyph.
QColor Background(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                      return a.second < b.second;
                  })->first);
}

constexpr int kAnyHue = -1;

// The best contrast any drawn pixel reaches against the background: the core of the strokes,
// not their anti-aliased edges. Given a hue, only saturated pixels near it count: a glyph's,
// not the button's grey caption or its blue default frame.
double StrongestContrast(const QImage& framed, int frame = 0, int hue = kAnyHue) {
    const QImage image = framed.copy(framed.rect().adjusted(frame, frame, -frame, -frame));
    const QColor background = Background(image);
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (hue != kAnyHue &&
                (pixel.hsvSaturationF() < 0.4F || std::abs(pixel.hsvHue() - hue) > 12)) {
                continue;
            }
            strongest = std::max(strongest, ContrastRatio(ToRgb(pixel), ToRgb(background)));
        }
    }
    return strongest;
}

// The hues of the green check mark and the teal question mark.
constexpr int kCheckMarkHue = 120;
constexpr int kQuestionMarkHue = 180;

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void legibleInEveryPalette_data() {
        QTest::addColumn<QString>("palette");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
        QTest::newRow("high contrast, white on black") << "white on black";
        QTest::newRow("high contrast, black on white") << "black on white";
        QTest::newRow("the desktop's own") << "desktop";
    }
    void legibleInEveryPalette() {
        QFETCH(QString, palette);
        const QPalette original = QApplication::palette();
        if (palette == QLatin1String("light")) {
            QApplication::setPalette(QApplication::style()->standardPalette());
        } else if (palette == QLatin1String("dark")) {
            QApplication::setPalette(DarkPalette());
        } else if (palette == QLatin1String("white on black")) {
            QApplication::setPalette(HighContrastPalette(Qt::black, Qt::white));
        } else if (palette == QLatin1String("black on white")) {
            QApplication::setPalette(HighContrastPalette(Qt::white, Qt::black));
        } else if (qEnvironmentVariableIsSet("TUEFTELMOND_EXPECT_DARK")) {
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                     "the desktop's theme was meant to be dark");
        }
        // The heading and the glyphs on the palettes the test sets are the behaviour test's, on
        // every backend; on the desktop's own they are measured here.
        Measure(palette == QLatin1String("desktop"));
        QApplication::setPalette(original);
    }

private:
    void Measure(bool headingAndGlyphs) {
        TForm1 form;
        form.Show();
        QWidget& window = WidgetOf(form);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Inside the bevel and the button frames, which are the style's and not measured.
        constexpr int kBevel = 2;
        constexpr int kButtonFrame = 3;
        if (headingAndGlyphs) {
            const double heading =
                StrongestContrast(WidgetOf(*form.PnlUeberschrift).grab().toImage(), kBevel);
            QVERIFY2(heading >= kTextContrast, qPrintable(QString::number(heading)));
            qInfo("heading %.2f:1", heading);
        }
        for (const TLabel* label :
             {form.LblEingabe1, form.LblEingabe2, form.LblAusgabe1, form.LblAusgabe2}) {
            const double contrast = StrongestContrast(WidgetOf(*label).grab().toImage());
            QVERIFY2(contrast >= kTextContrast, qPrintable(QString::fromStdString(label->Name()) +
                                                           ": " + QString::number(contrast)));
        }
        for (const auto& [button, hue] : {std::pair{form.BitBtnLosGehts, kCheckMarkHue},
                                          std::pair{form.BitBtnInformation, kQuestionMarkHue}}) {
            const QString name = QString::fromStdString(button->Name());
            const QImage image = WidgetOf(*button).grab().toImage();
            const double caption = StrongestContrast(image, kButtonFrame);
            QVERIFY2(caption >= kTextContrast, qPrintable(name + ": " + QString::number(caption)));
            qInfo("%s: caption %.2f:1", qPrintable(name), caption);
            if (!headingAndGlyphs) continue;
            const double glyph = StrongestContrast(image, kButtonFrame, hue);
            QVERIFY2(glyph >= kGraphicContrast,
                     qPrintable(name + " glyph: " + QString::number(glyph)));
            qInfo("%s: glyph %.2f:1", qPrintable(name), glyph);
        }
    }
};

}  // namespace tueftelmond

TUEFTELMOND_QTEST_MAIN(tueftelmond::ThemeTest)
#include "ThemeTest.moc"
