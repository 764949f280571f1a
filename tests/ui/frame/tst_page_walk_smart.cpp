// The face and access modules' pages as a new operator meets them, in
// English and Chinese, in the White and the Black skin, at the main window's
// default size: face recognition (its live and alarm-record cards filled by
// captures), the access terminals (passes), door access control (a
// controller's doors, a permission group, a visitor) and plate recognition,
// with every window their buttons and menus open. No button is blank and no
// text is cut.

#include "../../../svc/src/face_capture.h"
#include "access/access_live_chn_panel.h"
#include "access/access_live_form.h"
#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/accessctrl_chnform.h"
#include "access_lib/access_form.h"
#include "face/face_form.h"
#include "face/face_live_chn_panel.h"
#include "face/face_live_form.h"
#include "face/face_record_pages.h"
#include "frame_walk.h"
#include "library_under_test.h"
#include "screen_looks.h"
#include "trees/device_panel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QDateTimeEdit>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FrameWalk;

class TestPageWalkSmart : public QObject
{
    Q_OBJECT

    FrameWalk walk;
    long long faceChannel = -1;
    long long door = -1;
    long long member = -1;

    // What a page shows once it has records: cards of captures and passes,
    // a count's chart.
    void fill(PageForm* page)
    {
        if (auto* face = qobject_cast<FaceForm*>(page)) {
            FaceLiveForm* live = face->LivePage();
            face->Tabs()->setCurrentWidget(live);
            if (!live->LiveChannels().contains(faceChannel)) {
                // Played by a double click in the channel tree, as the operator does.
                const QModelIndex index = live->Panel()->Model()->FindIndexById(
                    QVariant::fromValue<qlonglong>(faceChannel), TREE_NODE_CHANNEL);
                QVERIFY(index.isValid());
                emit live->Panel()->View()->mouse_double_click(index);
                QTRY_VERIFY(live->LiveChannels().contains(faceChannel));
            }
            const int before = face->LivePage()->SnapList()->count();
            for (int i = 0; i < 2; ++i) {
                svc::FaceCaptureSpec spec;
                spec.seed = 40u + unsigned(i);
                if (i == 0)
                    spec.personId = member;
                else
                    spec.stranger = 1;
                spec.when = QDateTime::currentSecsSinceEpoch();
                QCOMPARE(svc::captureFace(faceChannel, spec), 0);
            }
            QTRY_VERIFY(face->LivePage()->SnapList()->count() >= before + 2);
            // The alarm records of the captures, as cards.
            FaceRecordForm* alarms = face->AlarmPage();
            alarms->StartEdit()->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
            alarms->EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(600));
            QSignalSpy done(alarms, &FaceRecordSearch::searchFinished);
            alarms->SearchButton()->click();
            QVERIFY(done.wait(20000));
            QVERIFY(!alarms->Cards().isEmpty());
        } else if (auto* access = qobject_cast<AccessForm*>(page)) {
            AccessLiveForm* live = access->LivePage();
            access->Tabs()->setCurrentWidget(live);
            // The terminal's camera played in a pane, as the operator does.
            QList<qint64> doors;
            live->Panel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, doors);
            QVERIFY(!doors.isEmpty());
            if (!AccessLiveIsPlayingChn(doors.first())) {
                const QModelIndex index = live->Panel()->Model()->FindIndexById(
                    QVariant::fromValue<qlonglong>(doors.first()), TREE_NODE_CHANNEL);
                QVERIFY(index.isValid());
                emit live->Panel()->View()->mouse_double_click(index);
                QTRY_VERIFY(AccessLiveIsPlayingChn(doors.first()));
            }
            QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(live->Grid()->Pane(0)->GetHwnd()),
                                     30000);
            const int before = access->LivePage()->PassList()->count();
            for (int i = 0; i < 2; ++i) {
                svc::FaceCaptureSpec spec;
                spec.seed = 60u + unsigned(i);
                spec.stranger = i;
                spec.when = QDateTime::currentSecsSinceEpoch();
                QCOMPARE(svc::captureAccessPass(door, spec), 0);
            }
            QTRY_VERIFY(access->LivePage()->PassList()->count() >= before + 2);
        } else if (auto* acs = qobject_cast<AccessCtrlForm*>(page)) {
            // The controller chosen in the tree, so that its doors fill the
            // table with their operation column.
            acs->Tabs()->setCurrentWidget(acs->DoorTab());
            DevicePanel* panel = acs->DoorTab()->Panel();
            QList<TreeItem*> items;
            panel->Model()->GetAllItems(nullptr, items);
            for (TreeItem* i : items)
                if (i->bean.kind == TREE_NODE_DEVICE) {
                    panel->View()->setCurrentIndex(panel->Model()->IndexOfItem(i));
                    emit panel->sel_changed();
                    break;
                }
            QTRY_VERIFY(acs->DoorTab()->Table()->rowCount() > 0);
        }
    }

public:
    explicit TestPageWalkSmart(SingleApplication* app)
        : walk(app, this)
    {}

public slots:
    void openLink(const QUrl&) {}

private slots:
    void initTestCase()
    {
        FrameWalk::quietPlatform();
        QCOMPARE(FrameWalk::startSite(), 0);
        faceChannel = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(faceChannel > 0);
        member = HalvernTest::addWatchedPerson(
            faceChannel, "Camera 01", "Staff of the north entrance", "Alexandra Zhang-Whitfield");
        QVERIFY(member > 0);
        door = HalvernTest::accessTerminal();
        QVERIFY(door > 0);
        // A permission group and a visitor, so that their lists have rows.
        std::list<CChannelBean> doors;
        lib()->DevGetChannelList(HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS),
                                 CHANNEL_TYPE_DOOR, 128, doors);
        QVERIFY(!doors.empty());
        CAcsPermissionGroupInfo group;
        group.name = QStringLiteral("Lobby and the north entrance");
        group.templateId = 1;
        group.doors = {doors.front().chnId};
        QCOMPARE(lib()->AcsAddPermissionGroup(group), 0);
        CAcsPersonInfo visitor;
        visitor.name = "Maximilian Oberndorfer-Santos";
        visitor.idNo = "V-20261219-0042";
        visitor.organization = "Northwind Facility Services";
        visitor.phone = "555-0100";
        QCOMPARE(lib()->AcsAddPersonInfo(visitor), 0);
    }

    void cleanupTestCase() { FrameWalk::stopSite(); }

    void walkPage_data()
    {
        FrameWalk::addRows({{PAGE_BTN_FACE, "Face"},
                            {PAGE_BTN_ACCESS, "Access Terminals"},
                            {PAGE_BTN_ACCESS_CTRL, "Door Access Control"},
                            {PAGE_BTN_VEHICLE, "Plate Recognition"}});
    }

    void walkPage()
    {
        walk.walkRow([this](PageForm* page, QStringList&) { fill(page); });
    }
};

HALVERN_WALK_MAIN(TestPageWalkSmart)

#include "tst_page_walk_smart.moc"
