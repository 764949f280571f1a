// Picture grid: highlight of the clicked tile and check marks by key across
// pages.
#include "test_env.h"

#include "widgets/pic_table_widget.h"

#include <QCheckBox>
#include <QtTest>

namespace {

class Tile : public QWidget, public PicTileItf
{
public:
    Tile(qint64 key, bool withBox)
        : m_key(key)
        , m_box(withBox ? new QCheckBox(this) : nullptr)
    {}
    qint64 GetKey() const override { return m_key; }
    QCheckBox* GetCheckBox() const override { return m_box; }
    void SetChecked(bool on) override { highlighted = on; }

    bool highlighted = false;

private:
    qint64 m_key;
    QCheckBox* m_box;
};

// Two rows of two tiles (keys 1 to 4); the last cell stays empty when asked.
struct Fixture
{
    PicTableWidget grid;
    Tile* tiles[4] = {};

    explicit Fixture(bool withBoxes = true, bool emptyLast = false)
    {
        grid.setRowCount(2);
        grid.setColumnCount(2);
        for (int i = 0; i < 4; ++i) {
            if (emptyLast && i == 3)
                continue;
            tiles[i] = new Tile(i + 1, withBoxes);
            grid.setCellWidget(i / 2, i % 2, tiles[i]);
        }
    }
};

} // namespace

class TestPicTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void highlightFollowsClicks();
    void allChecked();
    void checkedKeysAcrossPages();
};

void TestPicTableWidget::highlightFollowsClicks()
{
    Fixture f(true, true);
    f.grid.OnCellClicked(0, 0);
    f.grid.OnCellClicked(0, 0);
    QVERIFY(f.tiles[0]->highlighted);
    f.grid.OnCellClicked(1, 1); // empty cell
    QVERIFY(!f.tiles[0]->highlighted);
    f.grid.OnCellClicked(0, 0); // still the remembered cell
    QVERIFY(!f.tiles[0]->highlighted);
    f.grid.OnCellClicked(0, 1);
    f.grid.OnCellClicked(0, 0);
    QVERIFY(f.tiles[0]->highlighted && !f.tiles[1]->highlighted);
}

void TestPicTableWidget::allChecked()
{
    Fixture noBoxes(false);
    QVERIFY(!noBoxes.grid.IsAllChecked());
    PicTableWidget empty;
    QVERIFY(empty.IsAllChecked());
    Fixture f;
    f.grid.SetAllChecked(true);
    QVERIFY(f.grid.IsAllChecked());
    f.tiles[2]->GetCheckBox()->setChecked(false);
    QVERIFY(!f.grid.IsAllChecked());
}

void TestPicTableWidget::checkedKeysAcrossPages()
{
    Fixture f;
    f.grid.SetCheckedKeys({2, 3, 99});
    QList<qint64> keys;
    f.grid.GetCheckedKeys(keys);
    QCOMPARE(keys, (QList<qint64>{2, 3}));
    f.grid.SetCheckedKeys({98, 99}); // keys of another page change nothing
    keys.clear();
    f.grid.GetCheckedKeys(keys);
    QCOMPARE(keys, (QList<qint64>{2, 3}));

    // Keys 50 and 60 come from other pages; key 1 was checked before and is now not.
    QList<qint64> selection{50, 1, 60};
    f.grid.UpdateCheckedKeys(selection);
    QCOMPARE(selection, (QList<qint64>{50, 60, 2, 3}));
    f.grid.SetAllChecked(false);
    f.grid.UpdateCheckedKeys(selection);
    QCOMPARE(selection, (QList<qint64>{50, 60}));

    f.grid.SelectByKey(4);
    QCOMPARE(f.grid.currentRow(), 1);
    QCOMPARE(f.grid.currentColumn(), 1);
}

HALVERN_TEST_MAIN(TestPicTableWidget)
#include "tst_pic_table_widget.moc"
