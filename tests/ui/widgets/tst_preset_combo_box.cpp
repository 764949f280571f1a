// The preset combo box against the library's presets: nothing before the first
// opening, a fresh read at every opening, the chosen preset kept by its text.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include "widgets/combo_box_ex.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

namespace {

CResourceBean preset(long long id, const std::string& name)
{
    CResourceBean p;
    p.id = id;
    p.name = name;
    return p;
}

CHN_ID cameraChannel(const std::string& name)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != name)
            continue;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        return chans.empty() ? -1 : chans.front().chnId;
    }
    return -1;
}

using Items = QList<QPair<QString, QVariant>>;

Items items(const QComboBox& box)
{
    Items out;
    for (int i = 0; i < box.count(); ++i)
        out.append({box.itemText(i), box.itemData(i, Qt::UserRole)});
    return out;
}

// Opens and closes the list as the operator would.
// Opens the list and closes it once the camera's answer filled it.
void openList(PresetComboBox& box)
{
    box.showPopup();
    QTRY_VERIFY(box.view()->window()->isVisible());
    QTRY_VERIFY(!box.IsReading());
    box.hidePopup();
}

} // namespace

class TestPresetComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsPresetsAndKeepsTheChosenOne();
    void chosenPresetGoneLeavesNoCurrentItem();
    void failedReadLeavesTheBlankItem();
    void firstFocusOpensTheRefreshedList();
    void cleanupTestCase();

private:
    CHN_ID m_ptz = -1;
    CHN_ID m_fixed = -1;
};

void TestPresetComboBox::initTestCase()
{
    // Every fourth simulated camera has PTZ.
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 0);
    ini.setValue(QStringLiteral("Cameras"), 4);
    ini.setValue(QStringLiteral("OfflineCameras"), QString());
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = cameraChannel("Camera 04");
    m_fixed = cameraChannel("Camera 01");
    QVERIFY(m_ptz > 0 && m_fixed > 0);
}

void TestPresetComboBox::init()
{
    std::list<CResourceBean> old;
    QCOMPARE(lib()->PtzGetPresetList(m_ptz, old), 0);
    for (const CResourceBean& p : old)
        QCOMPARE(lib()->PtzDelPreset(m_ptz, int(p.id)), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "Gate")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(2, "Lobby")), 0);
}

void TestPresetComboBox::listsPresetsAndKeepsTheChosenOne()
{
    QWidget window;
    auto* box = new PresetComboBox(m_ptz, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->count(), 0); // nothing is read before the list opens

    openList(*box);
    QCOMPARE(items(*box), (Items{{" ", 0}, {"1[Gate]", 1}, {"2[Lobby]", 2}}));
    box->setCurrentIndex(2);

    // Each opening reads again: a new preset, a renamed one.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(3, "Yard")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "Door")), 0);
    openList(*box);
    QCOMPARE(items(*box), (Items{{" ", 0}, {"1[Door]", 1}, {"2[Lobby]", 2}, {"3[Yard]", 3}}));
    QCOMPARE(box->currentText(), QString("2[Lobby]"));
    QCOMPARE(box->currentData().toInt(), 2);

    // The blank choice is kept as well.
    box->setCurrentIndex(0);
    openList(*box);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentData().toInt(), 0);
}

void TestPresetComboBox::chosenPresetGoneLeavesNoCurrentItem()
{
    QWidget window;
    auto* box = new PresetComboBox(m_ptz, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    openList(*box);
    box->setCurrentIndex(box->findData(1));
    QCOMPARE(box->currentText(), QString("1[Gate]"));

    // Renamed: its text no longer matches, so it is not chosen any more.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "gate")), 0);
    openList(*box);
    QCOMPARE(box->currentIndex(), -1);

    box->setCurrentIndex(box->findData(2));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 2), 0);
    openList(*box);
    QCOMPARE(items(*box), (Items{{" ", 0}, {"1[gate]", 1}}));
    QCOMPARE(box->currentIndex(), -1);
}

void TestPresetComboBox::failedReadLeavesTheBlankItem()
{
    QWidget window;
    auto* box = new PresetComboBox(m_fixed, &window); // camera without PTZ
    box->addItems({"7[Old]"});                        // what a cell editor starts with
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    openList(*box);
    QCOMPARE(items(*box), (Items{{" ", 0}}));
    QCOMPARE(box->currentIndex(), -1);
}

void TestPresetComboBox::firstFocusOpensTheRefreshedList()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* box = new PresetComboBox(m_ptz, &window);
    box->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(box->count(), 0);

    box->setFocus();
    QTRY_VERIFY(box->view()->window()->isVisible());
    QTRY_VERIFY(!box->IsReading());
    QCOMPARE(items(*box), (Items{{" ", 0}, {"1[Gate]", 1}, {"2[Lobby]", 2}}));
    box->hidePopup();

    // Focus no longer opens it, so nothing is read again until it is opened.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(3, "Yard")), 0);
    other->setFocus();
    box->setFocus();
    QCoreApplication::processEvents(); // focus opens the list within setFocus, if at all
    QVERIFY(!box->view()->window()->isVisible());
    QCOMPARE(box->count(), 3);
    openList(*box);
    QCOMPARE(box->count(), 4);
}

void TestPresetComboBox::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(TestPresetComboBox)
#include "tst_preset_combo_box.moc"
