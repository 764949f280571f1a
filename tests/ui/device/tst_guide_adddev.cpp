// The add-device guide: its default credentials, the main window opening it
// after a login only while the site has no encoding device, its add flow into
// live view, its one report per arming, the 64-device limit, and the add
// thread's allowance.

#include "device/dev_search_form.h"
#include "device/dev_task_thread.h"
#include "device/guide_adddev.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame.h"
#include "library_events.h"
#include "library_under_test.h"
#include "live/live_form.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/line_edit_ex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

using DeviceTest::popText;

namespace {

QList<long long> encoders()
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    return QList<long long>(ids.begin(), ids.end());
}

void removeEncoders()
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    if (!ids.empty())
        lib()->DevDelElements(ids);
}

// Adds encoding devices outside the simulated network until there are n.
void fillEncoders(int n)
{
    for (int i = encoders().size(); i < n; ++i) {
        CDeviceBean d;
        d.address = QStringLiteral("10.7.%1.%2").arg(i / 200).arg(1 + i % 200).toStdString();
        d.port = 80;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
    }
}

CDiscoveryBean answer(const QString& address)
{
    CDiscoveryBean b;
    b.address = address.toStdString();
    b.port = 80;
    b.type = "IPC";
    b.model = "HN-B4A";
    b.serial = "SN-" + b.address;
    return b;
}

// Runs action once the condition holds while a modal dialog runs; gives up
// (and closes every modal dialog) after 20 s so that a failure cannot hang.
void whenReady(std::function<bool()> ready, std::function<void()> action)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool go = ready();
        if (!go && clock->elapsed() < 20000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (go)
            action();
        else if (QWidget* modal = QApplication::activeModalWidget())
            static_cast<QDialog*>(modal)->reject();
    });
    timer->start(20);
}

void setAutoProbe(bool on)
{
    QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
    ini.setValue("DevSearch/EnableAuto", on);
    ini.setValue("DevSearch/EnableSection", false);
    ini.sync();
}

} // namespace

class TestGuideAddDev : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Site/Recorders", 0);
        ini.setValue("Site/Cameras", 0);
        ini.sync();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QVERIFY(encoders().isEmpty());
        host.resize(800, 600);
    }

    void init() { DeviceTest::resetPop(&host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void freshInstallationOffersTheDefaultCredentials()
    {
        GuideAddDev guide;
        QCOMPARE(HalvernTest::child<CustomEdit>(&guide, "editUserName")->text(), QString("admin"));
        auto* password = HalvernTest::child<CustomEdit>(&guide, "editPassWord");
        QCOMPARE(password->text(), QString("570938"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("admin"));
        const QString stored = ini.value("EncoderUserInfo/Password").toString();
        QVERIFY(!stored.isEmpty() && !stored.contains("570938"));
        QCOMPARE(CCommonUtil::ClearTextDecrypt(stored), QString("570938"));
        QCOMPARE(guide.SearchForm()->GetModel()->columnCount(), 6);
        QVERIFY(!HalvernTest::child<QPushButton>(guide.SearchForm(), "btnAdd")
                     ->isVisibleTo(guide.SearchForm()));
        QVERIFY(!guide.IsGuideMode());
    }

    // An installation that ships no factory account gets empty fields, and the
    // guide writes nothing it could later mistake for saved credentials.
    void noShippedDefaultLeavesTheCredentialsEmpty()
    {
        QSettings saved(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        saved.remove("EncoderUserInfo");
        saved.sync();
        QTemporaryDir module;
        QVERIFY(QDir().mkpath(module.path() + "/res"));
        const QByteArray previous = qgetenv("HALVERN_MODULE_DIR");
        qputenv("HALVERN_MODULE_DIR", module.path().toLocal8Bit());
        {
            GuideAddDev guide;
            QVERIFY(HalvernTest::child<CustomEdit>(&guide, "editUserName")->text().isEmpty());
            QVERIFY(HalvernTest::child<CustomEdit>(&guide, "editPassWord")->text().isEmpty());
        }
        qputenv("HALVERN_MODULE_DIR", previous);
        QSettings after(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QVERIFY(!after.contains("EncoderUserInfo/User"));
        GuideAddDev again;
        QCOMPARE(HalvernTest::child<CustomEdit>(&again, "editUserName")->text(), QString("admin"));
    }

    // Regression: with an unusable key file the shipped password was kept as
    // an empty text, without a word to the operator.
    void unusableKeyShowsWhyAndKeepsNoPassword()
    {
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.path() + "/secret.key")); // a folder: no key
        const QByteArray previous = qgetenv("HALVERN_DATA_DIR");
        qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
        // A failed check must not leave the next tests without a key.
        auto restore = qScopeGuard([&previous] { qputenv("HALVERN_DATA_DIR", previous); });
        {
            GuideAddDev guide;
            QCOMPARE(popText(), QStringLiteral("The password cannot be remembered: the key file "
                                               "cannot be used (see the log)."));
        }
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        restore.dismiss();
        qputenv("HALVERN_DATA_DIR", previous);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("admin"));
        QVERIFY(!ini.contains("EncoderUserInfo/Password"));
    }

    void mainWindowRunsTheGuideUntilEncodersExist()
    {
        setAutoProbe(true);
        Frame frame;
        frame.createPagesAfterLogin();
        GuideAddDev* guide = frame.AddDeviceGuide();
        auto* live = qobject_cast<LiveForm*>(frame.GetPage(TAB_PAGE_LIVE1));
        QVERIFY(live);
        QSignalSpy play(live, &LiveForm::sigGuidePlayLive);

        // Cancelled: no live view.
        bool shown = false;
        whenReady([&] { return guide->isVisible(); },
                  [&] {
                      shown = guide->IsGuideMode();
                      HalvernTest::child<QPushButton>(guide, "btnCancel")->click();
                  });
        frame.ShowAddDeviceGuide();
        QVERIFY(shown);
        QVERIFY(frame.MainTabBar()->GetCurrentPage() != int(TAB_PAGE_LIVE1));

        // The simulated network's three cameras and recorder, added with the
        // account the guide offers (the devices' factory account): live view
        // opens and plays the first of them.
        whenReady(
            [&] { return guide->isVisible() && guide->SearchForm()->ShownRows().size() == 4; },
            [&] { HalvernTest::child<QPushButton>(guide, "btnPublic")->click(); });
        frame.ShowAddDeviceGuide();
        QCOMPARE(frame.MainTabBar()->GetCurrentPage(), int(TAB_PAGE_LIVE1));
        QTRY_COMPARE_WITH_TIMEOUT(encoders().size(), 4, 20000);
        QTRY_COMPARE(play.size(), 1);
        QVERIFY(encoders().contains(play.first().at(0).toLongLong()));
        QTRY_VERIFY(!guide->AddThread());
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(CCommonUtil::ClearTextDecrypt(ini.value("EncoderUserInfo/Password").toString()),
                 HalvernTest::deviceFactoryPassword());

        // With encoding devices the guide stays away after a login.
        shown = false;
        bool looked = false;
        whenReady([&] { return true; },
                  [&] {
                      looked = true;
                      shown = guide->isVisible();
                      if (shown)
                          guide->reject();
                  });
        frame.ShowAddDeviceGuide();
        QTRY_VERIFY(looked); // a guide opened modal would have been seen and closed
        QVERIFY(!shown);
        removeEncoders();
    }

    // The device the armed guide reports plays on the first live page (a
    // device of the kind that the live page plays alone).
    void reportedDevicePlaysOnTheLivePage()
    {
        Frame frame;
        frame.createPagesAfterLogin();
        auto* live = qobject_cast<LiveForm*>(frame.GetPage(TAB_PAGE_LIVE1));
        QVERIFY(live);
        frame.AddDeviceGuide()->SetGuideMode(true);
        CDeviceBean d;
        d.name = "Lobby";
        d.address = "10.9.0.7";
        d.port = 80;
        d.user = "admin";
        d.password = "Lobby-Pw-123";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = 36866;
        d.channelCount = 1;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const auto removed = qScopeGuard([] { removeEncoders(); });
        const auto plays = [&] {
            for (int i = 0; VideoPlay* pane = live->VideoGrid()->Pane(i); ++i) {
                const CPlayStatusBean* status = pane->GetStatusInfo();
                if (status->nPlayStatus == 2 && SvcDeviceOfChannel(status->lChnId) == d.id)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(plays(), 20000);
    }

    void armedGuideReportsOneDevice()
    {
        GuideAddDev guide;
        QSignalSpy play(&guide, &GuideAddDev::sigGuideGotoPlayLive);
        CEventBean none(35, 0);
        CEventBean first(35, 41);
        CEventBean second(35, 42);
        CEventBean status(0, 43);
        HalvernTest::deliverEvent(&guide, first); // not armed
        guide.SetGuideMode(true);
        HalvernTest::deliverEvent(&guide, none);
        HalvernTest::deliverEvent(&guide, status);
        HalvernTest::deliverEvent(&guide, first);
        HalvernTest::deliverEvent(&guide, second);
        QCOMPARE(play.size(), 1);
        QCOMPARE(play.first().at(0).toLongLong(), 41LL);

        // Cancel and the title bar's close both disarm it.
        guide.SetGuideMode(true);
        guide.show();
        HalvernTest::child<QPushButton>(&guide, "btnCancel")->click();
        QCOMPARE(guide.result(), int(QDialog::Rejected));
        HalvernTest::deliverEvent(&guide, second);
        guide.SetGuideMode(true);
        guide.show();
        guide.OnCloseWindow();
        QVERIFY(!guide.IsGuideMode());
        HalvernTest::deliverEvent(&guide, second);
        QCOMPARE(play.size(), 1);
    }

    void addRespectsTheEncoderLimit_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("message");
        QTest::newRow("three for two places")
            << 62 << 3
            << "Up to 64 devices are allowed and 2 more can be added. Please set the IP "
               "segment again.";
        QTest::newRow("two for two places") << 62 << 2 << QString();
        QTest::newRow("full") << 64 << 1
                              << "The number of encoding devices reached the upper limit.";
        QTest::newRow("none checked") << 0 << 0 << "Please select the desired device to add.";
    }

    void addRespectsTheEncoderLimit()
    {
        QFETCH(int, existing);
        QFETCH(int, checked);
        QFETCH(QString, message);
        setAutoProbe(false);
        removeEncoders();
        fillEncoders(existing);
        QCOMPARE(encoders().size(), existing);
        GuideAddDev guide;
        guide.SetGuideMode(true);
        guide.show();
        for (int i = 0; i < checked; ++i) {
            HalvernTest::putOnNetwork(QStringLiteral("10.8.0.%1").arg(i + 1));
            guide.SearchForm()->onLineDevUpdate_slot(
                answer(QStringLiteral("10.8.0.%1").arg(i + 1)));
        }
        QCOMPARE(guide.SearchForm()->ShownRows().size(), checked);
        HalvernTest::child<QPushButton>(&guide, "btnPublic")->click();
        QCOMPARE(popText(), message);
        if (message.isEmpty()) {
            QTRY_COMPARE(encoders().size(), existing + checked);
            QTRY_VERIFY(!guide.isVisible()); // closed by the successful add
        } else {
            QVERIFY(guide.isVisible());
        }
        QTRY_VERIFY(!guide.AddThread());
        if (!message.isEmpty())
            QCOMPARE(encoders().size(), existing);
        removeEncoders();
    }

    // Regression: with no search settings yet the guide sent no probe, so it
    // opened on an empty list until "Auto Search" was ticked by hand.
    void guideSearchesWhenItOpens()
    {
        removeEncoders();
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.remove("DevSearch");
        ini.sync();
        GuideAddDev guide;
        guide.show();
        QTRY_VERIFY_WITH_TIMEOUT(!guide.SearchForm()->ShownRows().isEmpty(), 20000);
        QSettings after(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(after.value("DevSearch/EnableAuto").toBool(), true);
        QCOMPARE(after.value("DevSearch/EnableSection").toBool(), false);
    }

    // Regression: the guide closed at once on Add, so a device that refused
    // was never explained. It stays open and says why; nothing is added.
    void failedAddSaysWhyAndStaysOpen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        // A device of the simulated network, asked with a wrong password.
        QTest::newRow("refused credentials") << "192.168.0.101"
                                             << "wrong"
                                             << "192.168.0.101: Incorrect username or password.";
        QTest::newRow("not an address") << "10.8.0.300"
                                        << "x"
                                        << "10.8.0.300: ";
    }

    void failedAddSaysWhyAndStaysOpen()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        setAutoProbe(false);
        removeEncoders();
        GuideAddDev guide;
        guide.SetGuideMode(true);
        guide.show();
        HalvernTest::child<CustomEdit>(&guide, "editPassWord")->setText(password);
        guide.SearchForm()->onLineDevUpdate_slot(answer(address));
        QCOMPARE(guide.SearchForm()->ShownRows().size(), 1);
        auto* add = HalvernTest::child<QPushButton>(&guide, "btnPublic");
        add->click();
        QVERIFY(!add->isEnabled()); // while the device is asked
        QTRY_VERIFY(!guide.AddThread());
        QVERIFY(add->isEnabled());
        QVERIFY(guide.isVisible());
        QVERIFY(guide.IsGuideMode());
        QVERIFY2(popText().startsWith("Failed to add the device."), qPrintable(popText()));
        QVERIFY2(popText().contains(reason), qPrintable(popText()));
        QVERIFY(encoders().isEmpty());
        // The refused account is not what the guide offers next time.
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(CCommonUtil::ClearTextDecrypt(ini.value("EncoderUserInfo/Password").toString()),
                 HalvernTest::deviceFactoryPassword());
    }

    // Regression: a second Add while the first ran was dropped unstarted, and
    // the guide closed into live view as if it had run.
    void secondAddWhileAddingIsRefused()
    {
        setAutoProbe(false);
        removeEncoders();
        GuideAddDev guide;
        guide.SetGuideMode(true);
        guide.show();
        HalvernTest::putOnNetwork(QStringLiteral("10.8.0.1"));
        guide.SearchForm()->onLineDevUpdate_slot(answer(QStringLiteral("10.8.0.1")));
        HalvernTest::child<QPushButton>(&guide, "btnPublic")->click();
        DevAddThread* first = guide.AddThread();
        QVERIFY(first);
        // The thread's end is delivered through the event loop, so the first
        // add is still running here, whatever the device answers.
        guide.slotBtnAdd();
        QCOMPARE(popText(), QStringLiteral("Devices are being added. Please wait."));
        QCOMPARE(guide.AddThread(), first);
        QTRY_VERIFY(!guide.AddThread());
        QTRY_COMPARE(encoders().size(), 1);
        removeEncoders();
    }

    void addThreadCountsOnlySuccesses()
    {
        removeEncoders();
        QList<CDeviceBean> records;
        for (int i = 1; i <= 3; ++i) {
            CDeviceBean d;
            d.id = 900 + i; // whatever it carried, each is added as new
            d.address = QStringLiteral("10.6.0.%1").arg(i).toStdString();
            d.port = 80;
            HalvernTest::putOnNetwork(QString::fromStdString(d.address));
            records << d;
        }
        // A simulated device refusing the credentials does not use the allowance.
        CDeviceBean refused;
        refused.address = "192.168.0.101";
        refused.port = 80;
        refused.user = "admin";
        refused.password = "wrong";
        records.prepend(refused);

        DevAddThread none(records, -1, 0);
        none.start();
        QVERIFY(none.wait(20000));
        QVERIFY(encoders().isEmpty());

        DevAddThread two(records, -1, 2);
        two.start();
        QVERIFY(two.wait(20000));
        QCOMPARE(two.Allowance(), 0);
        QStringList added;
        for (long long id : encoders()) {
            CDeviceBean d;
            lib()->DevGetElement(id, d);
            added << QString::fromStdString(d.address);
        }
        QCOMPARE(added, (QStringList{"10.6.0.1", "10.6.0.2"}));

        DevDeleteThread del(encoders());
        del.start();
        QVERIFY(del.wait(20000));
        QVERIFY(encoders().isEmpty());
    }
};

HALVERN_TEST_MAIN(TestGuideAddDev)
#include "tst_guide_adddev.moc"
