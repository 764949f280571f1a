// The table model the list pages keep their records in: the page's list is
// what the table shows, a sort puts the page's list itself in the new order
// with the check marks following the records, and a cell's text is what the
// page says.

#include "test_env.h"

#include "widgets/record_table_model.h"
#include "widgets/tableview_ex.h"

#include <QtTest>

namespace {

struct Rec
{
    qint64 key;
    QString name;
};

using RecModel = RecordTableModel<Rec>;

QStringList Names(const QList<Rec>& recs)
{
    QStringList names;
    for (const Rec& r : recs)
        names << r.name;
    return names;
}

} // namespace

class TestRecordTableModel : public QObject
{
    Q_OBJECT

private slots:
    void sortReordersThePagesListAndKeepsChecks()
    {
        TableViewEx view;
        QList<Rec> recs{{7, "Gate"}, {3, "Alley"}, {9, "Bridge"}};
        RecModel model(
            &view, &recs, RecModel::Headers("RecModel", {"Name"}),
            [](const Rec& r) { return r.key; },
            [](const Rec& r, int column) -> QVariant { return column == 1 ? r.name : QString(); });
        view.setModel(&model);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString().trimmed(), QStringLiteral("Name"));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 1), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Bridge"));

        model.SetRowChecked(0, true); // Gate
        model.sort(1, Qt::AscendingOrder);
        QCOMPARE(Names(recs), (QStringList{"Alley", "Bridge", "Gate"}));
        QCOMPARE(model.GetCheckedIds(), QList<qint64>{7});
        QVERIFY(model.IsRowChecked(2));
        QVERIFY(!model.IsRowChecked(0));

        // The page drops a record and refreshes: rows and ids follow.
        recs.removeFirst();
        model.RefreshModel();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.RowId(1), qint64(7));
        QCOMPARE(model.RowId(2), qint64(-1));
        QVERIFY(!model.data(model.index(5, 1), ModelEx::TEXT_ROLE).isValid());
    }
};

HALVERN_TEST_MAIN(TestRecordTableModel)
#include "tst_record_table_model.moc"
