// Pages and dialogs opened in Chinese show the Chinese of every text the
// translations hold: the network keyboard's buttons, dialogs and messages (each kind of
// list under its own translation context), the device list's channel count,
// the built-in time template, and the heading of the column of edit and
// delete buttons.

#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/acs_black_list.h"
#include "access_ctrl/acs_permission_groups.h"
#include "device/dev_encode.h"
#include "device/dev_table_model.h"
#include "keyboard/keyboard_number_cfg.h"
#include "keyboard/keyboard_number_dlg.h"
#include "keyboard/keyboard_pick_dlg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "login/login_dlg.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/model_ex.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

using MakePage = std::function<QWidget*()>;
// QtTest hands row values around as QVariant, so std::function has to be declared as a meta type,
// at global scope and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(MakePage)

namespace {

// Walks the model depth first and appends two entries per cell to out: the display text and the
// text of ModelEx::TEXT_ROLE. Either may be empty, which does no harm because callers look for
// whole entries.
void modelTexts(const QAbstractItemModel* m, const QModelIndex& parent, QStringList& out)
{
    for (int r = 0; r < m->rowCount(parent); ++r)
        for (int c = 0; c < m->columnCount(parent); ++c) {
            const QModelIndex i = m->index(r, c, parent);
            // The record lists paint the text of their own role.
            out << i.data().toString().trimmed() << i.data(ModelEx::TEXT_ROLE).toString().trimmed();
            // Children are looked for under column 0 alone, where Qt models hang them by
            // convention. Asking every column could walk the same branch several times.
            if (c == 0 && m->hasChildren(i))
                modelTexts(m, i, out);
        }
}

// Every text the operator reads on the window: its title, labels, buttons,
// tabs, and the headings and cells of its tables and trees.
QStringList textsOf(QWidget* w)
{
    // The window title is taken as it is, while the other texts are trimmed, so an expected title
    // has to match to the last blank.
    QStringList out{w->windowTitle()};
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text().trimmed();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        out << b->text().trimmed();
    for (QTabBar* t : w->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i).trimmed();
    // Header views are item views as well and share their table's model, so a table's texts can be
    // gathered more than once. The checks ask whether a text is present, not how often.
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m)
            continue;
        for (int c = 0; c < m->columnCount(); ++c)
            out << m->headerData(c, Qt::Horizontal).toString().trimmed();
        // Starting at the view's own root index leaves out model rows that lie outside the branch
        // the view shows.
        modelTexts(m, v->rootIndex(), out);
    }
    return out;
}

} // namespace

class ChineseTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One controller with one door is what the door lookup further down needs. The site is
        // written before the service starts and the login follows the start.
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 2},
                                {"Cameras", 2},
                                {"DoorControllers", 1},
                                {"DoorsPerController", 1}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);

        // A camera as Auto Search adds it: the library notes its channels.
        QCOMPARE(
            HalvernTest::addCameraAt(QStringLiteral("10.61.0.5"), "Found Camera", "1 channel(s)"),
            0);

        CAcsPermissionGroupInfo group;
        group.name = QStringLiteral("Lobby");
        group.templateId = 1;
        std::list<CChannelBean> doors;
        lib()->DevGetChannelList(HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS),
                                 CHANNEL_TYPE_DOOR, 128, doors);
        // Stops here if the controller reports no door, since front() on an empty list is
        // undefined.
        QVERIFY(!doors.empty());
        group.doors = {doors.front().chnId};
        QCOMPARE(lib()->AcsAddPermissionGroup(group), 0);
        CAcsBlackListInfo entry;
        entry.idType = 2;
        entry.idNo = "E1234567";
        QCOMPARE(lib()->AcsAddPersonBlackList(entry), 0);
        HalvernTest::deliverLibraryEvents();

        // Chinese is installed after the data is stored, so the camera's channel note stays the
        // English "1 channel(s)" in the library and the page has to translate it when showing it.
        // Pages are built later, row by row, with the translation in place.
        installTranslation(QStringLiteral("Chs"));
    }
    void cleanupTestCase()
    {
        installTranslation(QStringLiteral("Eng"));
        CServiceManager::DelInstance();
    }

    void shownInChinese_data()
    {
        QTest::addColumn<MakePage>("make");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");

        // Rows hold factories rather than widgets, because this function runs before the first row
        // is tested. Each row then gets a page of its own.
        const MakePage cameraList = [] { return new KeyboardCameraCfg; };
        const MakePage wallList = [] { return new KeyboardWallCfg; };
        const MakePage sequenceList = [] { return new KeyboardSeqResCfg; };
        QTest::newRow("keyboard cameras Add") << cameraList << "Add"
                                              << "添加";
        QTest::newRow("keyboard cameras Delete") << cameraList << "Delete"
                                                 << "删除";
        QTest::newRow("keyboard walls Add") << wallList << "Add"
                                            << "添加";
        QTest::newRow("keyboard sequences Delete") << sequenceList << "Delete"
                                                   << "删除";
        // The wrapping in MakePage is required: a row value must have exactly the type its column
        // was declared with, and a bare lambda has a type of its own.
        QTest::newRow("keyboard camera picker title")
            << MakePage([] { return new Keyboard_Device_Dlg; }) << "Add Item"
            << "添加项";
        QTest::newRow("keyboard wall picker title")
            << MakePage([] { return new Keyboard_Wall_Dlg; }) << "Add Item"
            << "添加项";
        QTest::newRow("keyboard sequence picker title")
            << MakePage([] { return new Keyboard_SeqRes_Dlg; }) << "Add Item"
            << "添加项";
        const MakePage cameraNumber = [] { return new KeyboardCamModifyDlg; };
        QTest::newRow("keyboard number title") << cameraNumber << "Edit Item"
                                               << "编辑项";
        QTest::newRow("keyboard number label") << cameraNumber << "Keyboard No."
                                               << "键盘编号";
        QTest::newRow("keyboard wall number label")
            << MakePage([] { return new KeyboardWallModDlg; }) << "Keyboard No."
            << "键盘编号";
        QTest::newRow("device list channels")
            << MakePage([] { return new DevEncode; }) << "1 channel(s)"
            << "1 个通道";
        // Selects the tab so that its page is the visible one, and returns the host, which the
        // test shows and deletes as a whole.
        const MakePage groups = [] {
            auto* host = new AccessctrlVisitorCfg;
            host->Tabs()->setCurrentWidget(host->Groups());
            return host;
        };
        QTest::newRow("permission group template") << groups << "All Day"
                                                   << "全天";
        QTest::newRow("permission group operation heading") << groups << "Operator"
                                                            << "操作";
        QTest::newRow("black list operation heading") << MakePage([] {
            auto* host = new AccessctrlVisitorCfg;
            host->Tabs()->setCurrentWidget(host->BlackList());
            return host;
        }) << "Operator"
                                                      << "操作";
    }
    // What a keyboard list says, in the language of its page.
    void keyboardListSaysInChinese()
    {
        QWidget host;
        HalvernTest::PopCollector pops(&host);
        KeyboardCameraCfg page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        HalvernTest::deliverLibraryEvents();
        QAbstractButton* del = nullptr;
        // The button is found by its Chinese text, so an untranslated button leaves del null and
        // fails the check below.
        for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("删除"))
                del = b;
        QVERIFY(del);
        del->click();
        // Nothing was selected before the click, so the list asks for one or more items. Comparing
        // the whole list also fails on a second message.
        QCOMPARE(pops.all(), QStringList{QStringLiteral("请选择一项或多项。")});
    }
    void shownInChinese()
    {
        QFETCH(MakePage, make);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The unique_ptr deletes the page even when a failing check returns early, so no window is
        // left for the next row.
        std::unique_ptr<QWidget> page(make());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        HalvernTest::deliverLibraryEvents();
        // Lists may fill after the page is shown, so the texts are gathered anew on each retry
        // until the Chinese one appears.
        QTRY_VERIFY2(textsOf(page.get()).contains(chinese),
                     qPrintable(textsOf(page.get()).join(QStringLiteral(" | "))));
        // Checked after the Chinese has arrived. The list is compared entry by entry, so "Add" is
        // not found in "Add Item".
        QVERIFY2(!textsOf(page.get()).contains(english),
                 qPrintable(textsOf(page.get()).join(QStringLiteral(" | "))));
    }
};

HALVERN_TEST_MAIN(ChineseTextsTest)
#include "tst_chinese_texts.moc"
