// The library name dialog: the present name cut to the edit's limit, the
// refusal of an empty name, and the results of OK and Cancel.

#include "access_test_site.h"

#include "imports/access_face_lib_dlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AccessTest;

// Drives the dialog by clicking its child widgets, found by object name, and then reads the result
// code and GetLibName. Each test builds its own dialog and never calls exec(), so clicks and
// checks run in one thread without a nested event loop.
class AccessFaceLibDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void presentNameIsCut()
    {
        // 28 characters go in and the first 20 come out, so neither the last five letters nor END
        // survives.
        AccessFaceLibDlg dlg(QString(25, QLatin1Char('n')) + QStringLiteral("END"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Library"));
        HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QString name;
        dlg.GetLibName(name);
        QCOMPARE(name, QString(20, QLatin1Char('n')));
    }

    void emptyNameIsRefused()
    {
        QWidget host;
        PopCollector pops(&host);
        AccessFaceLibDlg dlg(QStringLiteral("Staff"));
        dlg.show();
        auto* edit = HalvernTest::child<QLineEdit>(&dlg, "lineEdit");
        edit->clear();
        HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
        // A refusal keeps the dialog open with no result set, so the same dialog can take a new
        // name below.
        QVERIFY(dlg.isVisible());
        QCOMPARE(pops.first(), QStringLiteral("Please enter a name."));

        // Blanks are a name; the text is handed back untrimmed.
        edit->setText(QStringLiteral(" Gate "));
        HalvernTest::child<QPushButton>(&dlg, "btnOK")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QString name;
        dlg.GetLibName(name);
        QCOMPARE(name, QStringLiteral(" Gate "));
    }

    void cancelAfterTyping()
    {
        AccessFaceLibDlg dlg(QStringLiteral("Staff"));
        dlg.show();
        // Changed text must not turn Cancel into an acceptance.
        HalvernTest::child<QLineEdit>(&dlg, "lineEdit")->setText(QStringLiteral("Other"));
        HalvernTest::child<QPushButton>(&dlg, "btnCancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
    }
};

HALVERN_TEST_MAIN(AccessFaceLibDlgTest)
#include "tst_access_face_lib_dlg.moc"
