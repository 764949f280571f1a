// The home page: drops between and inside its areas, the tiles' close
// button, the collapsible sections and the column rules.

#include "frame/custom_form.h"
#include "frame/module_btn.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/custom_height_label.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// Each test and each data row gets a fresh page from init() with the same three lists of button
// ids, changes it through real clicks or simulated drops, and compares the whole lists afterwards.
// Comparing whole lists also catches a button that is lost, doubled or moved in an area that
// should not change. The page takes the place of a drop from the mouse cursor, so a test sets the
// cursor with aim() before it calls drop().
class TestHomePage : public QObject
{
    Q_OBJECT

    CustomForm* form = nullptr;

    // Page drops are aimed at the middle of a widget, or at a point of the
    // page when no widget is named.
    static void settle()
    {
        // Several rounds, because handling one layout request can post the next: an outer layout
        // has to settle before the inner one gets its final geometry. aim() relies on those
        // positions.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Moves the real cursor, since the events sent by drop() carry the fixed point (5, 5) and say
    // nothing about the target. pagePoint is in page coordinates and is used when target is null.
    void aim(QWidget* target, const QPoint& pagePoint = QPoint())
    {
        QCursor::setPos(target ? target->mapToGlobal(target->rect().center())
                               : form->mapToGlobal(pagePoint));
    }

    // Plays a drag from an area onto the frame named frameName. type names the area the button
    // comes from and id the button itself; both travel as properties of the mime data, not as a
    // data format. The result tells whether the frame accepted the drop.
    bool drop(const char* frameName, const QString& type, int id)
    {
        auto* frame = form->findChild<QWidget*>(QLatin1String(frameName));
        // Three widgets of the page carry this name, as styledNames counts, and a search for a
        // plain QWidget may return one of the others. Asking for the DropFrame type picks the one
        // that handles drops.
        if (QLatin1String(frameName) == QLatin1String("NormalCentralFrame"))
            frame = form->findChild<DropFrame*>(QStringLiteral("NormalCentralFrame"));
        QMimeData data;
        data.setProperty("type", type);
        data.setProperty("id", id);
        // A drop goes to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &enter);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts as refused, so that a true result can only come from a handler that accepted the
        // drop.
        event.setAccepted(false);
        QCoreApplication::sendEvent(frame, &event);
        return event.isAccepted();
    }

    // Widgets of owner named name, not counting those inside the module
    // buttons the owner holds.
    static int named(QWidget* owner, const QString& name)
    {
        int count = 0;
        for (QWidget* w : owner->findChildren<QWidget*>(name)) {
            QWidget* p = w->parentWidget();
            // Climbs from the widget found until it meets the owner or a module button. The owner
            // is tested first, so this also works when the owner is itself a tile or a row.
            while (p != owner && !qobject_cast<ModuleBtn*>(p) && !qobject_cast<IconBtn*>(p))
                p = p->parentWidget();
            // Adds 1 if the climb ended at the owner and 0 if a button inside the owner stopped
            // it.
            count += p == owner;
        }
        return count;
    }

    // Reads a list such as "20 23 11" into numbers, so the data rows can show whole lists as text.
    // An empty string gives an empty list.
    static QList<int> ids(const QString& text)
    {
        QList<int> list;
        for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            list << part.toInt();
        return list;
    }

private slots:
    void initTestCase() { QCOMPARE(HalvernTest::loginAdmin(), 0); }

    void init()
    {
        // A new page for each row, so an arrangement made by one row does not reach the next
        // through the widget. cleanup() deletes it, also after a failed test.
        form = new CustomForm;
        form->resize(1280, 1200);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->LoadBtnLayout();
        form->RefreshPage();
        settle();
        // The expected starting lists, which the data rows below take for granted. Together they
        // hold the ids 1 to 24, each exactly once.
        QCOMPARE(form->CommonBtns(), ids("1 2 4 10 3 11 7 16 14"));
        QCOMPARE(form->BasicBtns(), ids("5 6 8 9 12 13 15 17 18 19 21 22 24"));
        QCOMPARE(form->SmartBtns(), ids("20 23"));
        QVERIFY(form->Tile(2)->isVisible());
        // A button has a tile and a row, and the area it belongs to decides which of them shows:
        // button 5 is in the basic section, so its tile exists but stays hidden.
        QVERIFY(!form->Tile(5)->isVisible());
        QVERIFY(form->BasicRow(5)->isVisible());
    }

    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void closeButton_data()
    {
        QTest::addColumn<bool>("smartOpen");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("basic");
        QTest::addColumn<QString>("smart");
        QTest::addColumn<bool>("smartOpenAfter");
        // The closed tile goes to the end of its own section, and that section opens if it was
        // shut. Tile 4 belongs to the basic section, so the smart section, open at the start, is
        // closed afterwards; with tile 11 it is the other way round.
        QTest::newRow("basic tile") << true << 4 << "5 6 8 9 12 13 15 17 18 19 21 22 24 4"
                                    << "20 23" << false;
        QTest::newRow("smart tile, basic open")
            << false << 11 << "5 6 8 9 12 13 15 17 18 19 21 22 24"
            << "20 23 11" << true;
    }

    void closeButton()
    {
        QFETCH(bool, smartOpen);
        QFETCH(int, id);
        QFETCH(QString, basic);
        QFETCH(QString, smart);
        QFETCH(bool, smartOpenAfter);
        if (smartOpen)
            QTest::mouseClick(form->SmartHeader(), Qt::LeftButton);
        QCOMPARE(form->IsSmartOpen(), smartOpen);
        ModuleBtn* tile = form->Tile(id);
        QPushButton* close = tile->CloseButton();
        // The close button shows while the pointer is over the tile. Enter and leave are sent as
        // events, so the result does not depend on where the real cursor happens to be.
        QVERIFY(!close->isVisible());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(tile, &enter);
        QVERIFY(close->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tile, &leave);
        QVERIFY(!close->isVisible());
        // The leave event has just hidden the button, so the tile is entered once more before the
        // click.
        QCoreApplication::sendEvent(tile, &enter);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!form->CommonBtns().contains(id));
        QCOMPARE(form->BasicBtns(), ids(basic));
        QCOMPARE(form->SmartBtns(), ids(smart));
        QCOMPARE(form->IsSmartOpen(), smartOpenAfter);
        QVERIFY(!tile->isVisible());
        // Button and section are checked together: the row can be visible only if the section that
        // holds it was opened.
        QVERIFY((smartOpenAfter ? form->SmartRow(id) : form->BasicRow(id))->isVisible());
    }

    // target: the widget under the cursor ("tile N", "basic N", "smart N"),
    // or "empty" for the page's bottom right corner, below every button.
    void drops_data()
    {
        QTest::addColumn<bool>("smartOpen");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("basic");
        QTest::addColumn<QString>("smart");
        const QString common = "1 2 4 10 3 11 7 16 14";
        const QString basic = "5 6 8 9 12 13 15 17 18 19 21 22 24";
        const QString smart = "20 23";
        // A tile dropped on a row is put in front of it: 4 lands on 6 and the list begins 5 4 6.
        // With no row under the cursor, as in the next row of data, it goes to the end.
        QTest::newRow("tile on a basic row") << false << "basicFrame"
                                             << "NormalCentralFrame" << 4 << "basic 6"
                                             << "1 2 10 3 11 7 16 14"
                                             << "5 4 6 8 9 12 13 15 17 18 19 21 22 24" << smart;
        QTest::newRow("tile below the last row") << false << "basicFrame"
                                                 << "NormalCentralFrame" << 4 << "empty"
                                                 << "1 2 10 3 11 7 16 14"
                                                 << "5 6 8 9 12 13 15 17 18 19 21 22 24 4" << smart;
        // The button's own section wins over the place of the drop. Button 11 belongs to the smart
        // section, so row 6 under the cursor does not count and 11 is appended to the smart list;
        // the row after this shows the reverse with button 2.
        QTest::newRow("smart tile on the basic section")
            << false << "basicFrame"
            << "NormalCentralFrame" << 11 << "basic 6"
            << "1 2 4 10 3 7 16 14" << basic << "20 23 11";
        QTest::newRow("basic tile on the smart section")
            << true << "smartFrame"
            << "NormalCentralFrame" << 2 << "smart 20"
            << "1 4 10 3 11 7 16 14"
            << "5 6 8 9 12 13 15 17 18 19 21 22 24 2" << smart;
        QTest::newRow("smart tile on a smart row") << true << "smartFrame"
                                                   << "NormalCentralFrame" << 11 << "smart 23"
                                                   << "1 2 4 10 3 7 16 14" << basic << "20 11 23";
        // Into the grid the rule is the same as into a section: 5 is inserted in front of tile 2,
        // giving 1 5 2, and on empty space the button goes to the end, as 23 does below.
        QTest::newRow("row on a tile") << false << "NormalCentralFrame"
                                       << "basicFrame" << 5 << "tile 2"
                                       << "1 5 2 4 10 3 11 7 16 14"
                                       << "6 8 9 12 13 15 17 18 19 21 22 24" << smart;
        QTest::newRow("smart row on empty grid space")
            << true << "NormalCentralFrame"
            << "smartFrame" << 23 << "empty"
            << "1 2 4 10 3 11 7 16 14 23" << basic << "20";
        // Inside one area the two buttons swap and nothing between them shifts: 1 and 16 trade
        // their places at the first and eighth position. An insertion would have moved the tiles
        // in between.
        QTest::newRow("tiles change places") << false << "NormalCentralFrame"
                                             << "NormalCentralFrame" << 1 << "tile 16"
                                             << "16 2 4 10 3 11 7 1 14" << basic << smart;
        // With no tile to swap with, the arrangement stays as it was. The drop still counts as
        // accepted, because drops() expects true for each row.
        QTest::newRow("tile on empty grid space stays")
            << false << "NormalCentralFrame"
            << "NormalCentralFrame" << 1 << "empty" << common << basic << smart;
        QTest::newRow("basic rows change places") << false << "basicFrame"
                                                  << "basicFrame" << 5 << "basic 9" << common
                                                  << "9 6 8 5 12 13 15 17 18 19 21 22 24" << smart;
        QTest::newRow("smart rows change places")
            << true << "smartFrame"
            << "smartFrame" << 23 << "smart 20" << common << basic << "23 20";
    }

    void drops()
    {
        QFETCH(bool, smartOpen);
        QFETCH(QString, frame);
        QFETCH(QString, type);
        QFETCH(int, id);
        QFETCH(QString, target);
        QFETCH(QString, common);
        QFETCH(QString, basic);
        QFETCH(QString, smart);
        if (smartOpen)
            QTest::mouseClick(form->SmartHeader(), Qt::LeftButton);
        // Opening the smart section moves rows about, so the layout has to come to rest before a
        // row's position is turned into a cursor position.
        settle();
        const QStringList t = target.split(QLatin1Char(' '));
        if (t[0] == QLatin1String("tile"))
            aim(form->Tile(t[1].toInt()));
        else if (t[0] == QLatin1String("basic"))
            aim(form->BasicRow(t[1].toInt()));
        else if (t[0] == QLatin1String("smart"))
            aim(form->SmartRow(t[1].toInt()));
        else
            aim(nullptr, QPoint(form->width() - 400, form->height() - 5));
        // The corner aimed at in the "empty" case is (880, 1195) on a page of 1280 by 1200, which
        // is why init() makes the page so tall.
        QVERIFY(drop(frame.toLatin1().constData(), type, id));
        QCOMPARE(form->CommonBtns(), ids(common));
        QCOMPARE(form->BasicBtns(), ids(basic));
        QCOMPARE(form->SmartBtns(), ids(smart));
        // The lists alone would not show a tile that was entered but left hidden, such as tile 5
        // after its row was dropped on the grid.
        for (int b : form->CommonBtns())
            QVERIFY(form->Tile(b)->isVisible());
    }

    // A page tab dragged onto the home page is refused and changes nothing.
    void pageDragIgnored()
    {
        // The cursor is over a tile, a target that would take a button, so the refusal can only be
        // due to the type "1003", which is not the name of one of the areas.
        aim(form->Tile(2));
        for (const char* frame : {"NormalCentralFrame", "basicFrame", "smartFrame"})
            QVERIFY(!drop(frame, QStringLiteral("1003"), 5));
        QCOMPARE(form->CommonBtns(), ids("1 2 4 10 3 11 7 16 14"));
        QCOMPARE(form->BasicBtns(), ids("5 6 8 9 12 13 15 17 18 19 21 22 24"));
    }

    void sectionsAndClicks()
    {
        // A click on the open section's header opens the other one.
        QTest::mouseClick(form->BasicHeader(), Qt::LeftButton);
        QVERIFY(form->IsSmartOpen());
        QVERIFY(!form->BasicHeader()->isChecked());
        QVERIFY(form->SmartRow(20)->isVisible());
        QVERIFY(!form->BasicRow(5)->isVisible());
        // The same header is clicked again while its section is closed, and now it opens that
        // section. The smart header is then tried in both states as well, so one of the two
        // sections is open after each click.
        QTest::mouseClick(form->BasicHeader(), Qt::LeftButton);
        QVERIFY(!form->IsSmartOpen());
        QTest::mouseClick(form->SmartHeader(), Qt::LeftButton);
        QVERIFY(form->IsSmartOpen());
        QTest::mouseClick(form->SmartHeader(), Qt::LeftButton);
        QVERIFY(!form->IsSmartOpen());
        QVERIFY(form->BasicRow(5)->isVisible());

        QSignalSpy desc(form, &CustomForm::sigBasicBtnClicked);
        QSignalSpy tiles(form->CommonGroup(), &QButtonGroup::idClicked);
        QTest::mouseClick(form->Tile(4)->DescLabel(), Qt::LeftButton);
        // value(0) gives an empty QVariant when no signal came, so the comparison fails with 0
        // instead of reading past the end of the spy's list.
        QCOMPARE(desc.value(0).value(0).toInt(), 4);
        // Clicked near the corner, away from the description label: this click must reach the tile
        // and be reported by the button group, while a click on the label has a signal of its own.
        QTest::mouseClick(form->Tile(10), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(tiles.value(0).value(0).toInt(), 10);
    }

    // The skins select these widgets by the names the constructors give
    // over the form's own names; a name left as the form has it goes unstyled.
    void styledNames_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        // Three widgets of the page share one name: the column, its content and its drop frame.
        // Each of the three rows therefore expects a count of 3 while checking that a different
        // form name is gone.
        QTest::newRow("Common column") << "page"
                                       << "NormalFrame"
                                       << "NormalCentralFrame" << 3;
        QTest::newRow("Common content") << "page"
                                        << "commonAreaWdt"
                                        << "NormalCentralFrame" << 3;
        QTest::newRow("Common drop frame") << "page"
                                           << "NormalCentralFrameBg"
                                           << "NormalCentralFrame" << 3;
        QTest::newRow("Common title") << "page"
                                      << "label"
                                      << "CommonLbl" << 1;
        QTest::newRow("Basic header") << "page"
                                      << "basicBtn"
                                      << "RightBasicBtn" << 1;
        QTest::newRow("Basic content") << "page"
                                       << "basicAreaWdt"
                                       << "FrameAreaWdt" << 1;
        QTest::newRow("Smart header") << "page"
                                      << "smartBtn"
                                      << "RightSmartBtn" << 1;
        QTest::newRow("tile close") << "tile"
                                    << "closeModuleBtn"
                                    << "ModuleClose" << 1;
        QTest::newRow("tile name") << "tile"
                                   << "name"
                                   << "NameFrameBtn" << 1;
        QTest::newRow("tile description") << "tile"
                                          << "desc"
                                          << "DescFrameBtn" << 1;
        QTest::newRow("row form") << "row"
                                  << "frame"
                                  << "IconBtnFrame" << 1;
        QTest::newRow("row name") << "row"
                                  << "lblName"
                                  << "IconNameLbl" << 1;
    }

    void styledNames()
    {
        QFETCH(QString, owner);
        QFETCH(QString, formName);
        QFETCH(QString, name);
        QFETCH(int, count);
        // The casts give the branches of the conditional one common type, since a tile, a row and
        // the page are different classes.
        QWidget* w = owner == "tile"  ? static_cast<QWidget*>(form->Tile(1))
                     : owner == "row" ? static_cast<QWidget*>(form->BasicRow(5))
                                      : form;
        // The form's name must not remain and the new name must occur exactly as often as given.
        // Names inside the tiles and rows are not counted for the page, or each button would add
        // its own.
        QCOMPARE(named(w, formName), 0);
        QCOMPARE(named(w, name), count);
        // The word boundary at the end keeps a longer name from passing for a shorter one:
        // "#ModuleCloseX" would not count as a rule for ModuleClose.
        const QRegularExpression selector(QStringLiteral("#%1\\b").arg(name));
        for (const char* skin : {"style_white.qss", "style_black.qss"}) {
            QFile qss(QStringLiteral(HALVERN_SOURCE_DIR "/res/") + skin);
            QVERIFY(qss.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(qss.readAll()).contains(selector), skin);
        }
    }

    void columns()
    {
        // The first argument tells whether the window is maximised. At 1920 wide the page goes to
        // four columns of big tiles, and the sizes are compared both as the page reports them and
        // on a real tile.
        form->AdjustToWindow(true, 1920, 1040);
        QCOMPARE(form->Columns(), 4);
        QCOMPARE(form->TileSize(), QSize(270, 203));
        QCOMPARE(form->Tile(1)->size(), QSize(270, 203));
        QCOMPARE(form->findChild<QLabel*>("commonLbl")->width(), 165);
        // Still maximised, but 1399 is not wide enough for the big tiles, so it has to come back
        // to three columns of the small size. Being maximised is therefore not sufficient by
        // itself.
        form->AdjustToWindow(true, 1399, 1040); // too narrow for big tiles
        QCOMPARE(form->Columns(), 3);
        QCOMPARE(form->TileSize(), QSize(244, 186));
        // Follows the big layout on the same page, so this also shows that the tiles and the title
        // label shrink again, the label from 165 to 60, and do not keep their earlier width.
        form->AdjustToWindow(false, 1280, 800);
        QCOMPARE(form->Columns(), 3);
        QCOMPARE(form->Tile(1)->size(), QSize(244, 186));
        QCOMPARE(form->findChild<QLabel*>("commonLbl")->width(), 60);
    }
};

HALVERN_TEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
