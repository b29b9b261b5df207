#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/ApplicationFrame.hpp"
#include "platform/EventHandler.hpp"
#include "platform/LiveRegion.hpp"
#include "platform/TEdit.hpp"
#include "platform/TForm.hpp"
#include "platform/TGroupBox.hpp"
#include "platform/TLabel.hpp"
#include "platform/qt/QtAnnouncer.hpp"
#include "platform/qt/QtNative.hpp"
#include "tests/support/QtTestMain.hpp"

namespace tueftelmond {

// A group of two labelled fields, as the program's output group is.
class GroupForm : public TForm {
public:
    TGroupBox* group;
    TEdit* first;
    TEdit* second;

    GroupForm() {
        SetClientSize(200, 120);
        group = CreateControl<TGroupBox>(*this, "group", 10, 10, 148, 100);
        group->SetCaption("Ausgabe");
        first = CreateControl<TEdit>(*group, "first", 85, 29, 48, 24);
        second = CreateControl<TEdit>(*group, "second", 85, 64, 48, 24);
        CreateControl<TLabel>(*group, "firstLabel", 14, 32, 59, 15)->SetCaption("Erste Zahl:");
        CreateControl<TLabel>(*group, "secondLabel", 14, 67, 66, 15)->SetCaption("Zweite Zahl:");
        dynamic_cast<TLabel&>(*group->Controls()[2]).SetFocusControl(*first);
        dynamic_cast<TLabel&>(*group->Controls()[3]).SetFocusControl(*second);
    }
};

// What the group has told screen readers: the names of its announcers, of which it makes one
// with its first announcement.
QStringList Announced(const GroupForm& form) {
    QStringList announced;
    for (QObject* child : WidgetOf<QWidget>(*form.group).children()) {
        if (auto* announcer = dynamic_cast<QtAnnouncer*>(child)) {
            announced.append(announcer->accessibleName());
        }
    }
    return announced;
}

class LiveRegionTest : public QObject {
    Q_OBJECT

private slots:
    void announcementNamesTheGroupAndEachField() {
        GroupForm form;
        form.first->SetText("-7");
        form.second->SetText("12");
        QCOMPARE(LiveRegion::AnnouncementOf(*form.group),
                 std::string("Ausgabe: Erste Zahl -7, Zweite Zahl 12"));
    }

    // Both fields set in one handler: the announcement once the handler has returned, and
    // again for the same texts.
    void liveGroupAnnouncesAfterEachHandler() {
        GroupForm form;
        form.group->SetLive(true);
        const auto exchange = [&form] {
            form.first->SetText("-7");
            QVERIFY(Announced(form).join(QString()).isEmpty());
            form.second->SetText("12");
        };
        RunEventHandler(exchange);
        QCOMPARE(Announced(form), QStringList{"Ausgabe: Erste Zahl -7, Zweite Zahl 12"});
        for (QObject* child : WidgetOf<QWidget>(*form.group).children()) {
            if (auto* announcer = dynamic_cast<QtAnnouncer*>(child))
                announcer->setAccessibleName({});
        }
        RunEventHandler(exchange);
        QCOMPARE(Announced(form), QStringList{"Ausgabe: Erste Zahl -7, Zweite Zahl 12"});
    }

    void handlerThatSetsNoTextAnnouncesNothing() {
        GroupForm form;
        form.group->SetLive(true);
        RunEventHandler([] {});
        QCOMPARE(Announced(form), QStringList());
    }

    void groupNotMarkedLiveAnnouncesNothing() {
        GroupForm form;
        RunEventHandler([&form] { form.first->SetText("-7"); });
        QCOMPARE(Announced(form), QStringList());
    }

    // A handler that fails after setting a text still has its text announced, before the
    // error is reported.
    void textsSetBeforeAnErrorAreAnnounced() {
        GroupForm form;
        form.group->SetLive(true);
        QStringList announcedWhenReported;
        SetExceptionReport([&](std::exception_ptr) { announcedWhenReported = Announced(form); });
        RunEventHandler([&form] {
            form.first->SetText("1");
            throw std::runtime_error("kaputt");
        });
        SetExceptionReport(ShowErrorBox);
        QCOMPARE(announcedWhenReported, QStringList{"Ausgabe: Erste Zahl 1, Zweite Zahl "});
    }

    // A group that goes with its texts still to be announced is forgotten, not read after it
    // has gone.
    void groupThatGoesIsForgotten() {
        GroupForm stays;
        stays.group->SetLive(true);
        RunEventHandler([&stays] {
            auto goes = std::make_unique<GroupForm>();
            goes->group->SetLive(true);
            goes->first->SetText("-7");
            stays.first->SetText("1");
        });
        QCOMPARE(Announced(stays), QStringList{"Ausgabe: Erste Zahl 1, Zweite Zahl "});
    }
};

}  // namespace tueftelmond

TUEFTELMOND_QTEST_MAIN(tueftelmond::LiveRegionTest)
#include "LiveRegionTest.moc"
