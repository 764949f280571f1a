// The access module page: its tabs by the user's rights, and the pass records
// tab searching a terminal's passes through its buttons, 12 to a page.

#include "access/access_form.h"
#include "access/access_record_form.h"
#include "dialogs/page_messages.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/page_bar.h"

#include "../../../svc/src/face_capture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

CServiceManager* service()
{
    return CServiceManager::GetInstance();
}

} // namespace

class AccessFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsTabByRight();
    void passesPagedByTwelve();
    void searchRefusals();
    void cleanupTestCase();

private:
    long long m_door = -1;
    QStringList m_pops;
};

void AccessFormTest::initTestCase()
{
    HalvernTest::writeSite(
        {{"Recorders", 0}, {"Cameras", 1}, {"FaceCaptureMs", 0}, {"AccessPassMs", 0}});
    QCOMPARE(service()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    service()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    QCOMPARE(int(ids.size()), 1);
    m_door = ids.front();
    PageMessages::SetPopSink([this](int, const QString& text) { m_pops << text; });
}

void AccessFormTest::recordsTabByRight()
{
    AccessForm page;
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 1);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Entry/Exit Records"));

    CUserBean u;
    u.name = "doorman";
    u.password = "Door-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {41};
    QCOMPARE(service()->UserAddElement(u), 0);
    QCOMPARE(service()->SessionLogout(), 0);
    QCOMPARE(service()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 0);
    QVERIFY(!page.RecordPage()->isVisibleTo(&page));
    QCOMPARE(service()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 1);
}

void AccessFormTest::passesPagedByTwelve()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 25; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 900u + unsigned(i);
        spec.stranger = i;
        spec.when = now - 100 - i;
        QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    }
    AccessRecordForm form;
    QCOMPARE(form.DeviceCombo()->count(), 1);
    QCOMPARE(form.DeviceCombo()->currentText(), QStringLiteral("Door Controller"));
    form.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
    form.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 3600));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(form.PageBar()->GetTotalCount(), 25);
    QList<int> rows{form.Table()->rowCount()};
    for (int p = 2; p <= 3; ++p) {
        form.PageBar()->SetCurrentPage(p);
        form.PageBar()->EmitCurrentPage();
        rows << form.Table()->rowCount();
    }
    QCOMPARE(rows, (QList<int>{12, 12, 1}));
    // Strangers all: no name, and none recognised.
    QCOMPARE(form.Table()->item(0, 1)->text(), QStringLiteral("Unknown"));
    form.ResultCombo()->setCurrentIndex(1);
    QVERIFY(form.NameEdit()->isVisibleTo(&form));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(form.PageBar()->GetTotalCount(), 0);
    QCOMPARE(form.Table()->rowCount(), 0);
}

void AccessFormTest::searchRefusals()
{
    AccessRecordForm form;
    m_pops.clear();
    form.DeviceCombo()->clear();
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{"Please choose an access controller."});

    form.ResetConditions();
    QCOMPARE(form.DeviceCombo()->count(), 1);
    m_pops.clear();
    form.StartEdit()->setDateTime(form.EndEdit()->dateTime().addSecs(1));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{"The start time must be earlier than the end time."});
}

void AccessFormTest::cleanupTestCase()
{
    PageMessages::SetPopSink(nullptr);
    service()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(AccessFormTest)
#include "tst_access_form.moc"
