#include "test_env.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_info_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

namespace {

PopMsg msg(int type, const QString& text)
{
    return PopMsg(type, text, QString(), -1, QString(), CFaceRecordLogInfo());
}

} // namespace

class TestPopInfoList : public QObject
{
    Q_OBJECT

    QWidget* frame = nullptr;
    PopInfo* pop = nullptr;
    PopInfoList* history = nullptr;

    QString cell(int row, int column) const
    {
        MsgModel* model = history->Model();
        return model->data(model->index(row, column), ModelEx::TEXT_ROLE).toString();
    }

    QStringList column(int c) const
    {
        QStringList out;
        for (int row = 0; row < history->Model()->rowCount(); ++row)
            out << cell(row, c);
        return out;
    }

private slots:
    void init()
    {
        frame = new QWidget;
        pop = PopInfo::GetInstance();
        pop->SetTickInterval(60000); // the test moves on with Next and Close
        history = new PopInfoList;
    }

    void cleanup()
    {
        delete history;
        PopInfo::Release();
        delete frame;
    }

    void layoutOfTheTable()
    {
        MsgModel* model = history->Model();
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("   Msg"));
        QVERIFY(!model->IsCheckable());
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable));
        QCOMPARE(history->TableView()->columnWidth(0), 100);
        QCOMPARE(history->TableView()->columnWidth(2), 500);
        QVERIFY(history->findChild<QFrame*>(QStringLiteral("FramePop")));
    }

    void shownAndDismissedMessagesNewestFirst()
    {
        pop->RegisterMainFrame(frame, 800);
        pop->ShowMsg(msg(1, QStringLiteral("one")));
        pop->ShowMsg(msg(0, QStringLiteral("two")));
        pop->ShowMsg(msg(1, QStringLiteral("three")));
        QCOMPARE(column(2), QStringList{"one"});
        pop->NextButton()->click();
        pop->NextButton()->click();
        QCOMPARE(column(2), (QStringList{"three", "two", "one"}));
        QCOMPARE(column(0), (QStringList{"Message", "Alarm", "Message"}));
        QCOMPARE(cell(0, 1), history->Messages().first().time);

        // Close hands the waiting ones over oldest first: the last queued
        // ends on top. A face alarm only arrives this way, with no kind.
        pop->ShowMsg(msg(1, QStringLiteral("four")));
        pop->ShowMsg(msg(4, QString()));
        pop->ShowMsg(msg(0, QStringLiteral("six")));
        pop->CloseButton()->click();
        QCOMPARE(column(2), (QStringList{"six", "", "four", "three", "two", "one"}));
        QCOMPARE(column(0).mid(0, 3), (QStringList{"Alarm", "", "Message"}));
    }

    void kindColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("kind");
        QTest::newRow("failure") << 0 << QVariant(QStringLiteral("Alarm"));
        QTest::newRow("information") << 1 << QVariant(QStringLiteral("Message"));
        QTest::newRow("file") << 2 << QVariant(QStringLiteral("Message"));
        QTest::newRow("task") << 3 << QVariant(QStringLiteral("Message"));
        QTest::newRow("face") << 4 << QVariant();
        QTest::newRow("other") << 7 << QVariant();
        QTest::newRow("negative") << -1 << QVariant();
    }

    void kindColumn()
    {
        QFETCH(int, type);
        QFETCH(QVariant, kind);
        PopMsg m = msg(type, QStringLiteral("text"));
        history->OnShowMsg(m);
        MsgModel* model = history->Model();
        QCOMPARE(model->data(model->index(0, 0), ModelEx::TEXT_ROLE), kind);
        QCOMPARE(cell(0, 2), QStringLiteral("text"));
        // past the rows or the columns there is nothing
        QVERIFY(!model->data(model->index(0, 3), ModelEx::TEXT_ROLE).isValid());
        QVERIFY(!model->data(model->index(1, 0), ModelEx::TEXT_ROLE).isValid());
        // the table's colours still come from the base model
        QCOMPARE(model->data(model->index(0, 1), Qt::BackgroundRole),
                 model->ModelEx::data(model->index(0, 1), Qt::BackgroundRole));
    }

    void headerPressKeepsOrderWithoutArrow()
    {
        for (const char* text : {"b", "c", "a"}) {
            PopMsg m = msg(1, QString::fromLatin1(text));
            history->OnShowMsg(m);
        }
        history->resize(700, 300);
        history->show();
        QVERIFY(QTest::qWaitForWindowExposed(history));
        QHeaderView* header = history->TableView()->horizontalHeader();
        for (int section : {2, 2, 0}) {
            const QPoint at(header->sectionViewportPosition(section) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QVERIFY(!header->isSortIndicatorShown());
            QCOMPARE(column(2), (QStringList{"a", "c", "b"}));
        }
        // a later message still goes on top
        PopMsg m = msg(1, QStringLiteral("z"));
        history->OnShowMsg(m);
        QCOMPARE(column(2), (QStringList{"z", "a", "c", "b"}));
    }

    void waitingOverflowReachesTheHistory()
    {
        // With no main window yet every message waits; past the bound the
        // oldest go to the history unseen, and nothing is lost.
        const int total = PopInfo::kMaxQueued + 3;
        for (int i = 0; i < total; ++i)
            pop->ShowMsg(msg(1, QString::number(i)));
        QCOMPARE(column(2), (QStringList{"2", "1", "0"}));
        pop->RegisterMainFrame(frame, 800);
        pop->CloseButton()->click();
        QCOMPARE(history->Model()->rowCount(), total);
        QCOMPARE(cell(0, 2), QString::number(total - 1));
        QCOMPARE(cell(total - 1, 2), QStringLiteral("0"));
    }
};

HALVERN_TEST_MAIN(TestPopInfoList)
#include "tst_pop_info_list.moc"
