// Face library choice of the task and add-to-library dialogs: the rows of
// the single-choice list, one choice at a time with whole 64-bit ids, a fixed
// library, and the checked libraries of the tree-only use.

#include "face/face_config_sel_lib.h"
#include "face/face_lib_list.h"
#include "face_site.h"
#include "widgets/treemodel.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace FaceTest;

class FaceConfigSelLibTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listOffersLibrariesWithMembers();
    void oneChoiceWithItsWholeId();
    void fixedLibrary_data();
    void fixedLibrary();
    void fixingNothing_data();
    void fixingNothing();
    void treeOnlyReadsTheCheckedLibraries();
    void cleanupTestCase();

private:
    static QStringList rowTexts(FaceConfigSelLib& panel);
    static QRadioButton* radio(FaceConfigSelLib& panel, int row);

    COMMON_ID m_staff = -1; // 12 members
    COMMON_ID m_empty = -1;
    COMMON_ID m_door = -1; // Camera 02, 2 members
};

QStringList FaceConfigSelLibTest::rowTexts(FaceConfigSelLib& panel)
{
    QStringList texts;
    QListWidget* list = panel.LibraryList();
    for (int i = 0; i < list->count(); ++i) {
        QList<QLabel*> labels = list->itemWidget(list->item(i))->findChildren<QLabel*>();
        texts << labels.last()->text();
    }
    return texts;
}

QRadioButton* FaceConfigSelLibTest::radio(FaceConfigSelLib& panel, int row)
{
    QListWidget* list = panel.LibraryList();
    return list->itemWidget(list->item(row))->findChild<QRadioButton*>();
}

void FaceConfigSelLibTest::initTestCase()
{
    QVERIFY(startSite());
    const DEV_ID cam1 = deviceNamed("Camera 01");
    m_staff = addLib(cam1, QStringLiteral("Staff"));
    m_empty = addLib(cam1, QStringLiteral("Empty"));
    m_door = addLib(deviceNamed("Camera 02"), QStringLiteral("Door"));
    for (int i = 0; i < 12; ++i)
        QVERIFY(addPerson(m_staff, "Staff member"));
    QVERIFY(addPerson(m_door, "Porter"));
    QVERIFY(addPerson(m_door, "Guard"));
}

void FaceConfigSelLibTest::listOffersLibrariesWithMembers()
{
    FaceConfigSelLib panel(false);
    QVERIFY(!panel.LibraryList()->isHidden());
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("FacePanelCtrl"))->property("text"),
             QVariant(QStringLiteral("Face Library")));
    // Neither the root library nor an empty one is offered.
    QCOMPARE(rowTexts(panel), QStringList({"Staff(12)", "Door(2)"}));
    QCOMPARE(panel.LibraryList()->item(0)->sizeHint(), QSize(50, 40));
}

void FaceConfigSelLibTest::oneChoiceWithItsWholeId()
{
    FaceConfigSelLib panel(false);
    CFaceTaskInfo task;
    task.libId = -7;
    panel.GetChosenLibrary(task);
    QCOMPARE(task.libId, -7LL); // nothing chosen: unchanged
    int count = 99;
    panel.GetChosenLibraryMemberCount(count);
    QCOMPARE(count, 0);

    radio(panel, 0)->click();
    radio(panel, 1)->click();
    QVERIFY(!radio(panel, 0)->isChecked());
    panel.GetChosenLibrary(task);
    // The device's id in the upper half survives.
    QCOMPARE(task.libId, m_door);
    panel.GetChosenLibraryMemberCount(count);
    QCOMPARE(count, 2);

    // Refilling drops the choice.
    panel.FillLibraryList();
    task.libId = -7;
    panel.GetChosenLibrary(task);
    QCOMPARE(task.libId, -7LL);
}

void FaceConfigSelLibTest::fixedLibrary_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty library") << qint64(-2) << "Empty(0)" << 0;
    QTest::newRow("root library") << qint64(1) << "Root Library(14)" << 14;
    QTest::newRow("library with members") << qint64(-3) << "Door(2)" << 2;
}

void FaceConfigSelLibTest::fixedLibrary()
{
    QFETCH(qint64, id);
    QFETCH(QString, text);
    QFETCH(int, count);
    const qint64 lib = id == -2 ? m_empty : id == -3 ? m_door : id;
    FaceConfigSelLib panel(false);
    panel.SetFixedLibrary(lib);
    QCOMPARE(rowTexts(panel), QStringList({text}));
    QVERIFY(radio(panel, 0)->isChecked());
    QVERIFY(radio(panel, 0)->isHidden());
    CFaceTaskInfo task;
    panel.GetChosenLibrary(task);
    QCOMPARE(task.libId, lib);
    int members = -1;
    panel.GetChosenLibraryMemberCount(members);
    QCOMPARE(members, count);
    panel.FillLibraryList(); // the fixed library comes back chosen
    QVERIFY(radio(panel, 0)->isChecked());
}

void FaceConfigSelLibTest::fixingNothing_data()
{
    QTest::addColumn<qint64>("id");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("negative") << qint64(-1);
}

void FaceConfigSelLibTest::fixingNothing()
{
    QFETCH(qint64, id);
    FaceConfigSelLib panel(false);
    panel.SetFixedLibrary(id);
    QCOMPARE(rowTexts(panel), QStringList({"Staff(12)", "Door(2)"}));
    QVERIFY(!radio(panel, 0)->isHidden());
}

void FaceConfigSelLibTest::treeOnlyReadsTheCheckedLibraries()
{
    QWidget host;
    FaceConfigSelLib* panel = new FaceConfigSelLib(true, &host);
    host.show();
    QVERIFY(panel->LibraryList()->isHidden());
    QCOMPARE(panel->LibraryList()->count(), 0);
    QList<qint64> ids{5};
    panel->GetSelectedLibIds(ids);
    QVERIFY(ids.isEmpty());
    panel->LibTree()->SetCheckedLibIds({m_staff, m_door});
    panel->GetSelectedLibIds(ids);
    QCOMPARE(QSet<qint64>(ids.begin(), ids.end()), QSet<qint64>({m_staff, m_door}));
}

void FaceConfigSelLibTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceConfigSelLibTest)
#include "tst_face_config_sel_lib.moc"
