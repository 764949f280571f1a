// The running-program notice: one OK button that is the default, no title.

#include "login/exit_dialog.h"
#include "test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestExitDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsTheNoticeWithoutTitle()
    {
        ExitDialog dlg(nullptr);
        auto* label = dlg.findChild<QLabel*>("Poplabel");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("The program has been running!"));
        QVERIFY(dlg.findChild<QPushButton*>("PopIcon"));
        QVERIFY(dlg.windowTitle().isEmpty());
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    }

    void returnAndOkAccept_data()
    {
        QTest::addColumn<bool>("useReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("OK") << false;
    }

    void returnAndOkAccept()
    {
        QFETCH(bool, useReturn);
        ExitDialog dlg(nullptr);
        auto* ok = dlg.findChild<QPushButton*>("btnOK");
        QVERIFY(ok);
        QTimer::singleShot(0, &dlg, [&] {
            if (useReturn)
                QTest::keyClick(&dlg, Qt::Key_Return);
            else
                ok->click();
        });
        // A dialog left open would hang the test; close it after a while so
        // the comparison fails instead.
        QTimer::singleShot(3000, &dlg, [&] { dlg.reject(); });
        QCOMPARE(dlg.exec(), 1);
    }
};

HALVERN_TEST_MAIN(TestExitDialog)
#include "tst_exit_dialog.moc"
