// Item table with check-all header: finding the row check boxes, the header
// box, the all-checked announcements and the indented items.
#include "test_env.h"

#include "widgets/custom_table_wdt.h"
#include "widgets/tableview_ex.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a checkable table with a check box and an item in each row. A change of any of these
// boxes calls the table's slot, which keeps the all-checked state and the header box up to date.
struct Fixture
{
    CustomTableWdt table;

    // Columns and rows are set before the cells are filled, because a QTableWidget takes no item
    // outside its current size.
    explicit Fixture(int rows)
    {
        table.SetCheckable(true);
        table.setColumnCount(2);
        table.SetHeaderLabels({QStringLiteral("\u221A"), "Name"});
        table.setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            auto* box = new QCheckBox;
            // Odd rows wrapped in a container, even rows placed directly.
            table.SetCellWidget(row, 0, box, row % 2 == 1);
            // The table is the context object, so the connection ends with it. The lambda holds
            // this, and the QObject member keeps the fixture from being copied away from that
            // address.
            QObject::connect(box, &QCheckBox::stateChanged, &table,
                             [this](int s) { table.slotAllCheckedChanged(s); });
            auto* item = new TableWidgetItemEx(QString("Row %1").arg(row));
            // The offset of 100 keeps the data apart from the row index: row 1 carries 101.
            item->setData(Qt::UserRole, 100 + row);
            table.setItem(row, 0, item);
        }
    }
    // Emits the header's own signal in place of a mouse click, so the table need not be shown.
    void PressHeader() { emit table.horizontalHeader()->sectionPressed(0); }
};

} // namespace

class TestCustomTableWdt : public QObject
{
    Q_OBJECT
private slots:
    void findsDirectAndWrappedBoxes();
    void headerBoxChecksAndUnchecksAll();
    void emptyTableHeaderPress();
    void announcesAllCheckedOnce();
    void labelsAndItems();
};

void TestCustomTableWdt::findsDirectAndWrappedBoxes()
{
    Fixture f(2);
    QVERIFY(f.table.GetRowCheckBox(0));
    QVERIFY(f.table.GetRowCheckBox(1));
    // Row 1 is wrapped, so this shows that GetCellWidget returns the box and not its container.
    QVERIFY(qobject_cast<QCheckBox*>(f.table.GetCellWidget(1, 0)));
    f.table.SetRowChecked(1, true);
    QVERIFY(f.table.IsRowChecked(1));
    QList<int> data;
    f.table.GetCheckedRowData(data);
    QCOMPARE(data, (QList<int>{101}));
    QVERIFY(!f.table.IsRowChecked(5)); // no such row: unchecked

    f.table.SetCheckable(false);
    data = {7};
    // When the table is not checkable the list is left as it was; it is not even cleared, so 7
    // remains.
    f.table.GetCheckedRowData(data);
    QCOMPARE(data, (QList<int>{7}));
}

void TestCustomTableWdt::headerBoxChecksAndUnchecksAll()
{
    Fixture f(3);
    f.table.SetRowChecked(0, true);
    // One of three rows is checked: the first press completes the set, and the second clears it.
    f.PressHeader();
    QVERIFY(f.table.IsAllChecked());
    f.PressHeader();
    for (int row = 0; row < 3; ++row)
        QVERIFY(!f.table.IsRowChecked(row));
}

void TestCustomTableWdt::emptyTableHeaderPress()
{
    Fixture f(0);
    QSignalSpy all(&f.table, &CustomTableWdt::AllCheckedChanged);
    emit f.table.horizontalHeader()->sectionPressed(1);
    // With no rows the stored state and the count differ: the press sets the state to true, while
    // IsAllChecked is false, and nothing is announced.
    QVERIFY(f.table.GetAllCheckedState());
    QCOMPARE(all.count(), 0);
    QVERIFY(!f.table.IsAllChecked());

    // Filled and partly unchecked, the next update announces false.
    f.table.setRowCount(2);
    // These boxes are placed without the fixture's connection, so the slot has to be called by
    // hand after a row is checked.
    f.table.setCellWidget(0, 0, new QCheckBox);
    f.table.setCellWidget(1, 0, new QCheckBox);
    f.table.SetRowChecked(0, true);
    f.table.slotAllCheckedChanged();
    QCOMPARE(all.count(), 1);
    QCOMPARE(all.at(0).at(0).toBool(), false);
}

void TestCustomTableWdt::announcesAllCheckedOnce()
{
    Fixture f(2);
    auto* header = qobject_cast<TableViewHeaderEx*>(f.table.horizontalHeader());
    QSignalSpy all(&f.table, &CustomTableWdt::AllCheckedChanged);
    // Two boxes change in this press, yet it is announced once: only a change of the overall state
    // counts.
    f.PressHeader();
    QCOMPARE(all.count(), 1);
    QVERIFY(header->IsChecked());
    f.table.SetRowChecked(0, false);
    QCOMPARE(all.count(), 2);
    QCOMPARE(all.last().at(0).toBool(), false);
    f.table.SetRowChecked(0, true);
    QCOMPARE(all.count(), 3);
    QCOMPARE(all.last().at(0).toBool(), true);

    // bupdate clears the state even though every row is still checked.
    f.table.slotAllCheckedChanged(0, true);
    QCOMPARE(all.count(), 4);
    QVERIFY(!f.table.GetAllCheckedState());
    QVERIFY(!header->IsChecked());
}

void TestCustomTableWdt::labelsAndItems()
{
    Fixture f(1);
    // The check mark given as label for column 0 reads back as empty text, while the other label
    // gets three leading spaces.
    QCOMPARE(f.table.horizontalHeaderItem(0)->text(), QString());
    QCOMPARE(f.table.horizontalHeaderItem(1)->text(), QString("   Name"));
    auto* item = static_cast<TableWidgetItemEx*>(f.table.item(0, 0));
    // text() includes the three spaces of indent, so code that needs the plain string has to use
    // GetText().
    QCOMPARE(item->text(), QString("   Row 0"));
    QCOMPARE(item->GetText(), QString("Row 0"));
    // The item is neither editable nor checkable itself; the check state lives in the cell's box.
    QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

HALVERN_TEST_MAIN(TestCustomTableWdt)
#include "tst_custom_table_wdt.moc"
