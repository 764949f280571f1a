// What an operator causes to fail or to be refused is said, as the operator
// meets it: a number a dialog moves into its range (a scene plan's interval
// of 10 seconds, a wall of 99 rows), an export into a folder that is not
// there, visitor photos that cannot be read among several picked, and a
// playback search by view without a view chosen. Each went without a word.

#include "access_ctrl/image_addwdt.h"
#include "dialogs/export_path.h"
#include "file_answers.h"
#include "library_under_test.h"
#include "page_said.h"
#include "playback/playback_form.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "users/log_form.h"
#include "views/patrol_plan_dlg.h"
#include "wall/wall_info.h"
#include "widgets/line_edit_ex.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using HalvernTest::lib;

class TestRefusalsSaid : public QObject
{
    Q_OBJECT

    long long wallId = -1;
    QTemporaryDir dir;
    QWidget host;

    // What the operator does in a number field: types and leaves it.
    static void typeAndLeave(CustomEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        HalvernTest::writeSite({});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        QVERIFY(!walls.empty());
        wallId = walls.front().lWallId;
        host.resize(1280, 800);
        HalvernTest::resetPop(&host);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Regression: the dialogs moved typed numbers into their ranges unsaid.
    void aNumberMovedIntoItsRangeIsSaid()
    {
        HalvernTest::PageSaid said;
        {
            PatrolPlanDlg plan(nullptr, wallId, nullptr, 0, false);
            typeAndLeave(plan.oInterval, QStringLiteral("10"));
            QCOMPARE(plan.oInterval->text(), QStringLiteral("30"));
            QCOMPARE(said.last(),
                     QStringLiteral("10 is outside the range 30 to 86400; 30 is used instead."));
        }
        {
            CVideoWallInfo wall;
            wall.lWallId = -1;
            wall.nRows = 2;
            wall.nCols = 2;
            CADUCapability capability;
            capability.nMaxRow = 36;
            capability.nMaxCol = 36;
            WallInfo info(wall, capability);
            CustomEdit* rows = info.Edit("oRow");
            QVERIFY(rows);
            typeAndLeave(rows, QStringLiteral("99"));
            QCOMPARE(rows->text(), QStringLiteral("36"));
            QCOMPARE(said.last(),
                     QStringLiteral("99 is outside the range 1 to 36; 36 is used instead."));
            // A number in the range says nothing.
            const int before = said.pops.size();
            typeAndLeave(rows, QStringLiteral("12"));
            QCOMPARE(said.pops.size(), before);
        }
    }

    // Regression: an export into a folder that does not exist wrote nothing
    // and said nothing.
    void anExportIntoAMissingFolderIsSaid()
    {
        HalvernTest::PageSaid said;
        const QString folder = dir.filePath(QStringLiteral("not/there"));
        LogForm page;
        page.Modal().AnswerFiles(HalvernTest::Choose(folder + QStringLiteral("/log.csv")));
        page.findChild<QPushButton*>(QStringLiteral("exportBtn"))->click();
        QCOMPARE(
            said.last(),
            QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/log.csv")));
        // The save dialog's answer is checked the same way.
        ModalRunner::Process().AnswerFiles(
            HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString&) {
                return folder + QStringLiteral("/records");
            }));
        QCOMPARE(ExportPath::AskSaveFile(nullptr, QStringLiteral("Export"), QStringLiteral("x"),
                                         QString(), QStringLiteral(".csv")),
                 QString());
        ModalRunner::Process().AnswerFiles(nullptr);
        QCOMPARE(said.pops.size(), 2);
    }

    // Regression: of the visitor photos picked at once, a file that could not
    // be opened ended the choice without a word. A picture that does not
    // decode is said and skipped; a file gone is said and ends the choice, as
    // an oversize one does.
    void anUnreadablePhotoIsSaid()
    {
        QByteArray broken("\xFF\xD8\xFF\xE0", 4);
        broken += QByteArray(20000, '\x5A');
        const QString brokenPath = dir.filePath(QStringLiteral("broken.jpg"));
        QFile f(brokenPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();
        QImage photo(120, 160, QImage::Format_RGB32);
        photo.fill(QColor(90, 120, 150));
        const QString goodPath = dir.filePath(QStringLiteral("visitor.jpg"));
        QVERIFY(photo.save(goodPath, "JPG"));
        ImageAddWdt photos;
        photos.Modal().AnswerFiles([&](const ModalRunner::FileQuestion&) {
            return QStringList{brokenPath, goodPath, dir.filePath(QStringLiteral("gone.jpg")),
                               goodPath};
        });
        HalvernTest::PageSaid said;
        photos.OnAddImageClicked();
        QCOMPARE(said.pops.size(), 2);
        QCOMPARE(said.pops.at(0).second, QStringLiteral("Failed to load the image."));
        QCOMPARE(said.pops.at(1).second, QStringLiteral("Failed to load the image."));
        QCOMPARE(photos.Labels().size(), 1);
    }

    // Regression: Search on the playback page's view tab with no view chosen
    // did nothing.
    void aPlaybackSearchWithoutAViewIsSaid()
    {
        PlayBackForm page(1);
        page.resize(1280, 760);
        auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        QWidget* views = page.findChild<QWidget*>(QStringLiteral("oView"));
        QVERIFY(views);
        stack->setCurrentWidget(views);
        HalvernTest::PopCollector pops(&host);
        page.on_btnQuery_clicked();
        QTRY_VERIFY(pops.shown().contains(QStringLiteral("Please select a view.")));
    }
};

HALVERN_TEST_MAIN(TestRefusalsSaid)
#include "tst_refusals_said.moc"
