#include "test_env.h"

#include "dialogs/dialog_title.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/style_sheet.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestProgressBarDialog : public QObject
{
    Q_OBJECT

    static QColor textColour(ProgressBarDialog& d)
    {
        return d.Bar()->palette().color(QPalette::Text);
    }

private slots:
    void colourFollowsTheMiddle_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("styleId");
        QTest::newRow("37") << 37 << 75;
        QTest::newRow("50, the middle itself") << 50 << 75;
        QTest::newRow("51") << 51 << 76;
        QTest::newRow("99") << 99 << 76;
    }

    void colourFollowsTheMiddle()
    {
        QFETCH(int, pos);
        QFETCH(int, styleId);
        QWidget owner;
        ProgressBarDialog d(&owner, 100);
        d.ResetProgress(100, true);
        d.show();
        QSignalSpy stop(&d, &ProgressBarDialog::sig_stop);
        d.OnChangeProgressByCurrentPos(pos);
        QCOMPARE(d.Bar()->value(), pos);
        QCOMPARE(textColour(d), QColor(StyleSheet::GetInstance()->GetStyle(styleId)));
        QVERIFY(d.isVisible());
        QCOMPARE(stop.count(), 0);
    }

    void fullClosesWithoutStop()
    {
        QWidget owner;
        ProgressBarDialog d(&owner, 100);
        QSignalSpy stop(&d, &ProgressBarDialog::sig_stop);
        QTimer::singleShot(0, &d, [&] {
            d.OnChangeProgressByCurrentPos(40);
            d.OnChangeProgressByCurrentPos(120);
        });
        QCOMPARE(d.exec(), 0);
        QCOMPARE(d.Bar()->value(), 100);
        QCOMPARE(stop.count(), 0);

        // shown again after a reset it starts at 0
        d.ResetProgress(100, true);
        QCOMPARE(d.Bar()->value(), 0);
        QVERIFY(!d.StopButton()->isHidden());
    }

    void stopsTellTheOwner_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("showStop");
        QTest::addColumn<int>("stops");
        QTest::newRow("cancel button: button and hiding") << "cancel" << true << 2;
        QTest::newRow("title close") << "title" << true << 1;
        QTest::newRow("task dialog, escape") << "escape" << false << 1;
    }

    void stopsTellTheOwner()
    {
        QFETCH(QString, how);
        QFETCH(bool, showStop);
        QFETCH(int, stops);
        QWidget owner;
        ProgressBarDialog d(&owner, 100);
        d.ResetProgress(100, showStop);
        QSignalSpy stop(&d, &ProgressBarDialog::sig_stop);
        QTimer::singleShot(0, &d, [&] {
            d.OnChangeProgressByCurrentPos(40);
            if (how == QLatin1String("cancel"))
                d.StopButton()->click();
            else if (how == QLatin1String("title"))
                d.Title()->GetCloseButton()->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(d.exec(), 0);
        QCOMPARE(stop.count(), stops);
        QCOMPARE(d.StopButton()->isHidden(), !showStop);
    }

    void centredOverItsParent()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 900, 700);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ProgressBarDialog d(&owner, 100);
        d.show();
        QCOMPARE(d.size(), QSize(560, 135));
        const QPoint origin = owner.mapToGlobal(QPoint(0, 0));
        QCOMPARE(d.pos(), origin + QPoint(900 / 2 - 560 / 2, 700 / 2 - 135 / 2));
        QCOMPARE(d.Title()->GetTitle(), QStringLiteral("Progress"));
        QVERIFY(d.Title()->GetMaxButton()->isHidden());
    }
};

HALVERN_TEST_MAIN(TestProgressBarDialog)
#include "tst_progress_bar_dialog.moc"
