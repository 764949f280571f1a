// "Select Stream": the three streams with their indexes, the main stream
// preselected, OK handing the chosen one back and Cancel refusing.

#include "test_env.h"

#include "dialogs/play_select_stream.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestPlaySelectStream : public QObject
{
    Q_OBJECT

private slots:
    // Row i carries i as its data, so the combo's index and the stream number agree.
    // okReturnsTheChosenStream relies on this when it sets index 2 and expects stream 2.
    void offersTheThreeStreams()
    {
        PlaySelectStream dlg;
        QCOMPARE(dlg.findChild<QLabel*>("label")->text(), QString("Stream Type"));
        QComboBox* box = dlg.StreamCombo();
        QCOMPARE(box->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(box->itemData(i).toInt(), i);
        QCOMPARE(box->itemText(0), QString("Main"));
        QCOMPARE(box->itemText(1), QString("Sub"));
        QCOMPARE(box->itemText(2), QString("Third"));
    }

    void okReturnsTheChosenStream_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stream");
        // -1 leaves the combo alone, so this row checks the preselected stream 0.
        QTest::newRow("as opened") << -1 << "btnOK" << int(QDialog::Accepted) << 0;
        QTest::newRow("third") << 2 << "btnOK" << int(QDialog::Accepted) << 2;
        // GetStreamType gives the picked stream even after Cancel, so a caller has to go by the
        // result of exec.
        QTest::newRow("cancel") << 1 << "btnCancel" << int(QDialog::Rejected) << 1;
    }

    void okReturnsTheChosenStream()
    {
        QFETCH(int, chosen);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, stream);
        PlaySelectStream dlg;
        // exec blocks, so the pick and the click are queued first and run in its loop. The
        // captured references stay valid because exec returns before these locals end.
        QTimer::singleShot(0, &dlg, [&] {
            if (chosen >= 0)
                dlg.StreamCombo()->setCurrentIndex(chosen);
            QTest::mouseClick(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(dlg.exec(), result);
        QCOMPARE(dlg.GetStreamType(), stream);
    }
};

HALVERN_TEST_MAIN(TestPlaySelectStream)
#include "tst_play_select_stream.moc"
