// The face live page: its panes' video areas are native windows (their
// handles go to the library), and the cards that arrive in the lists beside
// them stay plain widgets. A card that became a native window of its own was
// shown while its list painted, and the window then painted again inside
// that paint ("Recursive repaint").

#include "access/access_live_form.h"
#include "face/face_live_form.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QListWidget>
#include <QtTest>

namespace {

int g_recursiveRepaints = 0;
QtMessageHandler g_previousHandler = nullptr;

void countRecursiveRepaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("Recursive repaint")))
        ++g_recursiveRepaints;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

class FaceLiveNativeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"FaceCaptureMs", 0}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cardsStayPlainWidgets()
    {
        FaceLiveForm page;
        page.resize(1600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        g_recursiveRepaints = 0;
        g_previousHandler = qInstallMessageHandler(countRecursiveRepaints);
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 40; ++i) {
            CFaceRecordLogInfo r;
            r.id = 100 + i;
            r.kind = i % 2;
            r.snapFlag = 1;
            r.chnId = 5;
            r.chnName = "Gate";
            r.time = now.toSecsSinceEpoch();
            page.HandleRecord(r);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(page.SnapList()->count() > 0);
        qInstallMessageHandler(g_previousHandler);
        for (QListWidget* list : {page.SnapList(), page.AllList()}) {
            QVERIFY(list->count() > 0);
            QWidget* card = list->itemWidget(list->item(0));
            QVERIFY(card);
            QVERIFY(!card->testAttribute(Qt::WA_NativeWindow));
            QCOMPARE(card->internalWinId(), WId(0));
        }
        QCOMPARE(g_recursiveRepaints, 0);
    }

    // The access live page's pass cards, beside its panes, likewise.
    void passCardsStayPlainWidgets()
    {
        AccessLiveForm page;
        page.resize(1600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        CFaceRecordLogInfo r;
        r.id = 7;
        r.kind = 4;
        r.flags = 0x2;
        r.time = QDateTime::currentSecsSinceEpoch();
        page.HandlePass(r);
        QListWidget* list = page.PassList();
        QVERIFY(list);
        QTRY_VERIFY(list->count() > 0);
        QWidget* card = list->itemWidget(list->item(list->count() - 1));
        QVERIFY(card);
        QVERIFY(!card->testAttribute(Qt::WA_NativeWindow));
    }

    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }
};

HALVERN_TEST_MAIN(FaceLiveNativeTest)

#include "tst_face_live_native.moc"
