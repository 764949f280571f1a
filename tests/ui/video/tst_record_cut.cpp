// The "Clip" dialog: the stored download speed chosen and written back, the
// times handed to the download in device time, and refused ranges.

#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "dialogs/pop_info.h"
#include "pane/record_cut.h"
#include "skin/txt_rc.h"
#include "svc_sys_config.h"
#include "widgets/custom_datetime_edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using HalvernTest::popText;

namespace {

struct Request
{
    CHN_ID channel = 0;
    int source = 0;
    int type = 0;
    int begin = 0;
    int end = 0;
    int speed = -1;
};

int storedSpeed()
{
    CRecordParam p;
    CServiceManager::GetInstance()->GetSysConfig(3, &p);
    return p.downloadSpeed;
}

void storeSpeed(int speed)
{
    CRecordParam p;
    CServiceManager::GetInstance()->GetSysConfig(3, &p);
    p.downloadSpeed = speed;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(3, &p), 0);
}

} // namespace

class TestRecordCut : public QObject
{
    Q_OBJECT

    QWidget host;
    CHN_ID camera = -1;

private slots:
    void initTestCase()
    {
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = VideoTest::channelOf("Camera 01");
        QVERIFY(camera > 0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }
    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void speeds_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("requested");
        QTest::newRow("normal") << 0 << "oLow" << 0;
        QTest::newRow("top, hidden button") << 2 << "oInstant" << 2;
        QTest::newRow("unknown value") << 5 << "oHigh" << 1;
    }
    void speeds()
    {
        QFETCH(int, stored);
        QFETCH(QString, checked);
        QFETCH(int, requested);
        storeSpeed(stored);
        const int begin = LocalToDevTime(camera, QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 0);
        RecordCut dlg(camera, begin, begin + 90, 2, 21);
        QVERIFY(!dlg.oCameraName->text().isEmpty());
        QVERIFY(!dlg.oInstant->isVisibleTo(&dlg));
        QVERIFY(dlg.findChild<QRadioButton*>(checked)->isChecked());
        // The dialog shows local times; the request is in device time again.
        QCOMPARE(dlg.oStartTime->dateTime(), DevTimeToLocal(camera, begin, 0));
        Request req;
        dlg.SetStarter([&req](CHN_ID c, int s, int t, int b, int e, int sp) {
            req = {c, s, t, b, e, sp};
            return 0;
        });
        dlg.SetTimeEditable(false);
        QVERIFY(!dlg.oStartTime->isEnabled() && !dlg.oEndTime->isEnabled());
        dlg.btnDownloadCut->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(req.channel, camera);
        QCOMPARE(req.source, 2);
        QCOMPARE(req.type, 21);
        QCOMPARE(req.begin, begin);
        QCOMPARE(req.end, begin + 90);
        QCOMPARE(req.speed, requested);
        QCOMPARE(storedSpeed(), requested);
    }

    void emptyRangeIsRefused()
    {
        const int at = LocalToDevTime(camera, QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 0);
        RecordCut dlg(camera, at, at, 2, 21);
        bool sent = false;
        dlg.SetStarter([&sent](CHN_ID, int, int, int, int, int) {
            sent = true;
            return 0;
        });
        dlg.btnDownloadCut->click();
        QVERIFY(!sent);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QTRY_COMPARE(popText(),
                     QStringLiteral("The start time should be earlier than the end time."));
    }

    // A real request becomes a download task of the library.
    void clipBecomesDownloadTask()
    {
        const int begin = LocalToDevTime(
            camera, QDateTime(QDate::currentDate().addDays(-1), QTime(1, 0)), 0);
        RecordCut dlg(camera, begin, begin + 90, 2, 21);
        int code = -1;
        dlg.SetStarter([&code](CHN_ID c, int s, int t, int b, int e, int sp) {
            code = CServiceManager::GetInstance()->AvRecordStartDownload(
                c, tagRecordSrc(s), tagRecordType(t), b, e, tagDownloadSpeed(sp));
            return code;
        });
        dlg.btnDownloadCut->click();
        QCOMPARE(code, 0);
    }
};

HALVERN_TEST_MAIN(TestRecordCut)
#include "tst_record_cut.moc"
