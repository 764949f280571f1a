// Presets and routes in their "N[name]" form, and the add-preset dialog: the
// number and name checks, duplicate names of the camera's other presets.

#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "video/live_add_preset.h"
#include "video/ptz_records.h"
#include "widgets/line_edit_ex.h"

#include <QPushButton>
#include <QtTest>

using HalvernTest::popText;
using HalvernTest::resetPop;

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

CResourceBean preset(int id, const std::string& name)
{
    CResourceBean p;
    p.id = id;
    p.name = name;
    return p;
}

} // namespace

class PtzDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemText_data();
    void itemText();
    void addPresetChecks_data();
    void addPresetChecks();
    void addPresetEdits();
    void cleanupTestCase();

private:
    CHN_ID m_ptz = -1;
    CHN_ID m_fixed = -1;
    QWidget m_host;
};

void PtzDialogsTest::initTestCase()
{
    HalvernTest::writeSite(
        {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
    QCOMPARE(svc()->StartupService(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    m_fixed = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(m_ptz > 0 && m_fixed > 0);
    QCOMPARE(svc()->PtzSetPreset(m_ptz, preset(3, "Gate")), 0);
    QCOMPARE(svc()->PtzSetPreset(m_ptz, preset(5, "Dock")), 0);
    m_host.resize(800, 600);
}

void PtzDialogsTest::itemText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("preset") << "3[Gate]" << true << 3 << "Gate";
    QTest::newRow("recorded patrol") << "0[Recorded Patrol]" << true << 0 << "Recorded Patrol";
    QTest::newRow("name cut at ]") << "4[a]b]" << true << 4 << "a";
    QTest::newRow("non-ASCII") << QString::fromUtf8("12[Tor \xc3\xbc]") << true << 12
                               << QString::fromUtf8("Tor \xc3\xbc");
    QTest::newRow("no number") << "[Gate]" << false << -1 << "";
    QTest::newRow("no bracket") << "Gate" << false << -1 << "";
}

void PtzDialogsTest::itemText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, number);
    QFETCH(QString, name);
    int n = -1;
    QString s;
    QCOMPARE(PtzRecords::ParseItemText(text, n, s), ok);
    QCOMPARE(n, number);
    QCOMPARE(s, name);
    if (ok && !text.contains(QLatin1String("]b")))
        QCOMPARE(PtzRecords::ItemText(number, name), text);
}

void PtzDialogsTest::addPresetChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fixedCamera"); // presets cannot be read
    QTest::addColumn<QString>("notice");   // empty: accepted
    QTest::newRow("empty number") << ""
                                  << "Door" << false << "Preset number ranges from 1 to 255.";
    QTest::newRow("empty name") << "7"
                                << "" << false << "Please enter the preset name.";
    QTest::newRow("same name, same number") << "3"
                                            << "Gate" << false << "";
    QTest::newRow("new name") << "3"
                              << "Yard" << false << "";
    QTest::newRow("name of preset 5")
        << "3"
        << "Dock" << false << "The preset name already exists. Please try another one.";
    QTest::newRow("case differs") << "7"
                                  << "gate" << false << "";
    QTest::newRow("no presets read") << "7"
                                     << "Gate" << true << "";
}

void PtzDialogsTest::addPresetChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(bool, fixedCamera);
    QFETCH(QString, notice);
    resetPop(&m_host);
    LiveAddPreset dlg(&m_host);
    dlg.SetChannel(fixedCamera ? m_fixed : m_ptz);
    QCOMPARE(dlg.PresetNames().size(), fixedCamera ? 0 : 2);
    dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
    dlg.findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_oOkBtn_clicked();
    QCOMPARE(accepted.count(), notice.isEmpty() ? 1 : 0);
    QCOMPARE(popText(), notice);
    if (notice.isEmpty()) {
        CResourceBean p;
        dlg.GetPresetInfo(p);
        QCOMPARE(p.id, number.toLongLong());
        QCOMPARE(QString::fromStdString(p.name), name);
    }
}

void PtzDialogsTest::addPresetEdits()
{
    LiveAddPreset dlg(&m_host);
    dlg.SetChannel(m_ptz);
    auto* number = dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"));
    auto* name = dlg.findChild<CustomEdit*>(QStringLiteral("oName"));
    dlg.show();
    number->setFocus();
    QTest::keyClicks(number, QStringLiteral("300"));
    QTest::keyClicks(name, QStringLiteral("abcdefghijk"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghij"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("a/b:c*d%e&f"));
    QCOMPARE(name->text(), QStringLiteral("abcdef"));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.on_oOkBtn_clicked();
    QCOMPARE(accepted.count(), 1);
    CResourceBean p;
    dlg.GetPresetInfo(p);
    QCOMPARE(p.id, 255LL);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Preset"));
}

void PtzDialogsTest::cleanupTestCase()
{
    svc()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(PtzDialogsTest)
#include "tst_ptz_dialogs.moc"
