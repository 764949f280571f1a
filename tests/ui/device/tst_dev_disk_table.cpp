// The disk distribution table: the bar's segments as painted, and dragging
// along the bar to set a row's added amount.

#include "device/dev_disk_table_view.h"
#include "test_env.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

class DevDiskTableTest : public QObject
{
    Q_OBJECT

    QList<DiskDistributeInfo> m_disks;
    QList<int> m_added;
    QStandardItemModel* m_model = nullptr;
    DevDiskTableView* m_view = nullptr;

    // Sends a move with the given buttons held to the view's viewport.
    void move(const QPoint& pos, Qt::MouseButtons buttons)
    {
        QMouseEvent e(QEvent::MouseMove, pos, m_view->viewport()->mapToGlobal(pos), Qt::NoButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &e);
    }

    QImage grabRow(int row)
    {
        const QRect cell = m_view->visualRect(m_model->index(row, 1));
        return m_view->viewport()->grab(cell).toImage();
    }

    static int countColour(const QImage& img, int y, QRgb rgb)
    {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
        return n;
    }

private slots:
    void init()
    {
        // 100 units: 20 used otherwise, 30 assigned, 50 free; the second disk
        // has nothing assigned.
        m_disks = {{"disk1", 100, 50, 30}, {"disk2", 100, 60, 0}};
        m_added = {0, 10};
        m_model = new QStandardItemModel(2, 3, this);
        m_view = new DevDiskTableView;
        m_view->setModel(m_model);
        m_view->SetData(&m_disks, &m_added);
        m_view->verticalHeader()->setDefaultSectionSize(60);
        m_view->setColumnWidth(0, 100);
        m_view->setColumnWidth(1, 201); // W = 200
        m_view->setColumnWidth(2, 80);
        m_view->resize(420, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
    }

    void cleanup()
    {
        delete m_view;
        delete m_model;
    }

    void barSegments()
    {
        const QImage first = grabRow(0);
        const int y = first.height() / 2;
        // 201 pixels: 20% used (40), 30% assigned (60), nothing added.
        QCOMPARE(countColour(first, y, qRgb(0xFF, 0, 0)), 40);
        QVERIFY(qAbs(countColour(first, y, qRgb(0, 0, 0xFF)) - 60) <= 1);
        QCOMPARE(countColour(first, y, qRgb(0, 0xFF, 0)), 0);

        const QImage second = grabRow(1);
        QCOMPARE(countColour(second, y, qRgb(0, 0, 0xFF)), 0); // nothing assigned
        QVERIFY(qAbs(countColour(second, y, qRgb(0, 0xFF, 0)) - 20) <= 1);
    }

    void dragSetsTheAddedAmount()
    {
        QSignalSpy changed(m_view, &DevDiskTableView::data_changed);
        const int rowY = m_view->visualRect(m_model->index(0, 1)).center().y();
        // The added segment of disk1 starts at 100 + trunc(50 * 200 / 100) = 200.
        move(QPoint(250, rowY), Qt::LeftButton);
        QCOMPARE(m_added[0], 25);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);

        // Left of the segment's start the last amount stays.
        move(QPoint(150, rowY), Qt::LeftButton);
        QCOMPARE(m_added[0], 25);
        // Without a button nothing changes.
        move(QPoint(290, rowY), Qt::NoButton);
        QCOMPARE(m_added[0], 25);
        // Over the name column nothing changes either.
        move(QPoint(50, rowY), Qt::LeftButton);
        QCOMPARE(m_added[0], 25);
        QCOMPARE(changed.count(), 1);
        // At the bar's right end the added amount is about the free amount.
        move(QPoint(300, rowY), Qt::LeftButton);
        QCOMPARE(m_added[0], 50);
    }

    void zeroCapacityRowIsLeftAlone()
    {
        m_disks[1].total = 0;
        m_disks[1].free = 0;
        const int rowY = m_view->visualRect(m_model->index(1, 1)).center().y();
        move(QPoint(250, rowY), Qt::LeftButton);
        QCOMPARE(m_added[1], 10);
        grabRow(1); // paints without dividing by zero
    }
};

HALVERN_TEST_MAIN(DevDiskTableTest)
#include "tst_dev_disk_table.moc"
