// The snapshot label's access-terminal path: a new person goes through the
// person dialog and then the library dialog, whose previous step leads back
// to a person dialog with the entries so far; a stored person is only edited;
// cancelling the person dialog opens no library dialog.

#include "access_test_site.h"

#include "imports/access_face_lib_list.h"
#include "imports/access_lib_member_dlg.h"
#include "imports/access_select_lib_dlg.h"
#include "imports/custom_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace AccessTest;

namespace {

// Answers the dialogs of the path as they open, each once, with the step the
// test gives for its kind, and counts them.
class DialogDriver : public QObject
{
public:
    std::function<void(AccessLibMemberDlg*)> onPerson;
    std::function<void(AccessSelectLibDlg*)> onLibrary;
    int persons = 0;
    int libraries = 0;

    DialogDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || m_done.contains(w))
                    continue;
                // Answered from a call of its own: an answer that opens the
                // next dialog runs inside it, and this timer must go on.
                if (auto* p = qobject_cast<AccessLibMemberDlg*>(w)) {
                    m_done.insert(w);
                    ++persons;
                    QTimer::singleShot(0, p, [this, p] { onPerson(p); });
                } else if (auto* l = qobject_cast<AccessSelectLibDlg*>(w)) {
                    m_done.insert(w);
                    ++libraries;
                    QTimer::singleShot(0, l, [this, l] { onLibrary(l); });
                }
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    QSet<QWidget*> m_done;
};

void click(QWidget* dlg, const char* button)
{
    HalvernTest::child<QPushButton>(dlg, button)->click();
}

} // namespace

class CustomLabelAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelledPersonDialogOpensNoLibraryDialog();
    void storedPersonIsOnlyEdited();
    void newPersonWithAStepBack();

private:
    QWidget m_host;
    long long m_door = -1;
};

void CustomLabelAccessTest::initTestCase()
{
    m_door = startSite();
    QVERIFY(m_door > 0);
    resetPop(&m_host);
}

void CustomLabelAccessTest::cancelledPersonDialogOpensNoLibraryDialog()
{
    CustomLabel label;
    label.SetAccessMode(true);
    label.SetSourceType(3);
    DialogDriver driver;
    driver.onPerson = [](AccessLibMemberDlg* d) { click(d, "btnCancel"); };
    driver.onLibrary = [](AccessSelectLibDlg* d) { click(d, "btnCancel"); };
    label.slotAddFaceToLib();
    QCOMPARE(driver.persons, 1);
    QCOMPARE(driver.libraries, 0);
}

void CustomLabelAccessTest::storedPersonIsOnlyEdited()
{
    const long long lib = addLibrary(m_door, QStringLiteral("Stored"));
    std::list<CFaceInfo> persons{person("S1", "Sal")};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib, persons, results), 0);
    CFaceInfo sal = persons.front();
    sal.id = results.front().lId;
    sal.libId = lib;

    CustomLabel label;
    label.SetAccessMode(true);
    QString okText;
    QString title = QStringLiteral("unset");
    DialogDriver driver;
    driver.onPerson = [&](AccessLibMemberDlg* d) {
        okText = HalvernTest::child<QPushButton>(d, "btnOK")->text();
        title = d->windowTitle();
        HalvernTest::child<QLineEdit>(d, "oRemarks")->setText(QStringLiteral("seen"));
        click(d, "btnOK");
    };
    driver.onLibrary = [](AccessSelectLibDlg* d) { click(d, "btnCancel"); };
    label.slotAddFaceToLib(sal);
    QCOMPARE(driver.persons, 1);
    QCOMPARE(driver.libraries, 0);
    QCOMPARE(okText, QStringLiteral("Finish"));
    QCOMPARE(title, QString());
    QCOMPARE(sal.libIds, std::list<long long>{lib});
    QCOMPARE(memberCount(lib), 1);
}

void CustomLabelAccessTest::newPersonWithAStepBack()
{
    const long long lib = addLibrary(m_door, QStringLiteral("Visitors"));
    CustomLabel label;
    label.SetAccessMode(true);
    label.SetSourceType(3);
    CPicFile pic;
    pic.path = QStringLiteral("snap.jpg");
    pic.bytes = jpeg(80, 100);
    label.SetPicFile(pic);

    QStringList namesSeen;
    DialogDriver driver;
    driver.onPerson = [&](AccessLibMemberDlg* d) {
        auto* name = HalvernTest::child<QLineEdit>(d, "oName");
        namesSeen << name->text();
        if (name->text().isEmpty()) {
            name->setText(QStringLiteral("Ann"));
            HalvernTest::child<QLineEdit>(d, "oPersonCode")->setText(QStringLiteral("A1"));
        }
        click(d, "btnOK");
    };
    driver.onLibrary = [&](AccessSelectLibDlg* d) {
        if (driver.libraries == 1) {
            click(d, "btnPre");
            return;
        }
        d->LibList()->SetCheckedLibs({lib});
        click(d, "btnOK");
    };
    label.slotAddFaceToLib();
    QCOMPARE(driver.persons, 2);
    QCOMPARE(driver.libraries, 2);
    // The second person dialog came back with the entries of the first.
    QCOMPARE(namesSeen, (QStringList{QString(), QStringLiteral("Ann")}));
    QCOMPARE(memberCount(lib), 1);
}

HALVERN_TEST_MAIN(CustomLabelAccessTest)
#include "tst_custom_label_access.moc"
