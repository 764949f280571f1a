// Pictures of the landed windows after a login through the login dialog to
// the embedded default site, in the White and in the Black skin, the skin
// applied the way the client applies it: the main window at its normal size
// of 1280 x 800 with the home page, the module drop-down, the notification
// pop-up, the alarm-triggered view and its layout chooser, the About dialog,
// the recording download window and the task window. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh sets it and
// runs this under a virtual display), else to the test's own data folder.
//
// Beside the pictures it checks what a look at them would catch: windows
// painted in the skin's colours right after a switch, windows opening centred
// on the main window, and texts that fit where they are shown.

#include "alarm/alarm_view_widget.h"
#include "app/single_application.h"
#include "device/dev_encode.h"
#include "device/dev_manage_form.h"
#include "device/guide_adddev.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "frame/about_dlg.h"
#include "frame/custom_form.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "frame/frame_title.h"
#include "frame/menu_wdt.h"
#include "frame/module_btn.h"
#include "library_events.h"
#include "library_under_test.h"
#include "login/login_dlg.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "skin_switch.h"
#include "task/multi_download_window.h"
#include "task/task_window.h"
#include "test_env.h"
#include "video/play_ctrl_layout.h"
#include "widgets/custom_height_label.h"
#include "widgets/custom_table_wdt.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

#include <algorithm>

using HalvernTest::lib;

namespace {

using HalvernTest::groundOf;
using HalvernTest::lightBand;
using HalvernTest::skinName;

// A button whose picture failed to load paints one flat colour.
bool paintsAPicture(QWidget* button)
{
    const QImage image = button->grab().toImage();
    const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(first)) > 40)
                return true;
    return false;
}

// Every tile of the home page shows its name and description whole, or cut
// with an ellipsis inside the tile, never clipped by the tile's edge.
void verifyTileTexts(CustomForm* home)
{
    for (int id : home->CommonBtns()) {
        ModuleBtn* tile = home->Tile(id);
        QLabel* name = tile->NameLabel();
        const QFontMetrics metrics(name->font());
        QVERIFY2(metrics.horizontalAdvance(name->text()) <= name->contentsRect().width(),
                 qPrintable(name->text()));
        CustomHeightLabel* desc = tile->DescLabel();
        QVERIFY2(desc->heightForWidth(desc->width()) <= desc->height(),
                 qPrintable(desc->FittedText()));
        QVERIFY(
            tile->rect().contains(desc->geometry()
                                      .translated(desc->parentWidget()->mapTo(tile, QPoint(0, 0)))
                                      .adjusted(1, 1, -1, -1)));
    }
}

} // namespace

class TestFrameScreenshot : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    LoginDlg* dlg = nullptr;
    QString outDir;
    CHN_ID camera = -1;

    void applySkin(int skin)
    {
        if (dlg && dlg->MainWindow()) {
            // As the title bar's appearance menu switches it.
            dlg->MainWindow()->Title()->SwitchTheme(skin);
            HalvernTest::deliverLibraryEvents();
            return;
        }
        // Every window restyles on the event before the pictures are taken.
        QVERIFY(HalvernTest::switchSkin(app, skin));
    }

    void save(QWidget* w, const QString& name, int skin)
    {
        QCoreApplication::sendPostedEvents(); // its layout, before the picture
        const QPixmap picture = w->grab();
        QCOMPARE(picture.size(), w->size());
        const QString path = QDir(outDir).filePath(name + QLatin1Char('_') + skinName(skin)
                                                   + QStringLiteral(".png"));
        QVERIFY2(picture.save(path), qPrintable(path));
    }

    // A window that opens without a position of its own opens centred on the
    // main window, moved no further than it takes to keep it on the screen
    // (a screen smaller than the main window, as the headless one is).
    static void verifyCentredOn(QWidget* w, QWidget* on)
    {
        QRect expected(QPoint(0, 0), w->frameGeometry().size());
        expected.moveCenter(on->frameGeometry().center());
        QScreen* screen = QGuiApplication::screenAt(on->frameGeometry().center());
        const QRect area =
            (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        if (expected.right() > area.right())
            expected.moveRight(area.right());
        if (expected.bottom() > area.bottom())
            expected.moveBottom(area.bottom());
        if (expected.left() < area.left())
            expected.moveLeft(area.left());
        if (expected.top() < area.top())
            expected.moveTop(area.top());
        const QPoint off = w->frameGeometry().topLeft() - expected.topLeft();
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("%1 is off its place by %2, %3")
                                .arg(w->metaObject()->className())
                                .arg(off.x())
                                .arg(off.y())));
    }

    Frame* frame() const { return dlg->MainWindow(); }

    // The tiles' places after the first skin, to compare after a switch.
    QList<QRect> firstTiles;

    QList<QRect> tileRects(CustomForm* home) const
    {
        QList<QRect> rects;
        for (int id : home->CommonBtns())
            rects << home->Tile(id)->geometry();
        return rects;
    }

    // Runs `open`, which opens a modal window of type T, then `look` on that
    // window while it runs, and closes it.
    template<typename T, typename Open, typename Look> void whileOpen(Open open, Look look)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto find = [] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* t = qobject_cast<T*>(top); t && t->isVisible())
                        return t;
                return static_cast<T*>(nullptr);
            };
            QTRY_VERIFY(find() != nullptr);
            T* w = find();
            // Closed whatever the look finds, so that the modal run ends.
            if (QTest::qWaitForWindowExposed(w)) {
                look(w);
                seen = true;
            }
            w->reject();
        });
        open();
        QVERIFY(seen);
    }

public:
    explicit TestFrameScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        qRegisterMetaType<PopMsg>();
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QCOMPARE(lib()->StartupService(), 0);
        applySkin(0);
        dlg = LoginDlg::instance();
        dlg->show();
        dlg->findChild<QLineEdit*>("lineEdit_UserName")->setText("admin");
        dlg->findChild<QLineEdit*>("lineEdit_Pwd")->setText(HalvernTest::adminPassword());
        QTest::keyClick(dlg, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), 30000);
        // The guide that opens after a first login would lie over the pictures.
        if (frame()->AddDeviceGuide())
            frame()->AddDeviceGuide()->hide();

        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        for (long long d : devices) {
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
            if (!chans.empty() && camera < 0)
                camera = chans.front().chnId;
        }
        QVERIFY(camera > 0);
    }

    void cleanupTestCase()
    {
        PopInfo::GetInstance()->CloseButton()->click();
        delete dlg;
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void shots_data()
    {
        QTest::addColumn<int>("skin");
        QTest::newRow("White") << 0;
        QTest::newRow("Black") << 1;
    }

    void shots()
    {
        QFETCH(int, skin);
        applySkin(skin);
        Frame* frame = this->frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // At its normal size, the smallest the main window takes.
        frame->showMax(false);
        HalvernTest::deliverLibraryEvents(); // and lays out what the skin changed
        const QPixmap picture = frame->grab();
        QCOMPARE(picture.size(), frame->size());
        QVERIFY(picture.save(QDir(outDir).filePath("frame_" + skinName(skin) + ".png")));

        // The frame's own parts are there and laid out across the window.
        QCOMPARE(frame->Title()->height(), 60);
        QCOMPARE(frame->Title()->width(), frame->width());
        QVERIFY(frame->Statue()->isVisible());
        QVERIFY(frame->Statue()->geometry().bottom() <= frame->height());
        auto* home = qobject_cast<CustomForm*>(frame->GetPage(TAB_PAGE_HOME));
        QVERIFY(home && home->isVisible());
        QVERIFY(!home->CommonBtns().isEmpty());
        // The tiles keep their places and sizes whatever skin was switched to.
        for (int id : home->CommonBtns())
            QCOMPARE(home->Tile(id)->size(), home->TileSize());
        if (firstTiles.isEmpty())
            firstTiles = tileRects(home);
        else
            QCOMPARE(tileRects(home), firstTiles);
        verifyTileTexts(home);
        if (QTest::currentTestFailed())
            return;
        // And maximised, where the screen is larger than the normal size.
        frame->showMax(true);
        QCoreApplication::sendPostedEvents();
        verifyTileTexts(home);
        if (QTest::currentTestFailed())
            return;
        if (skin == 1)
            save(frame, QStringLiteral("frame_maximised"), skin);
        frame->showMax(false);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(frame->size(), QSize(1280, 800));

        // The module drop-down, opened from the title bar's menu button.
        MenuWdt* menu = frame->Title()->ModuleMenu();
        QPushButton* menuBtn = frame->Title()->findChild<QPushButton*>("menuBtn");
        QVERIFY(menuBtn);
        menuBtn->click();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        save(menu, QStringLiteral("menu_frame"), skin);
        QCOMPARE(menu->ShownButtons().size(), 24);
        menu->hide();

        // The notification pop-up with a message of several lines.
        PopInfo* pop = PopInfo::GetInstance();
        pop->ShowMsg(PopMsg(1, QStringLiteral("The recording of Camera 01 could not be downloaded "
                                              "because the device refused the connection; the "
                                              "task stays in the task window.")));
        QVERIFY(QTest::qWaitForWindowExposed(pop));
        save(pop, QStringLiteral("popup"), skin);
        {
            // Its own ground in the skin's colour, the icon whole and once, and
            // the message in whole lines inside the box.
            const QImage shot = pop->grab().toImage();
            const QColor ground = groundOf(shot, QRect(4, shot.height() / 2, 8, 8));
            QCOMPARE(ground.alpha(), 255);
            QCOMPARE(ground.lightness() > 128, skin == 0);
            QCOMPARE(QImage(QStringLiteral(":/piccommon/status/msg_info.png")).size(),
                     pop->IconButton()->size());
            CustomHeightLabel* text = pop->MessageLabel();
            QVERIFY(text->heightForWidth(text->width()) <= text->height());
        }
        pop->CloseButton()->click();

        // The alarm-triggered view and its layout chooser.
        AlarmViewWidget* view = frame->AlarmView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        save(view, QStringLiteral("alarm_view"), skin);
        if (skin == 1) {
            const QString band = lightBand(view->grab().toImage());
            QVERIFY2(band.isEmpty(), qPrintable(band));
        }
        for (const char* name : {"btnSplitPanel", "btnGotoMap", "btnFullScreen"}) {
            auto* button = view->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY(button);
            if (button->isVisible())
                QVERIFY2(paintsAPicture(button), name);
        }
        QPushButton* layoutBtn = view->findChild<QPushButton*>(QStringLiteral("btnSplitPanel"));
        QVERIFY(layoutBtn);
        layoutBtn->click();
        QVERIFY(QTest::qWaitForWindowExposed(view->LayoutChooser()));
        save(view->LayoutChooser(), QStringLiteral("layout_chooser"), skin);
        for (QPushButton* button : view->LayoutChooser()->findChildren<QPushButton*>())
            if (button->isVisible())
                QVERIFY2(paintsAPicture(button), qPrintable(button->objectName()));
        view->LayoutChooser()->hide();
        view->hide();

        // The About dialog, as the help menu opens it: centred on the main
        // window, with the client's version after "Version:".
        whileOpen<AboutDlg>([&] { frame->Title()->aboutDlg_slots(); },
                            [&](AboutDlg* about) {
                                save(about, QStringLiteral("about"), skin);
                                // The logo shows once: its button keeps the logo's size.
                                auto* logo = about->findChild<QPushButton*>("pushButton");
                                QVERIFY(logo);
                                QCOMPARE(logo->size(), QSize(48, 48));
                                verifyCentredOn(about, frame);
                                auto* version = about->findChild<QPushButton*>("oAppVersionBtn");
                                QVERIFY(version && version->isVisible());
                                QVERIFY(!version->text().isEmpty());
                            });
        // The add-device guide, as the help menu's wizard opens it.
        whileOpen<GuideAddDev>([&] { frame->slotShowConfigGuide(); },
                               [&](GuideAddDev* guide) {
                                   save(guide, QStringLiteral("guide"), skin);
                                   verifyCentredOn(guide, frame);
                               });

        // The recording download window with a search result.
        MultiDownloadWindow* download = frame->Statue()->MultiDownload();
        const int begin = int(QDateTime(QDate(2026, 12, 14), QTime(8, 0, 0)).toSecsSinceEpoch());
        std::map<CHN_ID, RECORD_LIST> results;
        for (int i = 0; i < 3; ++i) {
            CRecordBean r;
            r.chnId = camera;
            r.begin = begin + i * 3600;
            r.end = r.begin + 3599;
            results[camera].push_back(r);
        }
        download->ShowSearchResults(true, results);
        frame->Statue()->MultiDownButton()->click();
        QVERIFY(QTest::qWaitForWindowExposed(download));
        save(download, QStringLiteral("download"), skin);
        verifyCentredOn(download, frame);
        if (QTest::currentTestFailed())
            return;
        if (skin == 1) {
            const QString band = lightBand(download->grab().toImage());
            QVERIFY2(band.isEmpty(), qPrintable(band));
        }
        {
            // Whole times in the time columns: the view would end them in "...".
            CustomTableWdt* table = download->FileTable();
            QVERIFY(table->rowCount() > 0);
            const QFontMetrics metrics(table->font());
            for (int column :
                 {int(MultiDownloadWindow::COL_START), int(MultiDownloadWindow::COL_END)}) {
                const QString text = table->item(0, column)->text();
                // The item view keeps a few pixels of margin on each side.
                const int needed = metrics.horizontalAdvance(text) + 8;
                QVERIFY2(needed <= table->columnWidth(column),
                         qPrintable(QStringLiteral("%1 needs %2, has %3")
                                        .arg(text)
                                        .arg(needed)
                                        .arg(table->columnWidth(column))));
            }
        }
        download->hide();

        // The task window with a waiting download.
        TaskWindow* tasks = frame->Statue()->Tasks();
        CDownloadTaskBean task;
        task.taskId = 1;
        task.state = DOWNLOAD_STATE_WAITING;
        task.chnId = camera;
        task.start = N_TIME_T(begin);
        task.end = N_TIME_T(begin + 3599);
        task.folder = HalvernTest::dataDir();
        task.fileName = QStringLiteral("Camera 01_20261214080000_20261214085959.mp4");
        HalvernTest::deliverEvent(tasks, CEventBean(SvcEvent::TASK_EVENT, 0,
                                                    reinterpret_cast<long long>(&task),
                                                    TASK_EVENT_DOWNLOAD));
        frame->Statue()->TaskButton()->click();
        QVERIFY(QTest::qWaitForWindowExposed(tasks));
        save(tasks, QStringLiteral("task"), skin);
        if (skin == 1) {
            const QString band = lightBand(tasks->grab().toImage());
            QVERIFY2(band.isEmpty(), qPrintable(band));
        }
        verifyCentredOn(tasks, frame);
        if (QTest::currentTestFailed())
            return;
        {
            const QFontMetrics metrics(tasks->Table()->font());
            const QString start = RecordDownloadDelegate::tr("Start Time:")
                                  + QDateTime::fromSecsSinceEpoch(begin).toString(
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // The lines are drawn 20 pixels into the cell.
            QVERIFY(20 + metrics.horizontalAdvance(start) < tasks->Table()->columnWidth(2));
        }
        tasks->hide();

        // The device management page: the encoding devices and the
        // discovery panel under them.
        frame->showTab_slot(PAGE_BTN_DEV_MANAGE);
        auto* devices = qobject_cast<DevManageForm*>(frame->GetPage(TAB_PAGE_DEV_MANAGE));
        QVERIFY(devices);
        QTRY_VERIFY(devices->isVisible());
        QTRY_VERIFY(!devices->EncodePage()->Devices().isEmpty());
        HalvernTest::deliverLibraryEvents();
        save(frame, QStringLiteral("devices_frame"), skin);
        frame->showTab_slot(PAGE_BTN_HOME);
    }
};

HALVERN_SCREENSHOT_MAIN(TestFrameScreenshot)

#include "tst_frame_screenshot.moc"
