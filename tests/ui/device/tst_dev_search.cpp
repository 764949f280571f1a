// The online device panel: which answers it lists for its device kind, how
// the guide's hide-added mode lists them, merging at each probe tick, the
// check column with a filter, and handing checked devices over with the
// kind's credentials (the credentials prompt included).

#include "../../../svc/src/discovery_hooks.h"
#include "device/dev_add_encode_info.h"
#include "device/dev_search_config.h"
#include "device/dev_search_form.h"
#include "library_events.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using DeviceTest::popText;

namespace {

// A probe as slow as one on a real network, counted when it starts and ends.
std::atomic<int> g_probesStarted{0};
std::atomic<int> g_probesEnded{0};
void slowProbe()
{
    ++g_probesStarted;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ++g_probesEnded;
}

CDiscoveryBean answer(const char* address, const char* type = "IPC", int port = 80)
{
    CDiscoveryBean b;
    b.address = address;
    b.type = type;
    b.port = port;
    b.model = "HN-B4A";
    b.serial = std::string("SN-") + address;
    return b;
}

QStringList addressesOf(const QList<OnlineDevItem>& rows)
{
    QStringList out;
    for (const OnlineDevItem& r : rows)
        out << QString::fromStdString(r.bean.address);
    return out;
}

} // namespace

class TestDevSearch : public QObject
{
    Q_OBJECT

    QWidget host;
    CServiceManager* svc = nullptr;

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void init() { DeviceTest::resetPop(&host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void kindKeepsItsTypes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("kept");
        const QStringList types{"IPC", "NVR", "ADU", "ACCESS", "adu"};
        QTest::newRow("encoding") << 0 << QStringList{"IPC", "NVR", "adu"};
        QTest::newRow("decoding") << 1 << QStringList{"ADU"};
        QTest::newRow("access") << 8 << QStringList{"ACCESS"};
        QTest::newRow("other") << 5 << types;
    }

    void kindKeepsItsTypes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, kept);
        DevSearchForm form;
        form.SetDeviceKind(kind);
        form.show(); // live from the restart on
        form.hide(); // no probe answers from here on
        const char* types[] = {"IPC", "NVR", "ADU", "ACCESS", "adu"};
        int host = 1;
        for (const char* t : types) {
            const std::string address = "10.1.1." + std::to_string(host++);
            form.onLineDevUpdate_slot(answer(address.c_str(), t));
        }
        QStringList listed;
        for (const OnlineDevItem& r : form.ShownRows())
            listed << QString::fromStdString(r.bean.type);
        QCOMPARE(listed, kept);
        // The settings of the kind are complete once the panel is set up.
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.beginGroup(DevSearchForm::SearchGroupOf(kind));
        QCOMPARE(ini.value("EnableAuto").toBool(), true);
        QCOMPARE(ini.value("StartAddress").toString(), QString("192.168.0.1"));
    }

    void shownPanelListsTheDiscoveredDevices()
    {
        DevSearchForm form;
        form.SetDeviceKind(0);
        form.show();
        // Three cameras and a recorder of the simulated network; the decoder
        // and the door controller are not encoding devices.
        QTRY_COMPARE(form.ShownRows().size(), 4);
        QCOMPARE(form.OnlineInfoText(), QString("Online Device (4)"));
        QCOMPARE(form.GetModel()->columnCount(), 7);
        for (const OnlineDevItem& r : form.ShownRows())
            QVERIFY(!r.checked && !r.added);

        // A second answer of the same device is listed once.
        const CDiscoveryBean again = form.ShownRows().first().bean;
        form.onLineDevUpdate_slot(again);
        QCOMPARE(form.ShownRows().size(), 4);

        // Hidden: answers are dropped, and the next show starts afresh.
        form.hide();
        CDiscoveryBean late = answer("10.2.2.2");
        HalvernTest::deliverEvent(&form, late);
        QCOMPARE(form.ShownRows().size(), 4);
        QVERIFY(!form.IsListening());
    }

    // Regression: the panel left its probe running on the thread pool, still
    // calling the library after the panel (and then the library) had gone.
    void closingThePanelWaitsForItsProbe()
    {
        svc::setProbeHookForTests(&slowProbe);
        g_probesStarted = 0;
        g_probesEnded = 0;
        {
            DevSearchForm form;
            form.SetDeviceKind(0);
            form.show();
            QTRY_VERIFY(g_probesStarted.load() > 0);
        }
        const int started = g_probesStarted.load();
        QCOMPARE(g_probesEnded.load(), started);
        svc::setProbeHookForTests(nullptr);
    }

    void ticksMergeAndDropSilentDevices()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DevSearch/EnableAuto", false); // no real answers
        ini.setValue("DevSearch/EnableSection", false);
        ini.sync();
        DevSearchForm form;
        form.SetDeviceKind(0);
        form.show();
        form.onLineDevUpdate_slot(answer("10.0.0.1"));
        form.onLineDevUpdate_slot(answer("10.0.0.2"));
        form.OnTimeOut(); // ends the live phase
        QCOMPARE(addressesOf(form.ShownRows()), (QStringList{"10.0.0.1", "10.0.0.2"}));
        QVERIFY(!form.IsLive());
        // Only 10.0.0.2 answers, and a new device: the table waits for the tick.
        form.onLineDevUpdate_slot(answer("10.0.0.2"));
        form.onLineDevUpdate_slot(answer("10.0.0.3"));
        QCOMPARE(form.ShownRows().size(), 2);
        form.OnTimeOut();
        QCOMPARE(addressesOf(form.ShownRows()), (QStringList{"10.0.0.2", "10.0.0.3"}));
        form.OnTimeOut(); // nobody answered this period
        QVERIFY(form.ShownRows().isEmpty());
        ini.setValue("DevSearch/EnableAuto", true);
        ini.sync();
    }

    // A round's answers (up to 256, the library's bound) are laid out once
    // for those that came together, each asked of the library once: a table
    // refreshed and every row's state asked again at each answer held the
    // window for seconds at a busy network's rounds.
    void aFullRoundIsLaidOutOnce()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DevSearch/EnableAuto", false);
        ini.sync();
        DevSearchForm form;
        form.SetDeviceKind(0);
        form.show();
        QTRY_VERIFY(form.IsListening());
        QSignalSpy resets(form.GetModel(), &QAbstractItemModel::modelReset);
        CDeviceBean site;
        std::list<long long> ids;
        svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        QCOMPARE(svc->DevGetElement(ids.front(), site), 0);
        form.onLineDevUpdate_slot(answer(site.address.c_str()));
        QStringList addresses;
        for (int i = 1; i < 256; ++i)
            addresses << QStringLiteral("10.7.%1.%2").arg(i / 200).arg(i % 200 + 1);
        // Every device answers twice, as from two network interfaces.
        for (int twice = 0; twice < 2; ++twice)
            for (const QString& a : qAsConst(addresses))
                form.onLineDevUpdate_slot(answer(a.toLatin1().constData()));
        QCOMPARE(form.ShownRows().size(), 256);
        QCOMPARE(form.OnlineInfoText(), QString("Online Device (256)"));
        QCOMPARE(resets.count(), 0);
        QTRY_COMPARE(resets.count(), 1);
        QCOMPARE(form.GetModel()->rowCount(), 256);
        QVERIFY(form.ShownRows().first().added);
        QVERIFY(!form.ShownRows().last().added);

        // Each round's end merges what answered with one layout.
        resets.clear();
        form.OnTimeOut();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(form.ShownRows().size(), 256);
        for (const QString& a : addresses.mid(0, 100))
            form.onLineDevUpdate_slot(answer(a.toLatin1().constData()));
        QCOMPARE(form.ShownRows().size(), 256);
        form.OnTimeOut();
        QCOMPARE(resets.count(), 2);
        QCOMPARE(form.ShownRows().size(), 100);
        QCOMPARE(addressesOf(form.ShownRows()), addresses.mid(0, 100));
        ini.setValue("DevSearch/EnableAuto", true);
        ini.sync();
    }

    void hideAddedModeAsTheGuideUsesIt()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DevSearch/EnableAuto", false);
        ini.sync();
        DevSearchForm form;
        form.GetModel()->SetHideAdded(true);
        form.show();
        QCOMPARE(form.GetModel()->columnCount(), 6);
        CDeviceBean site;
        std::list<long long> ids;
        svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        QCOMPARE(svc->DevGetElement(ids.front(), site), 0);
        form.onLineDevUpdate_slot(answer(site.address.c_str())); // already held
        form.onLineDevUpdate_slot(answer("10.0.1.1"));
        form.onLineDevUpdate_slot(answer("10.0.1.2"));
        // Newest first while live, all checked.
        QCOMPARE(addressesOf(form.ShownRows()), (QStringList{"10.0.1.2", "10.0.1.1"}));
        QVERIFY(form.ShownRows().at(0).checked && form.ShownRows().at(1).checked);
        QVERIFY(form.GetModel()->IsAllCheckedFlag());
        form.OnTimeOut();
        form.onLineDevUpdate_slot(answer("10.0.1.1"));
        form.onLineDevUpdate_slot(answer("10.0.1.2"));
        form.onLineDevUpdate_slot(answer("10.0.1.3"));
        form.OnTimeOut(); // a tick appends
        QCOMPARE(addressesOf(form.ShownRows()), (QStringList{"10.0.1.2", "10.0.1.1", "10.0.1.3"}));
        ini.setValue("DevSearch/EnableAuto", true);
        ini.sync();
    }

    void checkAllCoversOnlyVisibleRows()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DevSearch/EnableAuto", false);
        ini.sync();
        DevSearchForm form;
        form.SetDeviceKind(0);
        form.show();
        for (const char* a : {"10.3.0.1", "10.3.0.2", "10.4.0.1"})
            form.onLineDevUpdate_slot(answer(a));
        // The first row checked, then hidden by the filter.
        OnLineDevModelEx* model = form.GetModel();
        QVERIFY(model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
        form.onLineDevFilter("10.4");
        QVERIFY(!model->IsAllCheckedFlag());
        form.onOnlineTableViewHeaderClicked(0);
        QList<bool> checked;
        for (const OnlineDevItem& r : form.ShownRows())
            checked << r.checked;
        QCOMPARE(checked, (QList<bool>{false, false, true}));
        QVERIFY(model->IsAllCheckedFlag());
        // Every row hidden: the header does nothing.
        form.onLineDevFilter("nothing");
        form.onOnlineTableViewHeaderClicked(0);
        QCOMPARE(form.ShownRows().at(2).checked, true);
        ini.setValue("DevSearch/EnableAuto", true);
        ini.sync();
    }

    void addingWithoutCheckedRowsOrCredentials()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DevSearch/EnableAuto", false);
        ini.remove("DecoderUserInfo");
        ini.sync();
        DevSearchForm form;
        form.SetDeviceKind(1);
        form.show();
        int emitted = 0;
        QList<CDeviceBean> handed;
        connect(&form, &DevSearchForm::add_to_group, this,
                [&](ORG_ID group, QList<CDeviceBean>& list) {
                    ++emitted;
                    QCOMPARE(group, -1LL);
                    handed = list;
                });
        form.onLineDevUpdate_slot(answer("10.5.0.1", "ADU", 8000));
        form.addToDefaultGroup_slot();
        QCOMPARE(emitted, 0);
        QCOMPARE(popText(), QString("Please select the desired device to add."));

        // No user remembered: the prompt asks; cancelled, nothing happens.
        OnLineDevModelEx* model = form.GetModel();
        model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
        QTimer::singleShot(0, [] {
            auto* prompt = qobject_cast<Dev_AddEncodeInfo*>(QApplication::activeModalWidget());
            QVERIFY(prompt);
            HalvernTest::child<QPushButton>(prompt, "btnCancel")->click();
        });
        form.addToDefaultGroup_slot();
        QCOMPARE(emitted, 0);
        QVERIFY(form.ShownRows().at(0).checked);
        ini.sync();
        QVERIFY(!ini.contains("DecoderUserInfo/User"));

        // Entered: the records carry them, the password is stored encrypted.
        QTimer::singleShot(0, [] {
            auto* prompt = qobject_cast<Dev_AddEncodeInfo*>(QApplication::activeModalWidget());
            QVERIFY(prompt);
            HalvernTest::child<CustomEdit>(prompt, "oUserEdit")->setText("installer");
            HalvernTest::child<CustomEdit>(prompt, "oPasswordEdit")->setText("Dec-Pw-9");
            HalvernTest::child<QPushButton>(prompt, "btnOK")->click();
        });
        form.addToDefaultGroup_slot();
        QCOMPARE(emitted, 1);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0].address, std::string("10.5.0.1"));
        QCOMPARE(handed[0].user, std::string("installer"));
        QCOMPARE(handed[0].password, std::string("Dec-Pw-9"));
        QCOMPARE(handed[0].devClass, 1);
        QCOMPARE(handed[0].kind, 130);
        QCOMPARE(handed[0].port, 8000);
        QVERIFY(!form.ShownRows().at(0).checked);
        // Kept by the page only once a device accepts them.
        ini.sync();
        QVERIFY(!ini.contains("DecoderUserInfo/User"));
        ini.setValue("DevSearch/EnableAuto", true);
        ini.sync();
    }

    void credentialsPromptNeedsAUserName()
    {
        Dev_AddEncodeInfo prompt(nullptr);
        auto* user = HalvernTest::child<CustomEdit>(&prompt, "oUserEdit");
        auto* password = HalvernTest::child<CustomEdit>(&prompt, "oPasswordEdit");
        QCOMPARE(password->maxLength(), 32);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        prompt.show();
        HalvernTest::child<QPushButton>(&prompt, "btnOK")->click();
        QVERIFY(prompt.isVisible());
        QCOMPARE(popText(), QString("The username cannot be empty."));
        user->setText("admin");
        HalvernTest::child<QPushButton>(&prompt, "btnOK")->click();
        QCOMPARE(prompt.result(), int(QDialog::Accepted));
        QCOMPARE(prompt.EnteredPassword(), QString());
    }

    void searchConfigChecksTheSegment_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << "192.168.0.5"
                               << "192.168.0.5" << QString();
        QTest::newRow("reversed") << "192.168.0.10"
                                  << "192.168.0.5"
                                  << "Start IP should be less than end IP.";
        QTest::newRow("leading zero") << "192.168.01.1"
                                      << "192.168.01.9"
                                      << "Invalid IP.";
        QTest::newRow("first octet 0") << "0.168.0.1"
                                       << "0.168.0.9"
                                       << "Invalid IP.";
    }

    void searchConfigChecksTheSegment()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QVERIFY(!DevSearchConfig::IsValidIpText("192.168.01.1"));
        DevSearchConfig dlg(nullptr);
        dlg.SetDeviceKind(8);
        HalvernTest::child<QRadioButton>(&dlg, "EnableSection")->setChecked(true);
        auto* startEdit = HalvernTest::child<IpAddress>(&dlg, "oStartAddress");
        auto* endEdit = HalvernTest::child<IpAddress>(&dlg, "oEndAddress");
        // Texts set directly: the edits keep their first three parts together.
        for (int i = 0; i < 4; ++i) {
            startEdit->SetPartText(start.section('.', i, i), i);
            endEdit->SetPartText(end.section('.', i, i), i);
        }
        QCOMPARE(startEdit->GetText(), start);
        dlg.show();
        dlg.on_btnOK_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
        if (message.isEmpty()) {
            QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
            QCOMPARE(ini.value("DevAccessSearch/StartAddress").toString(), start);
            QCOMPARE(ini.value("DevAccessSearch/EnableAuto").toBool(), false);
        }
    }
};

HALVERN_TEST_MAIN(TestDevSearch)
#include "tst_dev_search.moc"
