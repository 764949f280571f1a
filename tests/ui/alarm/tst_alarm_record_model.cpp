// The latest-alarm table: cell texts, the check column and its header state
// under the level and type filters, sorting through record swaps, the
// preview checks of a source, and the view's preview icon.

#include "alarm/alarm_record_model_ex.h"
#include "dialogs/pop_info.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

CAlarmBean alarm(qint64 id, int type, int level, const char* time, const char* name = "Gate",
                 const char* detail = "")
{
    CAlarmBean a;
    a.id = id;
    a.type = type;
    a.level = level;
    a.alarmTime = time;
    a.sourceName = name;
    a.sourceDetail = detail;
    return a;
}

// A table over its own record list, laid out so that rows can be hidden.
struct Table
{
    QList<CAlarmBean> records;
    AlarmRecordViewEx view;
    ALarmRecordModelEx model{&view, &records, nullptr};

    explicit Table(const QList<CAlarmBean>& r)
    {
        records = r;
        view.setModel(&model);
        view.setItemDelegate(new AlarmDelegate(&view, &view, &records));
        model.RefreshModel();
    }
    ~Table() { view.setModel(nullptr); }
    QVariant text(int row, int column) const
    {
        return model.data(model.index(row, column), ModelEx::TEXT_ROLE);
    }
    int checkState(int row) const
    {
        return model.data(model.index(row, 0), Qt::CheckStateRole).toInt();
    }
    void check(int row, bool on)
    {
        model.setData(model.index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
};

const qint64 kBigId = (qint64(1) << 33) + 5; // above 2^31

} // namespace

class TestAlarmRecordModel : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QWidget mainFrame;
    QStringList notices;
    QMetaObject::Connection noticeConn;

    // The notices shown since the last call; the pop-up is closed so that
    // every notice reaches the history at once.
    QStringList takeNotices()
    {
        PopInfo::GetInstance()->CloseButton()->click();
        QStringList out;
        out.swap(notices);
        return out;
    }

    // A source of the kind a case names: a camera channel, a recorder's
    // alarm input, a door without camera, a camera device, or none.
    qint64 sourceOf(const QString& source)
    {
        const auto firstOf = [this](const std::string& device, tagChannelType type) {
            std::list<CChannelBean> chans;
            svc->DevGetChannelList(HalvernTest::deviceNamed(device), type, 0, chans);
            if (chans.empty()) {
                // Not an encoding device: look through the access devices.
                std::list<long long> ids;
                svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
                for (long long id : ids)
                    svc->DevGetChannelList(id, type, 0, chans);
            }
            return chans.empty() ? qint64(-1) : qint64(chans.front().chnId);
        };
        qint64 id = 987654321;
        if (source == "camera")
            id = HalvernTest::firstChannelOf("Camera 01");
        else if (source == "alarm input")
            id = firstOf("NVR 01", CHANNEL_TYPE_ALARM_IN);
        else if (source == "door")
            id = firstOf("Door Controller", CHANNEL_TYPE_DOOR);
        else if (source == "camera device")
            id = HalvernTest::deviceNamed("Camera 01");
        return id;
    }

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        PopInfo::GetInstance()->RegisterMainFrame(&mainFrame, 1920);
        noticeConn = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                             [this](PopMsg& m) { notices << m.text; });
    }

    void cleanupTestCase()
    {
        disconnect(noticeConn);
        PopInfo::GetInstance()->RegisterMainFrame(nullptr, 0);
    }

    void cellTexts()
    {
        CAlarmBean withPicture = alarm(2, 505, 4, "2026-03-01 08:00:00", "Door", "Cam 2");
        withPicture.hasPicture = 3;
        Table t({alarm(1, 501, 0, "2026-03-01 09:00:00", "Gate"), withPicture});
        QCOMPARE(t.model.columnCount(), 7);
        QCOMPARE(t.model.rowCount(), 2);
        QCOMPARE(t.text(0, 0).toString(), QString());
        QCOMPARE(t.text(0, 1).toString(), QStringLiteral("2026-03-01 09:00:00"));
        QCOMPARE(t.text(0, 2).toString(), QStringLiteral("Gate"));
        QCOMPARE(t.text(1, 2).toString(), QStringLiteral("Door [Cam 2]"));
        QCOMPARE(t.text(0, 3).toString(), QStringLiteral("Motion Detection Started"));
        QVERIFY(!t.text(0, 4).isValid());
        QCOMPARE(t.model.data(t.model.index(0, 6), Qt::UserRole).toBool(), false);
        QCOMPARE(t.model.data(t.model.index(1, 6), Qt::UserRole).toBool(), true);
        QVERIFY(!t.model.data(t.model.index(2, 1), ModelEx::TEXT_ROLE).isValid());
        QCOMPARE(t.model.headerData(1, Qt::Horizontal).toString().trimmed(),
                 QStringLiteral("Alarm Time"));
        QCOMPARE(t.model.headerData(6, Qt::Horizontal).toString().trimmed(),
                 QStringLiteral("Preview"));
    }

    // Rows outside the shown levels and types are hidden, not removed; panel
    // and door alarms pass by their sub-type.
    void filterHidesRows()
    {
        CAlarmBean door = alarm(4, 801, 1, "2026-03-01 09:03:00");
        door.subType = 100400;
        Table t({alarm(1, 501, 0, "2026-03-01 09:00:00"), alarm(2, 505, 2, "2026-03-01 09:01:00"),
                 alarm(3, 601, 2, "2026-03-01 09:02:00"), door});
        QVERIFY(t.model.m_typeList.contains(501));
        for (int row = 0; row < 3; ++row)
            QVERIFY(!t.view.isRowHidden(row));
        t.model.m_levelList = {0, 1};
        t.model.m_typeList.removeAll(601);
        t.model.m_typeList.append(100400);
        t.model.RefreshModel();
        QCOMPARE(t.model.rowCount(), 4);
        QVERIFY(!t.view.isRowHidden(0));
        QVERIFY(t.view.isRowHidden(1));  // level 2
        QVERIFY(t.view.isRowHidden(2));  // level and type
        QVERIFY(!t.view.isRowHidden(3)); // door alarm by its sub-type
        t.model.m_typeList.removeAll(100400);
        t.model.RefreshModel();
        QVERIFY(t.view.isRowHidden(3));
    }

    void checkingFollowsVisibleRows()
    {
        Table t({alarm(kBigId, 501, 0, "2026-03-01 09:00:00"),
                 alarm(2, 502, 0, "2026-03-01 09:01:00"), alarm(3, 503, 3, "2026-03-01 09:02:00")});
        t.model.m_levelList = {0};
        t.model.RefreshModel();
        QSignalSpy spy(&t.model, &ModelEx::AllCheckedChanged);
        t.check(0, true);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(t.model.m_checkList, QList<qint64>{kBigId});
        QCOMPARE(t.checkState(0), int(Qt::Checked));
        t.check(1, true); // the last unchecked visible row
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toBool(), true);
        QVERIFY(t.model.AllChecked());
        t.check(0, false); // removed by its whole 64-bit id
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QCOMPARE(t.model.m_checkList, QList<qint64>{2});
        QCOMPARE(t.checkState(0), int(Qt::Unchecked));
        // Other roles and columns are accepted and change nothing.
        QVERIFY(t.model.setData(t.model.index(1, 2), 0, Qt::CheckStateRole));
        QVERIFY(t.model.setData(t.model.index(1, 0), 0, Qt::EditRole));
        QCOMPARE(t.model.m_checkList, QList<qint64>{2});
        QVERIFY(!t.model.setData(QModelIndex(), 2, Qt::CheckStateRole));
    }

    void toggleAll_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<qint64>>("checkedBefore");
        QTest::addColumn<QList<qint64>>("checkedAfter");
        QTest::addColumn<bool>("allAfter");
        QTest::addColumn<int>("resets");
        // Rows: id 1 level 0, id kBigId level 0, id 3 level 3.
        QTest::newRow("some checked -> visible rows")
            << QList<int>{0} << QList<qint64>{3} << QList<qint64>{1, kBigId} << true << 1;
        QTest::newRow("none checked -> visible rows")
            << QList<int>{0, 3} << QList<qint64>{} << QList<qint64>{1, kBigId, 3} << true << 1;
        QTest::newRow("all visible checked -> none")
            << QList<int>{0} << QList<qint64>{1, kBigId} << QList<qint64>{} << false << 1;
        QTest::newRow("every row hidden -> inverted, no reset")
            << QList<int>{4} << QList<qint64>{1} << QList<qint64>{} << true << 0;
    }

    void toggleAll()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QList<qint64>, checkedBefore);
        QFETCH(QList<qint64>, checkedAfter);
        QFETCH(bool, allAfter);
        QFETCH(int, resets);
        Table t({alarm(1, 501, 0, "2026-03-01 09:00:00"),
                 alarm(kBigId, 502, 0, "2026-03-01 09:01:00"),
                 alarm(3, 503, 3, "2026-03-01 09:02:00")});
        t.model.m_levelList = levels;
        t.model.m_checkList = checkedBefore;
        t.model.RefreshModel();
        QSignalSpy reset(&t.model, &QAbstractItemModel::modelReset);
        t.model.ToggleAllChecked();
        QCOMPARE(t.model.m_checkList, checkedAfter);
        QCOMPARE(t.model.AllChecked(), allAfter);
        QCOMPARE(reset.count(), resets);
    }

    void toggleOnEmptyListInverts()
    {
        Table t({});
        QSignalSpy reset(&t.model, &QAbstractItemModel::modelReset);
        t.model.ToggleAllChecked();
        QVERIFY(t.model.AllChecked());
        t.model.ToggleAllChecked();
        QVERIFY(!t.model.AllChecked());
        QCOMPARE(reset.count(), 0);
    }

    // Sorting by time swaps the owner's records themselves.
    void sortReordersTheRecords()
    {
        Table t({alarm(1, 501, 0, "2026-03-01 09:00:00"), alarm(2, 501, 0, "2026-03-02 08:00:00"),
                 alarm(3, 501, 0, "2026-02-28 23:59:59")});
        t.model.sort(1, Qt::DescendingOrder);
        QCOMPARE(t.records.at(0).id, 2);
        QCOMPARE(t.records.at(1).id, 1);
        QCOMPARE(t.records.at(2).id, 3);
        t.records.prepend(alarm(4, 501, 0, "2026-01-01 00:00:00"));
        t.model.RefreshModel(); // keeps the chosen order
        QCOMPARE(t.records.last().id, 4);
    }

    void alarmInfoCarriesSecondsAndWholeSource()
    {
        CAlarmBean a = alarm(1, 801, 0, "2026-03-01 09:00:00");
        a.sourceId = kBigId;
        a.subType = 100401;
        Table t({a});
        QSignalSpy spy(&t.model, &ALarmRecordModelEx::open_latest_pic);
        t.model.OnGetAlarmInfoSlot(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), kBigId);
        QCOMPARE(spy.at(0).at(1).toLongLong(),
                 QDateTime(QDate(2026, 3, 1), QTime(9, 0)).toSecsSinceEpoch());
        QCOMPARE(spy.at(0).at(2).toInt(), 801);
        QCOMPARE(spy.at(0).at(3).toInt(), 100401);
    }

    // The checks before a preview: a source the library does not know and an
    // offline one are named; an online one raises no notice.
    void previewChecksTheSource()
    {
        std::list<long long> ids;
        QCOMPARE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
        qint64 offline = -1;
        qint64 online = -1;
        for (long long id : ids) {
            CDeviceBean d;
            QCOMPARE(svc->DevGetElement(id, d), 0);
            const bool up = d.status == 0 || d.status == 5095 || d.status == 5116;
            (up ? online : offline) = id;
        }
        QVERIFY(offline > 0); // the simulated site keeps one camera offline
        QVERIFY(online > 0);

        QList<CAlarmBean> rows;
        for (qint64 source : {qint64(987654321), offline, online}) {
            rows << alarm(rows.size() + 1, 501, 0, "2026-03-01 09:00:00");
            rows.last().sourceId = source;
        }
        Table t(rows);
        takeNotices();
        t.model.openPreviewSlot(0);
        QCOMPARE(takeNotices(), QStringList{"The device does not exist."});
        t.model.openPreviewSlot(1);
        QCOMPARE(takeNotices(), QStringList{"The device is offline."});
        t.model.openPreviewSlot(2);
        t.model.openPreviewSlot(7); // past the list
        QCOMPARE(takeNotices(), QStringList());
    }

    // An online source opens one floating live window, titled with the
    // device's name; asking again raises the same window. Closing it by any
    // path forgets it, and the window goes once its close handling is over.
    void previewWindowsOpenOnceAndClose()
    {
        std::list<long long> ids;
        QCOMPARE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
        qint64 online = -1;
        CDeviceBean device;
        for (long long id : ids) {
            QCOMPARE(svc->DevGetElement(id, device), 0);
            if (device.status == 0 || device.status == 5095 || device.status == 5116) {
                online = id;
                break;
            }
        }
        QVERIFY(online > 0);
        QList<CAlarmBean> rows{alarm(1, 501, 0, "2026-03-01 09:00:00"),
                               alarm(2, 501, 0, "2026-03-01 09:01:00")};
        rows[0].sourceId = online;
        rows[1].sourceId = online;
        Table t(rows);
        QWidget parent;
        parent.setGeometry(100, 100, 600, 400);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        t.model.m_pPreviewParent = &parent;

        t.model.openPreviewSlot(0);
        QCOMPARE(t.model.PreviewWindows().size(), 1);
        QPointer<WidgetForm> window = t.model.PreviewWindows().value(online);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->parentWidget(), &parent);
        QCOMPARE(window->GetTitle(), QString::fromStdString(device.name));
        QCOMPARE(window->tag, online);
        QTRY_COMPARE(window->GetPlayDlg()->GetVideoPlay()->GetStatusInfo()->nPlayStatus, 2);

        t.model.openPreviewSlot(1); // the same source: reused
        QCOMPARE(t.model.PreviewWindows().size(), 1);
        QCOMPARE(t.model.PreviewWindows().value(online), window.data());
        QCOMPARE(parent.findChildren<WidgetForm*>().size(), 1);

        // Its own close button.
        window->close();
        QVERIFY(t.model.PreviewWindows().isEmpty());
        QTRY_VERIFY(!window);

        // The table hidden: every window closes.
        t.model.openPreviewSlot(0);
        window = t.model.PreviewWindows().value(online);
        QVERIFY(window);
        t.model.hideViewSlot();
        QVERIFY(t.model.PreviewWindows().isEmpty());
        QTRY_VERIFY(!window);

        // A lost connection is named, then the window closes.
        t.model.openPreviewSlot(0);
        window = t.model.PreviewWindows().value(online);
        QVERIFY(window);
        takeNotices();
        emit window->closePlayView();
        QCOMPARE(takeNotices(), QStringList{QStringLiteral("%1 is disconnected from the network.")
                                                .arg(QString::fromStdString(device.name))});
        QVERIFY(t.model.PreviewWindows().isEmpty());
        QTRY_VERIFY(!window);
        t.model.closePlayView(); // no window behind the call: ignored
    }

    void previewWindowStaysWithinTheParent()
    {
        QWidget parent;
        parent.setGeometry(100, 100, 400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        Table t({});
        t.model.m_pPreviewParent = &parent;
        const int top = parent.mapToGlobal(QPoint(0, 0)).y();
        QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        window.resize(120, 100);
        window.move(50, top + 250); // would end below the parent
        t.model.PlacePreviewWindow(&window);
        QCOMPARE(window.frameGeometry().bottom() + 1, top + 300);
        QCOMPARE(window.x(), 50);
        window.move(70, top - 40); // above the parent
        t.model.PlacePreviewWindow(&window);
        QCOMPARE(window.y(), top);
        t.model.PlacePreviewWindow(nullptr); // logged, nothing moved
    }

    // Regression: alarm inputs offered a preview button, which opened a pane
    // without video. Only sources with video offer it.
    void previewOfferedForVideoOnly_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("offered");
        QTest::newRow("camera channel") << "camera" << true;
        QTest::newRow("recorder alarm input") << "alarm input" << false;
        QTest::newRow("door without camera") << "door" << false;
        QTest::newRow("camera device") << "camera device" << true;
        // The preview names a source that is gone.
        QTest::newRow("unknown source") << "unknown" << true;
    }

    void previewOfferedForVideoOnly()
    {
        QFETCH(QString, source);
        QFETCH(bool, offered);
        const qint64 id = sourceOf(source);
        QVERIFY(id > 0);

        QList<CAlarmBean> rows{alarm(1, 601, 0, "2026-03-01 09:00:00")};
        rows[0].sourceId = id;
        Table t(rows);
        QCOMPARE(t.model.HasVideo(0), offered);
        t.view.resize(900, 300);
        for (int c = 0; c < 6; ++c)
            t.view.setColumnWidth(c, 100);
        t.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        const QRect cell = t.view.visualRect(t.model.index(0, 6));
        t.view.update(cell);
        QTRY_COMPARE(t.view.PreviewRects().at(0), cell);
        // The button is drawn, and answers, only where it is offered.
        // Colours where the icon goes that the rest of the cell lacks.
        const QImage shown = t.view.viewport()->grab(cell).toImage();
        QSet<QRgb> icon;
        QSet<QRgb> rest;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                (x >= 20 && x < 44 ? icon : rest).insert(shown.pixel(x, y));
        QCOMPARE(!icon.subtract(rest).isEmpty(), offered);
        QSignalSpy preview(&t.view, &AlarmRecordViewEx::openPreviewSig);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(preview.count(), offered ? 1 : 0);
    }

    // An arriving alarm's source is read ahead once, off the GUI thread, and
    // the row then shows what the store says.
    void readAheadAnswersAsTheStore_data() { previewOfferedForVideoOnly_data(); }

    void readAheadAnswersAsTheStore()
    {
        QFETCH(QString, source);
        QFETCH(bool, offered);
        const qint64 id = sourceOf(source);
        QList<CAlarmBean> rows{alarm(1, 601, 0, "2026-03-01 09:00:00")};
        rows[0].sourceId = id;
        Table t(rows);
        const auto reads = [&t] { return t.model.findChildren<QFutureWatcherBase*>().size(); };
        t.model.ReadAhead(id);
        t.model.ReadAhead(id);
        QCOMPARE(reads(), 1);
        QTRY_COMPARE(reads(), 0);
        // Known now, read no more; a source the library does not know is
        // read again, as it may appear.
        t.model.ReadAhead(id);
        QCOMPARE(reads(), source == "unknown" ? 1 : 0);
        QTRY_COMPARE(reads(), 0);
        QCOMPARE(t.model.HasVideo(0), offered);
    }

    // The status-bar panel stays above every window: a preview opens beside
    // it, at the cursor's height, and whole on the screen.
    void previewBesideThePanel_data()
    {
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("expected");
        const QSize w(400, 300);
        QTest::newRow("left of the panel")
            << QRect(1000, 600, 900, 420) << w << QPoint(1800, 700) << QPoint(592, 700);
        QTest::newRow("low cursor: pushed up onto the screen")
            << QRect(1000, 600, 900, 420) << w << QPoint(1800, 1000) << QPoint(592, 740);
        QTest::newRow("panel at the left edge: right of it")
            << QRect(0, 600, 900, 420) << w << QPoint(800, 650) << QPoint(908, 650);
        QTest::newRow("panel as wide as the screen: above it")
            << QRect(0, 600, 1920, 420) << w << QPoint(1900, 700) << QPoint(1520, 292);
        QTest::newRow("larger than the screen: its corner on it")
            << QRect(1000, 600, 900, 420) << QSize(2000, 1200) << QPoint(1800, 700) << QPoint(0, 0);
    }

    void previewBesideThePanel()
    {
        QFETCH(QRect, panel);
        QFETCH(QSize, window);
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1920, 1040);
        const QPoint pos = ALarmRecordModelEx::PositionBeside(window, panel, cursor, screen);
        QCOMPARE(pos, expected);
        if (window.width() <= screen.width() && window.height() <= screen.height()) {
            QVERIFY(screen.contains(QRect(pos, window)));
            QVERIFY(!QRect(pos, window).intersects(panel));
        }
    }

    // Opened from a list on the panel, the window itself lands beside it.
    void previewWindowOpensBesideTheAnchor()
    {
        const qint64 camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        QList<CAlarmBean> rows{alarm(1, 501, 0, "2026-03-01 09:00:00")};
        rows[0].sourceId = camera;
        Table t(rows);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        // Room for the window on its left only.
        panel.setGeometry(screen.right() + 1 - 300, screen.bottom() + 1 - 200, 300, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QWidget parent;
        parent.setGeometry(screen);
        t.model.m_pPreviewParent = &parent;
        t.model.m_pPreviewAnchor = &panel;
        QCursor::setPos(screen.right() - 20, screen.bottom() - 300);
        t.model.openPreviewSlot(0);
        WidgetForm* window = t.model.PreviewWindows().value(camera);
        QVERIFY(window);
        const QRect placed = window->frameGeometry();
        QVERIFY2(!placed.intersects(panel.frameGeometry()), "behind the panel");
        QVERIFY(screen.contains(placed));
        t.model.hideViewSlot();
    }

    // The icon area is the open rectangle 20..44 pixels into the cell; a
    // press there asks for the preview, elsewhere it does not.
    void previewIconPress()
    {
        Table t({alarm(1, 501, 0, "2026-03-01 09:00:00"), alarm(2, 501, 0, "2026-03-01 09:01:00")});
        t.view.resize(900, 300);
        for (int c = 0; c < 6; ++c)
            t.view.setColumnWidth(c, 100);
        t.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QCOMPARE(t.view.PreviewRects().size(), 300);
        QSignalSpy preview(&t.view, &AlarmRecordViewEx::openPreviewSig);
        const QRect cell = t.view.visualRect(t.model.index(1, 6));
        // The cell's rectangle is known once it has been painted.
        t.view.update(cell);
        QTRY_COMPARE(t.view.PreviewRects().at(1), cell);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(preview.count(), 1);
        QCOMPARE(preview.at(0).at(0).toInt(), 1);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 20, cell.center().y()));
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 60, cell.center().y()));
        QCOMPARE(preview.count(), 1);

        // Once the whole table has been painted, each row's icon answers,
        // not only the row painted last.
        t.view.viewport()->repaint();
        const QRect first = t.view.visualRect(t.model.index(0, 6));
        QCOMPARE(t.view.PreviewRects().at(0), first);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {},
                          QPoint(first.left() + 30, first.center().y()));
        QCOMPARE(preview.count(), 2);
        QCOMPARE(preview.at(1).at(0).toInt(), 0);

        QSignalSpy hidden(&t.view, &AlarmRecordViewEx::hiddenAlarmList);
        QTest::mouseDClick(t.view.viewport(), Qt::LeftButton, {},
                           t.view.visualRect(t.model.index(0, 2)).center());
        QCOMPARE(hidden.count(), 1);
        QSignalSpy hide(&t.view, &AlarmRecordViewEx::hideViewSig);
        t.view.hide();
        QCOMPARE(hide.count(), 1);
    }
};

HALVERN_TEST_MAIN(TestAlarmRecordModel)
#include "tst_alarm_record_model.moc"
