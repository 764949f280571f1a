// The title bar's module drop-down (tile order from the saved home-page
// layout and the user's rights, clicks to the main window), its small tiles,
// the drop frame, the customer-service dialog and the grid tab page.

#include "common/ini_store.h"
#include "frame/customer_service_dlg.h"
#include "frame/frame.h"
#include "frame/frame_title.h"
#include "frame/menu_wdt.h"
#include "frame/module_btn.h"
#include "frame/module_tab.h"
#include "frame/window_state.h"
#include "page_walk.h"
#include "service_manager.h"
#include "sessions.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "svc_rights.h"
#include "test_env.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QList<int> ids(const QString& text)
{
    QList<int> list;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << part.toInt();
    return list;
}

} // namespace

class TestModuleMenu : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

    // Logged in as the client logs in: the user is remembered as the
    // startup's, whose window state the frame reads.
    void logInRemembered(const char* user, const char* password)
    {
        QCOMPARE(HalvernTest::loginAs(user, password), 0);
        CStartupParam startup;
        svc->GetSysConfig(SysConfigId::STARTUP, &startup);
        startup.server = "10.0.0.5";
        startup.user = user;
        QCOMPARE(svc->SetSysConfig(SysConfigId::STARTUP, &startup), 0);
    }

    static QString group(const char* user) { return WindowState::UserGroup("10.0.0.5", user); }

    static void saveLayout(const char* user, const QString& common, const QString& base)
    {
        QVERIFY(IniStore::WriteValues(Frame::configPath(), group(user),
                                      {{"Common_btn", common}, {"Base_btn", base}}));
    }

    // Drops data carrying the given kind and button on the frame.
    static bool drop(DropFrame& frame, const QVariant& type, int id)
    {
        QMimeData data;
        data.setProperty("type", type);
        data.setProperty("id", id);
        // A drop goes to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(&frame, &event);
        return event.isAccepted();
    }

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean op;
        op.name = "noplayback";
        op.password = "No-Playback-1";
        op.level = USER_LEVEL_OPERATOR;
        for (int right = 0; right < SVC_RIGHT_COUNT; ++right)
            if (right != 1) // playback
                op.menuRights.push_back(right);
        QCOMPARE(svc->UserAddElement(op), 0);
    }

    void cleanupTestCase() { svc->SessionLogout(); }

    void gridOrder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");

        const QString firstLogin = "1 2 4 10 3 11 7 16 14 5 6 8 9 12 13 15 17 18 19 21 22 24 20 23";
        QTest::newRow("first login") << "admin"
                                     << ""
                                     << "" << firstLogin;
        QTest::newRow("repeats, words and out of range dropped")
            << "admin"
            << "3_3_x_25_1"
            << ""
            << "3 1 2 4 5 6 7 8 9 10 12 13 15 16 17 18 19 21 22 24 11 14 20 23";
        QTest::newRow("base only")
            << "admin"
            << ""
            << "2"
            << "2 1 3 4 5 6 7 8 9 10 12 13 15 16 17 18 19 21 22 24 11 14 20 23";
        QTest::newRow("a button in both keys is Common")
            << "admin"
            << "23_5"
            << "5_6_0_-3_99"
            << "23 5 6 1 2 3 4 7 8 9 10 12 13 15 16 17 18 19 21 22 24 11 14 20";
        QTest::newRow("no right for playback")
            << "noplayback"
            << ""
            << ""
            << "1 4 10 3 11 7 16 14 5 6 8 9 12 13 15 17 18 19 21 22 24 20 23";
    }

    void gridOrder()
    {
        QFETCH(QString, user);
        QFETCH(QString, common);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const QByteArray name = user.toUtf8();
        logInRemembered(name.constData(),
                        user == "admin" ? HalvernTest::adminPassword() : "No-Playback-1");
        saveLayout(name.constData(), common, base);

        MenuWdt menu;
        const QList<int> order = ids(expected);
        QCOMPARE(menu.ShownButtons(), order);
        for (int i = 0; i < order.size(); ++i) {
            IconBtn* tile = menu.Tile(order[i]);
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            menu.Grid()->getItemPosition(menu.Grid()->indexOf(tile), &row, &column, &rowSpan,
                                         &columnSpan);
            QCOMPARE(row, i / 3);
            QCOMPARE(column, i % 3);
            QCOMPARE(tile->size(), QSize(104, 114));
            QVERIFY(tile->IsMenuMode());
        }
        for (int id = 1; id <= 24; ++id) {
            QCOMPARE(menu.ButtonGroup()->id(menu.Tile(id)), id);
            if (!order.contains(id))
                QVERIFY(menu.Tile(id)->isHidden());
        }
        QVERIFY(!menu.Tile(0));
    }

    void refreshFollowsTheSavedLayout()
    {
        logInRemembered("admin", HalvernTest::adminPassword());
        saveLayout("admin", "", "");
        MenuWdt menu;
        QCOMPARE(menu.ShownButtons().first(), 1);
        saveLayout("admin", "9", "");
        QCOMPARE(menu.ShownButtons().first(), 1); // read only by a refresh
        menu.Refresh();
        QCOMPARE(menu.ShownButtons().mid(0, 3), QList<int>({9, 1, 2}));
        QVERIFY(menu.Tile(9)->isVisibleTo(&menu));
    }

    void scrollsOnlyVertically()
    {
        logInRemembered("admin", HalvernTest::adminPassword());
        saveLayout("admin", "", "");
        MenuWdt menu;
        menu.setFixedSize(376, 398);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTRY_VERIFY(menu.ScrollArea()->verticalScrollBar()->maximum() > 0);
    }

    void tileClickOpensThePage()
    {
        logInRemembered("admin", HalvernTest::adminPassword());
        saveLayout("admin", "", "");
        FrameTitle title;
        QSignalSpy clicked(title.ModuleMenu()->ButtonGroup(), &QButtonGroup::idClicked);
        title.ModuleMenu()->Tile(7)->click();
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 7);
        QVERIFY(title.ModuleMenu()->windowFlags().testFlag(Qt::Popup));
        QCOMPARE(title.ModuleMenu()->size(), QSize(376, 398));
    }

    void customerServiceButtonFollowsTheVersionRecord()
    {
        CDeviceVerInfo version;
        svc->GetDevVersion(version);
        FrameTitle title;
        QCOMPARE(title.ServiceButton()->isHidden(), version.customerService == 0);
    }

    void onlyRowsAndTilesStartDrags_data()
    {
        QTest::addColumn<bool>("tile");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("drags");
        QTest::newRow("row") << false << false << 1;
        QTest::newRow("menu tile") << false << true << 0;
        QTest::newRow("home page tile") << true << false << 1;
    }

    void onlyRowsAndTilesStartDrags()
    {
        QFETCH(bool, tile);
        QFETCH(bool, menu);
        QWidget area;
        area.setObjectName("basicFrame");
        std::unique_ptr<ModuleBtnBase> button;
        if (tile) {
            button = std::make_unique<ModuleBtn>(PAGE_BTN_PLAYBACK, &area);
        } else {
            auto* row = new IconBtn(PAGE_BTN_PLAYBACK, &area);
            row->SetMenuMode(menu);
            button.reset(row);
        }
        button->setFixedSize(104, 114);
        // A real drag would run its own loop: only the request is counted.
        disconnect(button.get(), &ModuleBtnBase::drag_start, button.get(),
                   &ModuleBtnBase::OnDragStart);
        qRegisterMetaType<PAGE_BTN_E>();
        QSignalSpy drags(button.get(), &ModuleBtnBase::drag_start);
        auto move = [&button](QPointF at, Qt::MouseButtons held) {
            QMouseEvent e(QEvent::MouseMove, at, Qt::NoButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(button.get(), &e);
        };
        move(QPointF(50, 50), Qt::LeftButton);
        move(QPointF(103, 113), Qt::LeftButton);
        move(QPointF(-1, 50), Qt::NoButton);
        QCOMPARE(drags.size(), 0);
        move(QPointF(104, 50), Qt::LeftButton);
        QTEST(int(drags.size()), "drags");
        if (drags.size())
            QCOMPARE(drags.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_PLAYBACK);
    }

    void hoverStateFollowsThePointer_data()
    {
        QTest::addColumn<bool>("tile");
        QTest::newRow("row") << false;
        QTest::newRow("home page tile") << true;
    }

    void hoverStateFollowsThePointer()
    {
        QFETCH(bool, tile);
        std::unique_ptr<ModuleBtnBase> button;
        if (tile)
            button = std::make_unique<ModuleBtn>(PAGE_BTN_LIVE);
        else
            button = std::make_unique<IconBtn>(PAGE_BTN_LIVE);
        button->resize(200, 100);
        button->show();
        auto send = [&button](QEvent::Type type) {
            QEvent e(type);
            QCoreApplication::sendEvent(button.get(), &e);
        };
        QCOMPARE(button->HoverState(), 0);
        send(QEvent::Enter);
        QCOMPARE(button->HoverState(), 1);
        QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(button->HoverState(), 2);
        QTest::mouseRelease(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(button->HoverState(), 2); // until the pointer leaves
        send(QEvent::Leave);
        QCOMPARE(button->HoverState(), 0);
    }

    // A module's name shows whole in its menu tile, on two lines where it
    // is longer than the tile is wide.
    void namesShowWholeInTheTile_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Mixed-Traffic Detection") << int(PAGE_BTN_MIX_DETECTION);
        QTest::newRow("Device Management") << int(PAGE_BTN_DEV_MANAGE);
        QTest::newRow("View") << int(PAGE_BTN_VIEW);
    }
    void namesShowWholeInTheTile()
    {
        QFETCH(int, button);
        MenuWdt menu;
        menu.setStyleSheet(HalvernTest::skinSheet(QStringLiteral("style_black.qss")));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        IconBtn& tile = *menu.Tile(button);
        QVERIFY(tile.isVisible());
        QCOMPARE(tile.MenuNameText(), ModuleBtn::GetBtnName(button));
        const QStringList cut = HalvernTest::cutTexts(&menu);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void buttonPictures_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("live") << 1 << "url(:/piccommon/control_panel/live.png)";
        QTest::newRow("door access and access share")
            << 13 << "url(:/piccommon/control_panel/access.png)";
        QTest::newRow("access") << 20 << "url(:/piccommon/control_panel/access.png)";
        QTest::newRow("home") << 0 << "";
        QTest::newRow("screen control")
            << 22 << "url(:/piccommon/control_panel/screen_control.png)";
        QTest::newRow("out of range") << 25 << "";
    }

    void buttonPictures()
    {
        QFETCH(int, button);
        QFETCH(QString, picture);
        QCOMPARE(ModuleBtn::GetBtnIcon(button), picture);
        if (picture.isEmpty())
            return;
        // The picture is compiled in.
        const QString path = picture.mid(4, picture.size() - 5);
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }

    // Regression: every start logged "Invalid model btn [22]" eight times for
    // the screen-control module, which has no description.
    void moduleWithoutPictureIsNoError()
    {
        const QString path = HalvernTest::dataDir() + "log/halvern.log";
        const qint64 before = QFileInfo(path).size();
        QVERIFY(!ModuleBtn::GetBtnIcon(PAGE_BTN_SCREEN_CONTROL).isEmpty());
        QVERIFY(ModuleBtn::GetBtnDesc(PAGE_BTN_SCREEN_CONTROL).isEmpty());
        QCOMPARE(QFileInfo(path).size(), before);
        ModuleBtn::GetBtnIcon(PAGE_BTN_COUNT);
        QVERIFY(QFileInfo(path).size() > before); // out of range still is
    }

    void dropFrameReportsWhatWasDropped_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("own area") << QVariant("basicFrame") << 1 << 0 << true;
        QTest::newRow("Common area") << QVariant("NormalCentralFrame") << 0 << 1 << true;
        QTest::newRow("Smart area") << QVariant("smartFrame") << 0 << 1 << true;
        QTest::newRow("page tab") << QVariant(1003) << 0 << 0 << false;
        QTest::newRow("other widget") << QVariant("menuFrame") << 0 << 0 << false;
    }

    void dropFrameReportsWhatWasDropped()
    {
        QFETCH(QVariant, type);
        DropFrame frame;
        frame.setObjectName("basicFrame");
        QVERIFY(frame.acceptDrops());
        QSignalSpy changes(&frame, &DropFrame::drop_start_changepos);
        QSignalSpy moves(&frame, &DropFrame::drop_start);
        QTEST(drop(frame, type, 14), "accepted");
        QTEST(int(changes.size()), "changes");
        QTEST(int(moves.size()), "moves");
        for (const QSignalSpy* spy : {&changes, &moves})
            if (!spy->isEmpty())
                QCOMPARE(spy->at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_FACE);
    }

    void customerServiceDialog()
    {
        CustomerServiceDlg dlg(nullptr);
        QCOMPARE(dlg.minimumSize(), QSize(365, 206));
        dlg.resize(200, 100);
        QVERIFY(dlg.width() >= 365 && dlg.height() >= 206);
        auto* picture = dlg.findChild<QLabel*>("lblPic");
        QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
        auto* caption = dlg.findChild<QLabel*>("CustomLable_HotLine");
        QVERIFY(caption);
        QCOMPARE(caption->text(), QString("Customer Service Hot Line"));
        auto* number = dlg.findChild<QLabel*>("CustomLable");
        QVERIFY(number);
        QCOMPARE(number->text(), CustomerServiceDlg::HotLineNumber());
        QVERIFY(!number->text().isEmpty());
        QCOMPARE(dlg.windowTitle(), QString("Customer Service"));
    }

    void gridTabPage()
    {
        ModuleTab page;
        QCOMPARE(page.GetCount(), 0);
        auto* a = new QLabel("a");
        auto* b = new QLabel("b");
        page.AddWidget(a, 0, 0);
        page.AddWidget(b, 0, 1);
        QCOMPARE(page.GetCount(), 2);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.GetItemRect(1), b->geometry());
        QVERIFY(page.GetItemRect(0).right() < page.GetItemRect(1).left());
        page.RemoveWidget(a);
        QCOMPARE(page.GetCount(), 1);
        QCOMPARE(a->parentWidget(), &page);
        QCOMPARE(page.GetItemRect(5), QRect());
    }
};

HALVERN_TEST_MAIN(TestModuleMenu)
#include "tst_module_menu.moc"
