// Table model base: header labels, check marks by id and check-all over the
// visible rows, filter, the stable sort with its text, number and address
// orders, and the 100,000-row bound.
#include "test_env.h"

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include "skin/pinyin_manager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One table row. The id names the record wherever sorting puts it, so check marks and expected
// orders are given as ids; the three texts fill columns 1 to 3.
struct Rec
{
    qint64 id;
    QString name;
    QString number;
    QString ip;
};

// A list model as pages write them: its records, the texts, and the swap.
class RecModel : public ModelEx
{
public:
    // The records are taken over before the base learns its labels and sort kinds. The empty fifth
    // label lies past columnCount() and is there for headerLabels() to read. Column 1 gets no sort
    // kind and sorts as text.
    RecModel(TableViewEx* view, QList<Rec> recs)
        : ModelEx(view, nullptr)
        , records(std::move(recs))
    {
        m_headerLabels << QStringLiteral("\u221A") << "Name"
                       << "Number"
                       << "Address"
                       << "";
        SetColumnSortType(2, SORT_NUMBER);
        SetColumnSortType(3, SORT_IPV4);
        // The base knows nothing of the record list: it announces each exchange of two rows
        // through changePos, and the swap here carries it out. Without this connection a sort
        // would leave the records where they were. Positions outside the list are ignored.
        connect(this, &ModelEx::changePos, this, [this](int a, int b) {
            if (a >= 0 && b >= 0 && a < records.size() && b < records.size())
                records.swapItemsAt(a, b);
        });
    }
    int rowCount(const QModelIndex& = QModelIndex()) const override { return records.size(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 4; }
    // Only TEXT_ROLE is answered here, with an empty text for column 0. Other roles go to the
    // base, which is how the check state of column 0 is reached.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == TEXT_ROLE && index.isValid()) {
            const Rec& r = records.at(index.row());
            switch (index.column()) {
            case 1: return r.name;
            case 2: return r.number;
            case 3: return r.ip;
            default: return QString();
            }
        }
        return ModelEx::data(index, role);
    }
    // Gives -1 for a row outside the list, a value that no record here uses, as the ids start at 0
    // or 1.
    qint64 RowId(int row) const override
    {
        return row >= 0 && row < records.size() ? records.at(row).id : -1;
    }
    // The ids from top to bottom, so that one list comparison checks a whole sort.
    QList<qint64> Order() const
    {
        QList<qint64> ids;
        for (const Rec& r : records)
            ids << r.id;
        return ids;
    }
    using ModelEx::CompareText;

    // Open to the tests, which replace the whole list and must then call RefreshModel() for sort
    // and filter to take it in.
    QList<Rec> records;
};

// Each sortable column holds a tie, so an unstable sort would show: names 2, 3 and 5 differ only
// in case, numbers 3, 4 and 5 all read as 0, and addresses 1 and 5 are equal.
QList<Rec> Sample()
{
    return {{1, "beta", "10", "10.0.0.2"},
            {2, "Alpha", "9", "192.168.1.1"},
            {3, "alpha", "abc", "10.0.0.10"},
            {4, "gamma", "", "9.255.255.255"},
            {5, "ALPHA", "-3", "10.0.0.2"}};
}

} // namespace

class TestModelEx : public QObject
{
    Q_OBJECT
private slots:
    void headerLabels();
    void sortOrders_data();
    void sortOrders();
    void textSortAgreesWithPinyinComparison();
    void sortKeepsChecksWithRecordsAndStoresState();
    void compareKindKeepsFirst();
    void filterHidesRowsAndKeepsKeywordForRefresh();
    void withoutViewNothingIsFiltered();
    void checkAllCoversVisibleRowsOnly();
    void statusText_data();
    void statusText();
    void hundredThousandRowsSortAndFilter();
};

void TestModelEx::headerLabels()
{
    TableViewEx view;
    RecModel model(&view, Sample());
    // Column 0 returns no text although its label is a check sign. The other labels come back with
    // three spaces in front, even the empty one.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("   Name"));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QString("   "));
    QCOMPARE(model.flags(model.index(0, 0)),
             Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    model.SetCheckable(false);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TestModelEx::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<qint64>>("ids");
    // Names ignore case and equal names keep their order in both directions.
    QTest::newRow("text ascending") << 1 << int(Qt::AscendingOrder) << QList<qint64>{2, 3, 5, 1, 4};
    QTest::newRow("text descending")
        << 1 << int(Qt::DescendingOrder) << QList<qint64>{4, 1, 2, 3, 5};
    // Letters, an empty text and a negative number all read as 0; 10 after 9.
    QTest::newRow("number ascending")
        << 2 << int(Qt::AscendingOrder) << QList<qint64>{3, 4, 5, 2, 1};
    QTest::newRow("number descending")
        << 2 << int(Qt::DescendingOrder) << QList<qint64>{1, 2, 3, 4, 5};
    QTest::newRow("address ascending")
        << 3 << int(Qt::AscendingOrder) << QList<qint64>{4, 1, 5, 3, 2};
    // Not the ascending list reversed: records 1 and 5 share an address and stay in the order 1,
    // 5.
    QTest::newRow("address descending")
        << 3 << int(Qt::DescendingOrder) << QList<qint64>{2, 3, 1, 5, 4};
}

void TestModelEx::sortOrders()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<qint64>, ids);
    TableViewEx view;
    RecModel model(&view, Sample());
    view.setModel(&model);
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(model.Order(), ids);
}

void TestModelEx::textSortAgreesWithPinyinComparison()
{
    // With a reading table loaded, the sort's per-row keys must order exactly
    // like the pinyin comparison of the texts.
    QTemporaryDir moduleDir;
    QVERIFY(QDir().mkpath(moduleDir.filePath("res")));
    QVERIFY(QFile::copy(QStringLiteral(HALVERN_FIXTURES_DIR "/unihan_readings_small.txt"),
                        moduleDir.filePath("res/Unihan_Readings.txt")));
    // Kept so that the end of the test can put it back. The variable must point to the new folder
    // before Release(), since the next GetInstance() loads its readings from there.
    const QByteArray oldModuleDir = qgetenv("HALVERN_MODULE_DIR");
    qputenv("HALVERN_MODULE_DIR", QFile::encodeName(moduleDir.path() + "/"));
    PinyinManager::Release();
    // Without readings the comparison below would not exercise the pinyin order at all.
    QVERIFY(PinyinManager::GetInstance()->readingCount() > 0);

    // Mixes Chinese, Latin and mixed names, both cases, a digit and an empty text, so that keys of
    // different kinds meet in one sort.
    const QStringList names = {"张三", "章", "阿B", "abc", "ABD", "卢",  "吕", "驴",   "路", "",
                               "1",    "中", "二",  "Zz",  "张",  "a三", "az", "绿怒", "女"};
    QList<Rec> recs;
    for (int i = 0; i < names.size(); ++i)
        recs.append({i, names.at(i), "", ""});
    // Holds positions in names. Each record's id is its position too, so the sorted positions
    // compare directly with Order().
    QList<int> expected;
    for (int i = 0; i < names.size(); ++i)
        expected << i;
    PinyinManager* pinyin = PinyinManager::GetInstance();
    // Must be stable like the model's sort; otherwise names that compare equal could differ in
    // order without either side being wrong.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return pinyin->compare(names.at(a), names.at(b)) < 0; });

    TableViewEx view;
    RecModel model(&view, recs);
    view.setModel(&model);
    model.sort(1, Qt::AscendingOrder);
    QList<qint64> got = model.Order();
    QList<qint64> want;
    for (int i : qAsConst(expected))
        want << i;
    QCOMPARE(got, want);

    qputenv("HALVERN_MODULE_DIR", oldModuleDir);
    // Drops the instance holding the small table, so that later tests do not sort with its
    // readings.
    PinyinManager::Release();
}

void TestModelEx::sortKeepsChecksWithRecordsAndStoresState()
{
    TableViewEx view;
    RecModel model(&view, Sample());
    view.setModel(&model);
    model.SetRowChecked(0, true); // record 1
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(model.GetCheckedIds(), (QList<qint64>{1}));
    // The text order is 2, 3, 5, 1, 4, so record 1 moved from row 0 to row 3 and its check mark
    // went with it.
    QVERIFY(model.IsRowChecked(3));
    QCOMPARE(model.index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // A refresh sorts again by the stored column and order.
    model.sort(2, Qt::DescendingOrder);
    model.records = Sample();
    model.RefreshModel();
    QCOMPARE(model.Order(), (QList<qint64>{1, 2, 3, 4, 5}));

    // With one record there is nothing to reorder, yet column and order must still be stored.
    RecModel single(&view, {Sample().first()});
    single.sort(3, Qt::DescendingOrder);
    QCOMPARE(single.GetSortColumn(), 3);
    QCOMPARE(single.GetSortOrder(), Qt::DescendingOrder);
}

void TestModelEx::compareKindKeepsFirst()
{
    TableViewEx view;
    RecModel model(&view, Sample());
    view.setModel(&model);
    // The constructor already made column 3 an address column, and the first kind set for a column
    // stays. The order expected below is therefore the address order.
    model.SetColumnSortType(3, ModelEx::SORT_NUMBER); // stays an address column
    model.sort(3, Qt::AscendingOrder);
    QCOMPARE(model.Order(), (QList<qint64>{4, 1, 5, 3, 2}));
    // 4000000000 exceeds the signed 32-bit maximum of 2147483647, so a comparison through int
    // would fail here.
    QVERIFY(RecModel::CompareText("4000000000", "1", ModelEx::SORT_NUMBER) > 0);
    QVERIFY(RecModel::CompareText("200.0.0.1", "1.0.0.1", ModelEx::SORT_IPV4) > 0);
}

void TestModelEx::filterHidesRowsAndKeepsKeywordForRefresh()
{
    TableViewEx view;
    RecModel model(&view, {});
    view.setModel(&model);
    model.SetFilter("ab"); // typed while empty
    // Record 1 matches "ab" despite its capitals and record 3 matches through its address, so the
    // filter ignores case and looks beyond the name column.
    model.records = {{1, "xABx", "", ""}, {2, "none", "", ""}, {3, "", "", "ab.0"}};
    model.RefreshModel();
    QVERIFY(!view.isRowHidden(0));
    QVERIFY(view.isRowHidden(1));
    QVERIFY(!view.isRowHidden(2));
    model.SetFilter("");
    QVERIFY(!view.isRowHidden(1));
}

void TestModelEx::withoutViewNothingIsFiltered()
{
    RecModel model(nullptr, Sample());
    model.SetFilter("beta");
    // With no view there are no rows to hide, and the keyword is not even stored. Sorting needs no
    // view and works as usual.
    QCOMPARE(model.GetFilterKeyword(), QString());
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(model.Order(), (QList<qint64>{2, 3, 5, 1, 4}));
}

void TestModelEx::checkAllCoversVisibleRowsOnly()
{
    TableViewEx view;
    RecModel model(&view, Sample());
    view.setModel(&model);
    QSignalSpy all(&model, &ModelEx::AllCheckedChanged);
    model.SetFilter("alpha");
    // Pressing the header of column 0 toggles all visible rows. The filter leaves records 2, 3 and
    // 5, and three new check marks cause a single AllCheckedChanged.
    model.OnHeaderPressed(0);
    QCOMPARE(model.GetCheckedIds(), (QList<qint64>{2, 3, 5}));
    QCOMPARE(all.count(), 1);
    QVERIFY(model.IsAllChecked());
    auto* header = qobject_cast<TableViewHeaderEx*>(view.horizontalHeader());
    QVERIFY2(header->IsChecked(), "the header's box follows the model");

    // Filtering hides rows but does not renumber them: row 1 is still record 2.
    model.SetRowChecked(1, false);
    QVERIFY(!model.IsAllChecked());
    QCOMPARE(all.count(), 2);

    // Clearing the filter shows unchecked rows: no longer all checked.
    model.SetRowChecked(1, true);
    QVERIFY(model.IsAllChecked());
    model.SetFilter("");
    QVERIFY(!model.IsAllChecked());
    model.SetFilter("alpha");
    model.OnHeaderPressed(0); // all visible checked: unchecks them
    QVERIFY(model.GetCheckedIds().isEmpty());
}

// Both parameters count: 5095 and 5116 give the longer text with kind 8, while 5095 with kind 1
// reads plainly as online.
void TestModelEx::statusText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("5095, kind 8") << 5095 << 8 << "Online(bind alarm fail)";
    QTest::newRow("5116, kind 8") << 5116 << 8 << "Online(bind alarm fail)";
    QTest::newRow("5095, kind 1") << 5095 << 1 << "Online";
    QTest::newRow("0, kind 8") << 0 << 8 << "Online";
}

void TestModelEx::statusText()
{
    QFETCH(int, status);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(ModelEx::StatusText(status, kind), text);
    // Does not depend on the data row, and pins only the start of the text.
    QVERIFY(ModelEx::StatusText(7, 8).startsWith("Offline("));
}

void TestModelEx::hundredThousandRowsSortAndFilter()
{
    const int n = 100000;
    QList<Rec> recs;
    recs.reserve(n);
    for (int i = 0; i < n; ++i) {
        // 7919 shares no factor with 100000, so v takes each value from 0 to 99999 once, in
        // scattered order; i = 13 gives 102947 % 100000 = 2947. The largest product, about 792
        // million, still fits an int.
        const int v = (i * 7919) % n;
        // The address spells v in base 256: 99999 becomes 10.1.134.159.
        recs.append({i, QString("Device %1").arg(v), QString::number(v),
                     QString("10.%1.%2.%3").arg(v / 65536).arg((v / 256) % 256).arg(v % 256)});
    }
    TableViewEx view;
    RecModel model(&view, recs);
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    model.sort(1, Qt::AscendingOrder);
    model.sort(2, Qt::DescendingOrder);
    model.SetFilter("Device 9");
    // Lets the shown view handle its pending layout and paint events while the filter is on,
    // before it is removed.
    qApp->processEvents();
    model.SetFilter("");
    qApp->processEvents();

    // The last sort was by number, descending, and filtering must not disturb the record order:
    // 99999 stays first and 0 last.
    QCOMPARE(model.records.first().number, QString::number(n - 1));
    QCOMPARE(model.records.last().number, QString("0"));
}

HALVERN_TEST_MAIN(TestModelEx)
#include "tst_model_ex.moc"
