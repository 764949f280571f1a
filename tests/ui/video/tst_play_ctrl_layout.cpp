// The layout chooser: which built-in buttons the Default section offers and
// where, the M*N row, the custom row rebuilt on every showing, and what a
// choice emits.

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include "video/play_ctrl_layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// "row,col:label" of every shown Default item, in grid order.
QStringList defaultCells(PlayCtrlLayout& pop)
{
    auto* grid = pop.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QMap<QPair<int, int>, QString> cells;
    for (int i = 0; i < grid->count(); ++i) {
        auto* item = dynamic_cast<GridItemWidget*>(grid->itemAt(i)->widget());
        if (!item || item->isHidden())
            continue;
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        cells.insert(qMakePair(r, c), item->m_button->objectName());
    }
    QStringList out;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        out << QStringLiteral("%1,%2:%3").arg(it.key().first).arg(it.key().second).arg(*it);
    return out;
}

CCustomLayout custom(unsigned id, int rows, int cols, unsigned panes, QList<int> cells)
{
    CCustomLayout rec;
    rec.id = id;
    rec.rows = rows;
    rec.cols = cols;
    rec.windowCount = panes;
    rec.cells = cells;
    return rec;
}

} // namespace

class TestPlayCtrlLayout : public QObject
{
    Q_OBJECT

private slots:
    void defaultOffer()
    {
        PlayCtrlLayout pop(nullptr, true);
        const QStringList cells = defaultCells(pop);
        QCOMPARE(cells.size(), 18);
        QCOMPARE(cells.first(), QStringLiteral("0,0:btnScreen1"));
        QCOMPARE(cells.at(1), QStringLiteral("0,1:btnScreen3"));
        QCOMPARE(cells.at(8), QStringLiteral("0,8:btnScreen9"));
        QCOMPARE(cells.at(9), QStringLiteral("1,0:btnScreen10_1"));
        QCOMPARE(cells.last(), QStringLiteral("1,8:btnScreen64"));
        QVERIFY(pop.Items().value(1)->isHidden());
        QVERIFY(pop.Items().value(6)->isHidden());
        QVERIFY(pop.MNItem()->isHidden());
        QVERIFY(!pop.Items().contains(5));
    }

    void layoutLists_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("13 ids: rows of 7 and 6")
            << QList<int>{0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}
            << QStringList{"0,0:btnScreen1",    "0,1:btnScreen3",    "0,2:btnScreen4",
                           "0,3:btnScreen4_1",  "0,4:btnScreen5_2",  "0,5:btnScreen6",
                           "0,6:btnScreen7",    "1,0:btnScreen8",    "1,1:btnScreen9",
                           "1,2:btnScreen10_1", "1,3:btnScreen10_2", "1,4:btnScreen13",
                           "1,5:btnScreen16"};
        QTest::newRow("ascending whatever the order")
            << QList<int>{20, 0} << QStringList{"0,0:btnScreen1", "1,0:btnScreen64"};
        QTest::newRow("M*N row first")
            << QList<int>{21, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
            << QStringList{"0,0:ScreenMN", "1,0:btnScreen1", "1,8:btnScreen9", "2,0:btnScreen10_1",
                           "2,8:btnScreen64"};
        QTest::newRow("empty") << QList<int>{} << QStringList{};
        QTest::newRow("-1 dropped, 5 counts")
            << QList<int>{-1, 5, 0, 3} << QStringList{"0,0:btnScreen1", "0,1:btnScreen4"};
    }
    void layoutLists()
    {
        QFETCH(QList<int>, list);
        QFETCH(QStringList, expected);
        PlayCtrlLayout pop(nullptr, false);
        pop.SetLayoutList(list);
        QStringList cells = defaultCells(pop);
        if (expected.size() == 5 && cells.size() == 19) // M*N row: spot checks
            cells = QStringList{cells.at(0), cells.at(1), cells.at(9), cells.at(10), cells.at(18)};
        QCOMPARE(cells, expected);
        QCOMPARE(pop.MNItem()->isHidden(), !list.contains(21));
    }

    void choosingEmitsAndCloses()
    {
        PlayCtrlLayout pop(nullptr, false);
        QSignalSpy chosen(&pop, &PlayCtrlLayout::OnClickLayout);
        pop.show();
        pop.Items().value(7)->m_button->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 7);
        QVERIFY(!pop.isVisible());

        pop.show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&pop, &deactivate);
        QVERIFY(!pop.isVisible());
        QCOMPARE(chosen.count(), 1);
    }

    void customRow()
    {
        PlayCtrlLayout pop(nullptr, true);
        QList<CCustomLayout> stored{custom(23, 3, 3, 6, {7, 7, -1, 7, 7, -1, -1, -1, -1}),
                                    custom(26, 1, 1, 0, {-1}),
                                    custom(27, 3, 3, 9, QVector<int>(9, -1).toList())};
        pop.SetCustomLayoutSource([&stored] { return stored; });
        QSignalSpy chosen(&pop, &PlayCtrlLayout::OnClickLayout);

        pop.show();
        QVERIFY(!pop.CustomSection()->isHidden());
        const QList<GridCustomWidget*> buttons = pop.CustomButtons();
        QCOMPARE(buttons.size(), 2); // the 0-pane record gets none
        QCOMPARE(buttons.at(0)->m_label->text(), QStringLiteral("6"));
        QCOMPARE(buttons.at(1)->m_label->text(), QStringLiteral("9"));
        auto* grid = pop.findChild<QGridLayout*>(QStringLiteral("gridlayout_custom"));
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), pop.EditItem());
        QCOMPARE(grid->itemAtPosition(0, 2)->widget(), buttons.at(1));
        buttons.at(1)->m_button->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 27);

        // Each showing rebuilds the row; with nothing stored it is hidden.
        stored.removeLast();
        pop.show();
        QCOMPARE(pop.CustomButtons().size(), 1);
        pop.hide();
        stored.clear();
        pop.show();
        QVERIFY(pop.CustomSection()->isHidden());
    }

    void customRowHiddenWhenNotOffered()
    {
        PlayCtrlLayout pop(nullptr, false);
        pop.SetCustomLayoutSource([] {
            return QList<CCustomLayout>{custom(22, 1, 2, 2, {-1, -1})};
        });
        pop.show();
        QVERIFY(pop.CustomSection()->isHidden());
        QCOMPARE(pop.CustomButtons().size(), 1);
    }

    // What the library stores is what the row offers; Edit runs the
    // registered editor with the pop-up's parent and the next showing sees
    // what it saved.
    void libraryLayoutsAndEditor()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QWidget bar;
        PlayCtrlLayout pop(&bar, true);
        pop.show();
        QVERIFY(!pop.CustomSection()->isHidden()); // Edit is offered to make the first one
        QCOMPARE(pop.CustomButtons().size(), 0);

        QWidget* editorParent = nullptr;
        PlayCtrlLayout::SetCustomLayoutEditor([&](QWidget* parent) {
            editorParent = parent;
            QList<CCustomLayout> all;
            svc->CustomLayoutGetElement(all);
            all[3] = custom(25, 2, 3, 3, {0, 0, -1, 0, 0, -1});
            QCOMPARE(svc->CustomLayoutSetElement(all), 0);
        });
        pop.EditItem()->m_button->click();
        PlayCtrlLayout::SetCustomLayoutEditor({});
        QCOMPARE(editorParent, &bar);
        QVERIFY(!pop.isVisible());

        pop.show();
        QCOMPARE(pop.CustomButtons().size(), 1);
        QCOMPARE(pop.CustomButtons().at(0)->m_label->text(), QStringLiteral("3"));
        QSignalSpy chosen(&pop, &PlayCtrlLayout::OnClickLayout);
        pop.CustomButtons().at(0)->m_button->click();
        QCOMPARE(chosen.at(0).at(0).toInt(), 25);
        // The icon carries the drawn windows.
        const QImage icon = pop.CustomButtons().at(0)->m_button->icon().pixmap(24, 20).toImage();
        QVERIFY(qAlpha(icon.pixel(0, 10)) > 0);
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestPlayCtrlLayout)
#include "tst_play_ctrl_layout.moc"
