// The face module page: its tabs by the user's rights, the custom attribute
// names it sends at each login, the jumps to the record tabs, and the record
// tabs searching the library's captures through their buttons.

#include "dialogs/page_messages.h"
#include "face/face_form.h"
#include "face/face_record_pages.h"
#include "face/face_snap_info_wdt.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/page_bar.h"

#include "../../../svc/src/face_capture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

CServiceManager* service()
{
    return CServiceManager::GetInstance();
}

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

} // namespace

class FaceFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void attributeNamesKeepRenames();
    void passRecordsPagedAsCards();
    void alarmSearches();
    void cleanupTestCase();

private:
    void loginWith(const QString& name, const QList<int>& rights);

    long long m_chn = -1;
    QStringList m_pops;
};

void FaceFormTest::loginWith(const QString& name, const QList<int>& rights)
{
    service()->SessionLogout();
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    if (rights.isEmpty())
        return;
    CUserBean u;
    u.name = name.toStdString();
    u.password = "Face-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = std::list<int>(rights.begin(), rights.end());
    service()->UserAddElement(u);
    QCOMPARE(service()->SessionLogout(), 0);
    QCOMPARE(service()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
}

void FaceFormTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 1},
                            {"ThermalCameras", "1"},
                            {"FaceCaptureMs", 0},
                            {"AccessPassMs", 0}});
    QCOMPARE(service()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    service()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    QCOMPARE(int(ids.size()), 1);
    std::list<CChannelBean> chans;
    service()->DevGetChannelList(ids.front(), CHANNEL_TYPE_VIDEO, 0, chans);
    QVERIFY(!chans.empty());
    m_chn = chans.front().chnId;
    PageMessages::SetPopSink([this](int, const QString& text) { m_pops << text; });
}

void FaceFormTest::tabsFollowRights_data()
{
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("administrator") << QList<int>()
                                   << QStringList{"Face Library Management", "Monitoring Task",
                                                  "Alarm Records", "Pass-Thru Records"};
    QTest::newRow("tasks only") << QList<int>{21} << QStringList{"Monitoring Task"};
    QTest::newRow("records only") << QList<int>{23, 24}
                                  << QStringList{"Alarm Records", "Pass-Thru Records"};
    QTest::newRow("pass-through only") << QList<int>{24} << QStringList{"Pass-Thru Records"};
    QTest::newRow("none of them") << QList<int>{1} << QStringList{};
}

void FaceFormTest::tabsFollowRights()
{
    QFETCH(QList<int>, rights);
    QFETCH(QStringList, tabs);
    FaceForm page;
    loginWith(QStringLiteral("face%1").arg(QTest::currentDataTag()).remove(' ').left(16), rights);
    page.RefreshPage();
    QCOMPARE(tabTexts(page.Tabs()), tabs);
    if (!tabs.isEmpty())
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    // The jump to the pass-through records lands there when the tab shows.
    page.slotJumpMenu(24);
    if (tabs.contains("Pass-Thru Records"))
        QCOMPARE(page.Tabs()->currentWidget(), static_cast<QWidget*>(page.PassPage()));
    else if (!tabs.isEmpty())
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    page.slotJumpMenu(23);
    if (tabs.contains("Alarm Records"))
        QCOMPARE(page.Tabs()->currentWidget(), static_cast<QWidget*>(page.AlarmPage()));
    QCOMPARE(page.Tabs()->indexOf(page.PassPage()) >= 0, tabs.contains("Pass-Thru Records"));
    if (!tabs.contains("Pass-Thru Records"))
        QVERIFY(!page.PassPage()->isVisibleTo(&page));
    loginWith(QString(), {});
}

void FaceFormTest::attributeNamesKeepRenames()
{
    FaceForm page;
    page.RefreshPage();
    CCustomProperty second;
    QCOMPARE(service()->FaceGetPropertyInfo(2, second), 0);
    QCOMPARE(second.name, std::string("Attribute2"));
    second.name = "Badge";
    QCOMPARE(service()->FaceEditProperty(second), 0);
    page.RefreshPage(); // the next login
    std::list<CCustomProperty> all;
    QCOMPARE(service()->GetAllCustomProperty(all), 0);
    QStringList names;
    for (const CCustomProperty& p : all)
        names << QString::fromStdString(p.name);
    QCOMPARE(names, (QStringList{"Attribute1", "Badge", "Attribute3", "Attribute4", "Attribute5"}));
}

void FaceFormTest::passRecordsPagedAsCards()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 17; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 500u + unsigned(i);
        spec.stranger = i;
        spec.when = now - 60 - i;
        QCOMPARE(svc::captureFace(m_chn, spec), 0);
    }
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    passes->StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
    passes->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 3600));
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    QCOMPARE(passes->PageBar()->GetTotalCount(), 17);
    QCOMPARE(passes->Cards().size(), 16);
    QCOMPARE(passes->RowCount(), 4); // 5, 5, 5 and 1
    QVERIFY(!passes->EmptyLabel()->isVisibleTo(passes));
    // Newest first: the first card is the latest capture.
    QCOMPARE(passes->Records().first().time, N_TIME_T(now - 60));
    passes->PageBar()->SetCurrentPage(2);
    passes->PageBar()->EmitCurrentPage();
    QCOMPARE(passes->Cards().size(), 1);
    QCOMPARE(passes->Records().first().time, N_TIME_T(now - 76));

    // A source that no channel has.
    passes->SourceEdit()->setText(QStringLiteral("Lobby"));
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    QCOMPARE(passes->Cards().size(), 0);
    QVERIFY(passes->EmptyLabel()->isVisibleTo(passes));
    QCOMPARE(passes->EmptyLabel()->text(), QStringLiteral("No matches found."));
}

void FaceFormTest::alarmSearches()
{
    FaceForm page;
    page.RefreshPage();
    FaceRecordForm* alarms = page.AlarmPage();
    // No task watches the camera: no alarms.
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    QVERIFY(alarms->EmptyLabel()->isVisibleTo(alarms));
    QCOMPARE(alarms->Cards().size(), 0);
    alarms->TypeCombo()->setCurrentIndex(1);
    QVERIFY(!alarms->NameEdit()->isVisibleTo(alarms));

    m_pops.clear();
    alarms->StartEdit()->setDateTime(alarms->EndEdit()->dateTime().addSecs(60));
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{"The start time must be earlier than the end time."});

    // A user without the right reads the library's refusal.
    m_pops.clear();
    loginWith(QStringLiteral("facenone"), {24});
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{"The start time must be earlier than the end time."});
    m_pops.clear();
    alarms->ResetAll();
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops.size(), 1);
    QVERIFY(alarms->Cards().isEmpty());
    loginWith(QString(), {});
}

void FaceFormTest::cleanupTestCase()
{
    PageMessages::SetPopSink(nullptr);
    service()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(FaceFormTest)
#include "tst_face_form.moc"
