// Table view: operation-button hit areas and signals, check marks following
// the selection, the check-all header box, and the cells' texts, whose kept
// layouts paint exactly what drawText paints.
#include "test_env.h"

#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Rows with a check column, a name and an operation column. Whatever is not a name's text, the
// check marks included, is left to ModelEx.
class ListModel : public ModelEx
{
public:
    // The default first label is the check mark that gives header section 0 its check-all box; any
    // other text, such as "No.", makes it an ordinary section.
    ListModel(TableViewEx* view, int rows, const QString& firstLabel = QStringLiteral("\u221A"))
        : ModelEx(view, nullptr)
        , names()
    {
        for (int i = 0; i < rows; ++i)
            names << QString("Row %1").arg(i);
        m_headerLabels << firstLabel << "Name"
                       << "Operation";
    }
    int rowCount(const QModelIndex& = QModelIndex()) const override { return names.size(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == TEXT_ROLE && index.isValid() && index.column() == 1)
            return names.at(index.row());
        return ModelEx::data(index, role);
    }
    // Ids start at 1000 so that a test cannot mistake a row number for an id: row 2 has id 1002.
    // They belong to the position, not to the name, and a row past the end has -1.
    qint64 RowId(int row) const override { return row < names.size() ? 1000 + row : -1; }

    QStringList names;
};

// The cell text painter of the delegate, reachable from the test.
class CellTextDelegate : public NoFocusDelegate
{
public:
    using NoFocusDelegate::DrawCellText;
};

// A cell's text painted on white: by the delegate, or by drawText as the
// delegate painted it before it kept the layouts.
QImage PaintCellText(const CellTextDelegate* delegate, const QFont& font, const QRect& area,
                     const QString& text)
{
    // Leaves 7 white pixels right of and below the area, so text that spills out of it is compared
    // too. An area at (21, 3) of 150 by 36 ends at 170 and 38 and gives an image of 178 by 46.
    QImage image(area.right() + 8, area.bottom() + 8, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without the fill two equal paintings could compare as
    // different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(30, 60, 90));
    // A null delegate selects the reference painting.
    if (delegate) {
        delegate->DrawCellText(&painter, area, text);
    } else {
        // drawText does not shorten text by itself, so the reference cuts it to the width first.
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width()));
    }
    return image;
}

// A shown view with five rows, and helpers that send mouse events to it. The model is built with a
// pointer to the view, so the view must be declared first; it is then also destroyed last.
struct Fixture
{
    TableViewEx view;
    ListModel model;
    NoFocusDelegate delegate;

    explicit Fixture(bool buttons = true, const QString& firstLabel = QStringLiteral("\u221A"))
        : model(&view, 5, firstLabel)
    {
        if (buttons) {
            // The place in this list is the button's number: edit is button 0 and delete is button
            // 1, both drawn in column 2.
            view.SetOperationButtons({OPERAT_EDIT, OPERAT_DELETE2, OPERAT_PLAY}, 2);
            delegate.SetView(&view);
        }
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.resize(500, 300);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        // Paints at once instead of on a later pass of the event loop, so the cells have been
        // drawn before a test sends its first event.
        view.viewport()->repaint();
    }

    // The events go to the viewport, which is where a scroll area receives its mouse input, and
    // are handled before the call returns.
    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The last but one argument is the buttons still held after the event: none on a release.
        // A move sent with NoButton is plain hovering.
        QMouseEvent event(
            type, pos, view.viewport()->mapToGlobal(pos), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), mods);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPoint pos = view.visualRect(model.index(row, column)).center();
        Send(QEvent::MouseButtonPress, pos, button, mods);
        Send(QEvent::MouseButtonRelease, pos, button, mods);
    }
    // A point 5 pixels inside the section at half height; in section 0 this has to hit the check
    // box.
    QPoint Header(int section)
    {
        QHeaderView* h = view.horizontalHeader();
        return QPoint(h->sectionViewportPosition(section) + 5, h->height() / 2);
    }
    // The header has a viewport of its own, so its events cannot go through Send.
    void SendHeader(QEvent::Type type, QPoint pos)
    {
        QHeaderView* h = view.horizontalHeader();
        QMouseEvent event(type, pos, h->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                             : Qt::MouseButtons(Qt::LeftButton),
                          Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &event);
    }
};

} // namespace

class TestTableViewEx : public QObject
{
    Q_OBJECT
private slots:
    void rowHeights();
    void buttonHitArea_data();
    void buttonHitArea();
    void tipsAndPictures();
    void checksFollowSelection();
    void releaseUnchecksHiddenRows();
    void pressBelowRowsClearsCurrent();
    void headerCheckBox();
    void headerWithLabelSorts();
    void cellTextPaintsAsDrawText_data();
    void cellTextPaintsAsDrawText();
};

void TestTableViewEx::rowHeights()
{
    Fixture plain(false);
    QCOMPARE(plain.view.verticalHeader()->defaultSectionSize(), 30);
    // Column -1 means no operation column, so the rows stay 30 high although a button is given; a
    // real column raises them to 36.
    plain.view.SetOperationButtons({OPERAT_EDIT}, -1);
    QCOMPARE(plain.view.GetOperationColumn(), -1);
    QCOMPARE(plain.view.verticalHeader()->defaultSectionSize(), 30);
    Fixture withButtons;
    QCOMPARE(withButtons.view.verticalHeader()->defaultSectionSize(), 36);
}

void TestTableViewEx::buttonHitArea_data()
{
    QTest::addColumn<int>("dx"); // from the cell's left edge
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("deletes");
    // Button 0 spans 20 to 43 from the cell's left edge and button 1 starts at 52, 32 further on.
    // The leftmost column does not react but the rightmost does: 20 gives nothing, 21 and 43 give
    // an edit, and 48 lies in the gap.
    QTest::newRow("indent") << 10 << 0 << 0;
    QTest::newRow("leftmost column of button 0") << 20 << 0 << 0;
    QTest::newRow("inside button 0") << 21 << 1 << 0;
    QTest::newRow("rightmost column of button 0") << 43 << 1 << 0;
    QTest::newRow("gap") << 48 << 0 << 0;
    QTest::newRow("leftmost column of button 1") << 52 << 0 << 0;
    QTest::newRow("inside button 1") << 60 << 0 << 1;
}

void TestTableViewEx::buttonHitArea()
{
    QFETCH(int, dx);
    QFETCH(int, edits);
    QFETCH(int, deletes);
    Fixture f;
    QSignalSpy edit(&f.view, &TableViewEx::sigDevEdit);
    QSignalSpy del(&f.view, &TableViewEx::sigItemDelete);
    const QRect cell = f.view.visualRect(f.model.index(1, 2));
    // No release follows: the press alone has to emit the signal.
    f.Send(QEvent::MouseButtonPress, QPoint(cell.left() + dx, cell.center().y()), Qt::LeftButton);
    QCOMPARE(edit.count(), edits);
    QCOMPARE(del.count(), deletes);

    // The same spot lights the button up under the mouse.
    f.Send(QEvent::MouseMove, QPoint(cell.left() + dx, cell.center().y()), Qt::NoButton);
    // Button 0 of row 1 is lit exactly where a press edits, so the expected count of 0 or 1 serves
    // as the expected state too. Over button 1 it must be 0.
    QCOMPARE(f.view.GetButtonState(1, 0), edits);
}

void TestTableViewEx::tipsAndPictures()
{
    TableViewEx view;
    QCOMPARE(view.GetTipText(OPERAT_DELETE2), QString("Delete"));
    QCOMPARE(view.GetTipText(OPERAT_DELETE), QString("Delete"));
    // A type without a text gives an empty string, and below an unknown state or type gives an
    // empty picture name.
    QCOMPARE(view.GetTipText(TABLEVIEW_OPERAT_TYPE(14)), QString());
    QVERIFY(TableViewEx::GetOperationPicture(OPERAT_EDIT, 2).isEmpty());
    QVERIFY(TableViewEx::GetOperationPicture(TABLEVIEW_OPERAT_TYPE(14), 0).isEmpty());
    QSignalSpy del(&view, &TableViewEx::sigItemDelete);
    view.EmitOperationSignal(OPERAT_DELETE2);
    QCOMPARE(del.count(), 1);
}

void TestTableViewEx::checksFollowSelection()
{
    Fixture f(false);
    f.model.SetRowChecked(4, true);
    f.Click(1, 1, Qt::RightButton);
    // The plain click selects row 1 alone, so the mark set by hand on row 4 is gone. The right
    // button does this as well.
    QCOMPARE(f.model.GetCheckedIds(), (QList<qint64>{1001}));
    // Control adds row 3 to the selection, and its mark joins that of row 1.
    f.Click(3, 1, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.model.GetCheckedIds(), (QList<qint64>{1001, 1003}));
    // A press in the check column leaves the other rows alone.
    f.Send(QEvent::MouseButtonPress, f.view.visualRect(f.model.index(0, 0)).center(),
           Qt::LeftButton);
    QVERIFY(f.model.IsRowChecked(1) && f.model.IsRowChecked(3));
}

void TestTableViewEx::releaseUnchecksHiddenRows()
{
    Fixture f(false);
    f.view.selectAll();
    f.model.SetFilter("Row 2");
    // Selecting from code and then filtering leaves no marks; the release below brings them in
    // line with the selection.
    QCOMPARE(f.model.GetCheckedIds(), QList<qint64>());
    // Sent without a press, which would select row 2 anew and leave no hidden rows in the
    // selection. Filtering does not renumber the rows, so "Row 2" is still at index 2.
    f.Send(QEvent::MouseButtonRelease, f.view.visualRect(f.model.index(2, 1)).center(),
           Qt::LeftButton);
    QCOMPARE(f.model.GetCheckedIds(), (QList<qint64>{1002}));
}

void TestTableViewEx::pressBelowRowsClearsCurrent()
{
    Fixture f(false);
    f.Click(2, 1);
    QVERIFY(f.view.currentIndex().isValid());
    // Five rows of 30 pixels end at 150, well above the bottom of a view 300 pixels high, so this
    // point is on no row.
    f.Send(QEvent::MouseButtonPress, QPoint(50, f.view.viewport()->height() - 3), Qt::LeftButton);
    QVERIFY(!f.view.currentIndex().isValid());
}

void TestTableViewEx::headerCheckBox()
{
    Fixture f(false);
    auto* header = qobject_cast<TableViewHeaderEx*>(f.view.horizontalHeader());
    QVERIFY(header);
    QSignalSpy pressed(header, &QHeaderView::sectionPressed);
    // The test makes this connection itself; it carries the header's press to the model, which
    // checks the rows.
    connect(header, &QHeaderView::sectionPressed, &f.model, &ModelEx::OnHeaderPressed);

    f.SendHeader(QEvent::MouseButtonPress, f.Header(0));
    // On the check box the signal waits for the release, unlike on other sections, so that letting
    // go elsewhere can still cancel the click.
    QCOMPARE(pressed.count(), 0);
    f.SendHeader(QEvent::MouseButtonRelease, f.Header(0));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(header->IsChecked());
    QCOMPARE(f.model.GetCheckedIds().size(), 5);
    QVERIFY2(!header->isSortIndicatorShown(), "no sort indicator on the check column");

    // Pressed on the box, released elsewhere: nothing toggles.
    f.SendHeader(QEvent::MouseButtonPress, f.Header(0));
    // The release lands on section 1, so the box stays checked and the count stays at 1.
    f.SendHeader(QEvent::MouseButtonRelease, f.Header(1));
    QVERIFY(header->IsChecked());
    QCOMPARE(pressed.count(), 1);

    f.SendHeader(QEvent::MouseButtonPress, f.Header(1));
    f.SendHeader(QEvent::MouseButtonRelease, f.Header(1));
    QVERIFY(header->isSortIndicatorShown());
}

void TestTableViewEx::headerWithLabelSorts()
{
    Fixture f(false, QStringLiteral("No."));
    // Again five names, so the row count the view already knows stays right without a model reset.
    f.model.names = QStringList{"b", "c", "a", "d", "e"};
    QSignalSpy pressed(f.view.horizontalHeader(), &QHeaderView::sectionPressed);
    f.SendHeader(QEvent::MouseButtonPress, f.Header(1));
    f.SendHeader(QEvent::MouseButtonRelease, f.Header(1));
    QCOMPARE(f.model.GetSortColumn(), 1);
    f.SendHeader(QEvent::MouseButtonPress, f.Header(0));
    // One press on each section. Without a box section 0 reports at the press, with no release
    // needed.
    QCOMPARE(pressed.count(), 2);
    QVERIFY2(!qobject_cast<TableViewHeaderEx*>(f.view.horizontalHeader())->IsChecked(),
             "a labelled first section has no box");
}

void TestTableViewEx::cellTextPaintsAsDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixels");
    QTest::newRow("fits") << QStringLiteral("2026-12-19 22:33:37") << 150 << 36 << 12;
    QTest::newRow("cut with an ellipsis")
        << QStringLiteral("Camera 17 on the north gate [Channel 3]") << 90 << 36 << 12;
    // Mixes descenders, an accented letter and Chinese characters, which the chosen font may have
    // to take from other fonts.
    QTest::newRow("fallback fonts")
        << QStringLiteral("gjpqy \u00c4 \u4e2d\u6587\u6d4b\u8bd5") << 300 << 30 << 9;
    QTest::newRow("narrower than a letter") << QStringLiteral("Motion Detection") << 4 << 36 << 12;
    // A 15-pixel font in a row of 10 pixels: text higher than its area must be placed and clipped,
    // or not clipped, as drawText does it.
    QTest::newRow("taller than its row") << QStringLiteral("Alarm Input 1") << 200 << 10 << 15;
    QTest::newRow("two lines") << QStringLiteral("first\nsecond") << 200 << 36 << 12;
}

void TestTableViewEx::cellTextPaintsAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pixels);
    // One delegate serves all the calls, as the layouts it keeps have to last from one painting to
    // the next.
    CellTextDelegate delegate;
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    // The area is away from the origin, so a layout painted without its offset would show.
    const QRect area(21, 3, width, height);
    const QImage expected = PaintCellText(nullptr, font, area, text);
    QCOMPARE(PaintCellText(&delegate, font, area, text), expected);
    QCOMPARE(PaintCellText(&delegate, font, area, text), expected); // the kept layout

    // Another font: the layouts of the first one are not reused.
    QFont larger = font;
    larger.setPixelSize(pixels + 3);
    QCOMPARE(PaintCellText(&delegate, larger, area, text),
             PaintCellText(nullptr, larger, area, text));
    // Back to the first font: the larger one must not have left its layouts behind for this text.
    QCOMPARE(PaintCellText(&delegate, font, area, text), expected);
}

HALVERN_TEST_MAIN(TestTableViewEx)
#include "tst_tableview_ex.moc"
