// The painters of the playback right panel's lists and the three-column file
// tree: backgrounds by node type and state, where pictures, badges, buttons
// and texts land, the rectangles left for the view's hit tests, row sizes and
// the file tree's column texts.

#include "../trees/tree_test_util.h"
#include "playback/playback_file_tree.h"
#include "playback/records_file_delegate.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "common_util.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// Magenta stands for "never painted": the test's own pictures are red, blue, green and yellow, so
// a pixel still in this colour was left alone by the delegate.
const QRgb kGround = qRgb(255, 0, 255);

// Expected colours are looked up by id in the loaded style sheet, so these tests check which id a
// row uses and not a fixed RGB value.
QColor styleColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// An off-screen row 300 pixels wide, so its last column is x 299. The default height of 48 is that
// of a file row with a picture; rows without one are painted on a canvas 34 high. RGB32 keeps
// every pixel opaque, so values compare exactly with qRgb.
struct Canvas
{
    QImage image;
    explicit Canvas(int height = 48)
        : image(300, height, QImage::Format_RGB32)
    {
        image.fill(kGround);
    }
    QRgb at(int x, int y) const { return image.pixel(x, y); }
    // Whether any pixel of the area differs from the colour.
    bool anyOtherThan(const QRect& area, QRgb colour) const
    {
        // right() and bottom() of a QRect are inclusive, hence the <=: QRect(1, 2, 200, 31) covers
        // x 1 to 200 and y 2 to 32. The area has to lie inside the image.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != colour)
                    return true;
        return false;
    }
    // The match is exact, so the blended edge pixels of a letter do not count; a text is found
    // only if at least one of its pixels has the full colour.
    bool contains(const QRect& area, QRgb colour) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    }
    // Leftmost column of the area holding another colour; -1 when none.
    int firstOtherColumn(const QRect& area, QRgb colour) const
    {
        // Columns form the outer loop, unlike in the two searches above, so the first hit is the
        // leftmost one whatever its height.
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (image.pixel(x, y) != colour)
                    return x;
        return -1;
    }
};

} // namespace

// Most tests here build a small TreeModel, paint one row through paint() into a Canvas and compare
// single pixels or areas. Painting also writes rectangles back into the item, which are checked
// afterwards. The last two tests paint nothing and read the file tree's texts from FileTreeItem
// directly.
class PlaybackDelegatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileRowBackground_data();
    void fileRowBackground();
    void fileRowPicturesButtonsAndLines();
    void fileRowTextStartAndColour();
    void rowSizes_data();
    void rowSizes();
    void tagRowsAndCurrentMark();
    void fileTreeNodes();
    void fileTreeStartTime_data();
    void fileTreeStartTime();

private:
    QString solid(const QString& name, const QColor& colour, int size);
    TreeItem* addRow(TreeModel& model, int kind, const QString& name, const QString& picture,
                     TreeItem* parent = nullptr);
    void paint(ParentDelegate& delegate, Canvas& canvas, const QModelIndex& index,
               QStyle::State state);

    // Holds the generated pictures and deletes them when the test object goes, so the paths below
    // are valid for the whole run.
    QTemporaryDir m_dir;
    // Paths, not images: the model's rows refer to their pictures by file name.
    QString m_picture, m_badge, m_button, m_hover;
    // Raised before each use, so rows made by addRow have ids from 1 up and never share one, even
    // across models.
    qlonglong m_nextId = 0;
};

// A picture of one flat colour lets a single pixel tell which picture was drawn at a place.
QString PlaybackDelegatesTest::solid(const QString& name, const QColor& colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

void PlaybackDelegatesTest::initTestCase()
{
    // The site is written before the service starts, so that the service finds it when it comes
    // up.
    TreesTest::writeSite(1, 1, 0);
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QVERIFY(m_dir.isValid());
    // Picture and buttons are 23 pixels square and the badge only 10, so a badge laid on the
    // picture's corner leaves the rest of the picture visible.
    m_picture = solid(QStringLiteral("picture"), Qt::red, 23);
    m_badge = solid(QStringLiteral("badge"), Qt::blue, 10);
    m_button = solid(QStringLiteral("button"), Qt::green, 23);
    m_hover = solid(QStringLiteral("hover"), Qt::yellow, 23);
}

// The local row ends with this function; tests change the row in the model through the returned
// pointer. Without a parent the row goes to the top level.
TreeItem* PlaybackDelegatesTest::addRow(TreeModel& model, int kind, const QString& name,
                                        const QString& picture, TreeItem* parent)
{
    TreeItem row(TreeNode(kind, qlonglong(++m_nextId), name));
    row.iconPath = picture;
    return model.AddItem(row, parent);
}

// Only the rectangle and the state are set, so what is painted depends on the item and these two.
// The painter is destroyed on return, which ends painting before the caller reads the image.
void PlaybackDelegatesTest::paint(ParentDelegate& delegate, Canvas& canvas,
                                  const QModelIndex& index, QStyle::State state)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, canvas.image.height());
    option.state = state;
    QPainter painter(&canvas.image);
    delegate.paint(&painter, option, index);
}

void PlaybackDelegatesTest::fileRowBackground_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("ring"); // -1: the ring is left as it was

    // The states travel through the data table as plain ints and are turned back into
    // QStyle::State in the test.
    const int sel = QStyle::State_Selected;
    const int over = QStyle::State_MouseOver;
    QTest::newRow("file selected") << 26 << true << false << sel << 622 << -1;
    QTest::newRow("file hovered") << 26 << true << false << over << 626 << 623;
    QTest::newRow("file plain") << 26 << true << false << 0 << 625 << 625;
    // Without a picture a row never takes the selected or hover look.
    QTest::newRow("no picture selected") << 26 << false << false << sel << 625 << 625;
    // The channel rows carry a selected and a hover state on purpose of the expected values: their
    // fill follows the expanded flag alone, 624 when collapsed and 627 when expanded.
    QTest::newRow("channel collapsed") << 3 << false << false << sel << 624 << 624;
    QTest::newRow("channel expanded") << 3 << false << true << over << 627 << 627;
    QTest::newRow("group") << 0 << false << false << 0 << 628 << 628;
}

void PlaybackDelegatesTest::fileRowBackground()
{
    QFETCH(int, kind);
    QFETCH(bool, picture);
    QFETCH(bool, expanded);
    QFETCH(int, state);
    QFETCH(int, body);
    QFETCH(int, ring);

    TreeModel model(nullptr, false);
    TreeItem* item = addRow(model, kind, QStringLiteral(""), picture ? m_picture : QString());
    item->expanded = expanded;
    FileItemDelegate delegate(0);
    Canvas canvas;
    paint(delegate, canvas, model.index(0, 0), QStyle::State(QFlag(state)));
    QCOMPARE(QColor(canvas.at(150, 20)), styleColour(body));
    // The top ring of the outer rectangle is at y 1; y 0 is never painted.
    QCOMPARE(canvas.at(150, 0), kGround);
    // A ring of -1 means that y 1 keeps the canvas colour, as for a selected file, whose fill does
    // not reach that line.
    if (ring < 0)
        QCOMPARE(canvas.at(150, 1), kGround);
    else
        QCOMPARE(QColor(canvas.at(150, 1)), styleColour(ring));
    // paint() stores the row's rectangle in the item. Built from two inclusive corners, it is 300
    // by 48, the whole canvas.
    QCOMPARE(item->rowRect, QRect(QPoint(0, 0), QPoint(299, 47)));
}

void PlaybackDelegatesTest::fileRowPicturesButtonsAndLines()
{
    TreeModel model(nullptr, false);
    // The name holds start and end joined by "~"; the delegate splits it over two lines, as
    // checked further down.
    TreeItem* item = addRow(model, 26, QStringLiteral("2026/03/10  10:00:00~2026/03/10  11:00:00"),
                            m_picture);
    item->overlayPictures = QStringList{m_badge};
    item->SetButtons({{0, m_button}, {1, m_button}});
    item->SetHoverPictures({m_hover, m_hover});
    FileItemDelegate delegate(0);
    const QModelIndex index = model.index(0, 0);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0),
               yellow = qRgb(255, 255, 0);

    // Selected: picture at (20, 12) under its badge, every button active,
    // counted from the right edge.
    Canvas selected;
    paint(delegate, selected, index, QStyle::State_Selected);
    QCOMPARE(selected.at(20, 12), blue);
    // The picture's last pixel: 20 + 23 - 1 = 42 and 12 + 23 - 1 = 34. The badge ends at (29, 21),
    // so red shows here, while x 19, one column left of the picture, still has the row's fill.
    QCOMPARE(selected.at(42, 34), red);
    QCOMPARE(selected.at(19, 12), QColor(styleColour(622)).rgb());
    // The sampled columns are 299 - 29 = 270 and, one button step of 24 further left, 246. Yellow
    // in both means that each button shows its hover picture although none is hovered.
    QCOMPARE(selected.at(299 - 29, 12), yellow);
    QCOMPARE(selected.at(299 - 29 - 24, 12), yellow);
    // For a file row the text rectangle is the whole row, unlike the tag rows, where it covers the
    // name line only.
    QCOMPARE(item->textRect, QRect(QPoint(0, 0), QPoint(299, 47)));

    // Under the mouse: only the hovered button is active.
    item->SetHoveredButton(1);
    Canvas hovered;
    paint(delegate, hovered, index, QStyle::State_MouseOver);
    // Button 1 is the hovered one and turns yellow at x 246, so button 0 is the rightmost and
    // further indexes go to the left.
    QCOMPARE(hovered.at(299 - 29, 12), green);
    QCOMPARE(hovered.at(299 - 29 - 24, 12), yellow);

    // Neither: no buttons.
    Canvas plain;
    paint(delegate, plain, index, QStyle::State_None);
    // The area runs from x 246 to 293 and so takes in both buttons. Button 1 is still marked as
    // hovered in the item; without a selected or hover state that has no effect.
    QVERIFY(!plain.contains(QRect(299 - 29 - 24, 12, 48, 23), green));
    QVERIFY(!plain.contains(QRect(299 - 29 - 24, 12, 48, 23), yellow));

    // The start goes on the upper line, the end on the lower one: another end
    // changes only the lower line.
    TreeModel other(nullptr, false);
    // The second row has the same picture, badge and start as the first, so the end time is the
    // only thing that can make the two images differ.
    TreeItem* second = addRow(
        other, 26, QStringLiteral("2026/03/10  10:00:00~2026/03/10  12:59:59"), m_picture);
    second->overlayPictures = item->overlayPictures;
    Canvas changed;
    paint(delegate, changed, other.index(0, 0), QStyle::State_None);
    QCOMPARE(changed.image.copy(0, 0, 300, 21), plain.image.copy(0, 0, 300, 21));
    QVERIFY(changed.image.copy(0, 30, 300, 18) != plain.image.copy(0, 30, 300, 18));
    // Both lines hold text, from x 54 on.
    const QRgb leaf = styleColour(625).rgb();
    QVERIFY(plain.anyOtherThan(QRect(54, 4, 200, 20), leaf));
    QVERIFY(plain.anyOtherThan(QRect(54, 28, 200, 12), leaf));
    // The gap between picture and text: x 43 to 52 holds nothing but the row's fill, from just
    // after the picture's last column, 42.
    QVERIFY(!plain.anyOtherThan(QRect(43, 2, 10, 45), leaf));
}

void PlaybackDelegatesTest::fileRowTextStartAndColour()
{
    // A channel row's text starts at 20, 20 pixels further in a checkable model.
    FileItemDelegate delegate(0);
    const QRgb channelFill = styleColour(624).rgb();
    int starts[2] = {};
    for (int checkable = 0; checkable < 2; ++checkable) {
        TreeModel model(nullptr, checkable != 0);
        addRow(model, 3, QStringLiteral("IIII"), QString());
        Canvas canvas(34);
        paint(delegate, canvas, model.index(0, 0), QStyle::State_None);
        // The search starts at y 2 because y 0 keeps the magenta ground, which would count as
        // another colour and give a false start column.
        starts[checkable] = canvas.firstOtherColumn(QRect(1, 2, 200, 31), channelFill);
        QVERIFY(starts[checkable] >= (checkable ? 40 : 20));
    }
    // A letter's ink may begin a little right of the text's origin, so the starts are only bounded
    // from below. That offset is the same in both passes and cancels out here, which makes the
    // difference exact.
    QCOMPARE(starts[1] - starts[0], 20);

    // Fold marks at (0, 5): none on a channel row without files, the open
    // mark when expanded and the closed one when collapsed.
    {
        TreeModel model(nullptr, false);
        TreeItem* channel = addRow(model, 3, QString(), QString());
        const QRect markArea(0, 5, 16, 16);
        Canvas bare(34);
        paint(delegate, bare, model.index(0, 0), QStyle::State_None);
        QVERIFY(!bare.anyOtherThan(markArea, channelFill));
        // One child is enough for the channel to get a fold mark; the row itself is otherwise
        // unchanged.
        addRow(model, 26, QStringLiteral("x"), m_picture, channel);
        Canvas collapsed(34);
        paint(delegate, collapsed, model.index(0, 0), QStyle::State_None);
        QVERIFY(collapsed.anyOtherThan(markArea, channelFill));
        channel->expanded = true;
        Canvas expanded(34);
        paint(delegate, expanded, model.index(0, 0), QStyle::State_None);
        // The marks come from the skin, so no colour is expected of them, only that the open one
        // and the closed one look different.
        QVERIFY(expanded.image.copy(markArea) != collapsed.image.copy(markArea));
    }

    // Text colours: a badged row 631, a selected row 630, else 629.
    struct Case
    {
        bool badge;
        QStyle::State state;
        int colour;
    } cases[] = {{false, QStyle::State_None, 629},
                 {true, QStyle::State_None, 631},
                 {true, QStyle::State_Selected, 630}};
    // The third case has both a badge and the selection and expects 630, so selection takes
    // precedence over the badge's 631.
    for (const Case& c : cases) {
        TreeModel model(nullptr, false);
        TreeItem* item = addRow(model, 26, QStringLiteral("IIIIIIII"), QString());
        if (c.badge)
            item->overlayPictures = QStringList{m_badge};
        Canvas canvas(34);
        paint(delegate, canvas, model.index(0, 0), c.state);
        QVERIFY2(canvas.contains(QRect(54, 2, 200, 31), styleColour(c.colour).rgb()),
                 qPrintable(QString::number(c.colour)));
    }

    // Selected, a single-line text stops 24 pixels per button before the edge.
    TreeModel model(nullptr, false);
    // Sixty letters are far wider than the row, so without a limit the text would run on under the
    // buttons.
    TreeItem* item = addRow(model, 26, QString(60, QLatin1Char('I')), QString());
    item->SetButtons({{0, m_button}, {1, m_button}, {2, m_button}});
    Canvas canvas(34);
    paint(delegate, canvas, model.index(0, 0), QStyle::State_Selected);
    // Three buttons take 3 * 24 = 72 pixels, so the text must end before x 228. The area covers x
    // 228 to 269, up to the rightmost button's column at 270. Button pixels inside it do no harm,
    // as only the text colour is searched for.
    QVERIFY(!canvas.contains(QRect(300 - 72, 2, 72 - 30, 31), styleColour(630).rgb()));
}

void PlaybackDelegatesTest::rowSizes_data()
{
    QTest::addColumn<int>("singleLine");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("column");
    QTest::addColumn<QSize>("size");
    // In normal mode a picture raises a file row from 34 to 48. In single-line mode it lowers the
    // row to 28, while a row without a picture stays at 34 in both.
    QTest::newRow("file with picture") << 0 << true << 0 << QSize(222, 48);
    QTest::newRow("file without picture") << 0 << false << 0 << QSize(222, 34);
    QTest::newRow("picture list") << 1 << true << 0 << QSize(222, 28);
    QTest::newRow("picture list channel") << 1 << false << 0 << QSize(222, 34);
    QTest::newRow("no item") << 1 << true << -1 << QSize(180, 28);
}

void PlaybackDelegatesTest::rowSizes()
{
    QFETCH(int, singleLine);
    QFETCH(bool, picture);
    QFETCH(int, column);
    QFETCH(QSize, size);
    TreeModel model(nullptr, false);
    addRow(model, 26, QStringLiteral("x"), picture ? m_picture : QString());
    FileItemDelegate delegate(singleLine);
    QStyleOptionViewItem option;
    // The width of 180 differs from the expected 222, which shows that a real row's width does not
    // come from the view. Only an invalid index, asked for with column -1, gives back 180.
    option.rect = QRect(0, 0, 180, 20);
    const QModelIndex index = column < 0 ? QModelIndex() : model.index(0, column);
    QCOMPARE(delegate.sizeHint(option, index), size);
}

void PlaybackDelegatesTest::tagRowsAndCurrentMark()
{
    TreeModel model(nullptr, false);
    TreeItem* channel = addRow(model, RecordTagDelegate::kChannelRow, QStringLiteral("Gate"), {});
    // The tag's id is a string with parts separated by "$". The row is given no time except the
    // one in this id.
    TreeItem row(TreeNode(TREE_NODE_CHANNEL, QStringLiteral("12$tag$2026/03/10 10:00:00"),
                          QStringLiteral("IIIIIIII")));
    row.SetButtons({{0, m_button}});
    row.SetHoverPictures({m_hover});
    TreeItem* tag = model.AddItem(row, channel);
    RecordTagDelegate delegate;
    // The tag is the first child of the first top-level row, hence the nested index.
    const QModelIndex tagIndex = model.index(0, 0, model.index(0, 0));

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 180, 20);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(222, 34));
    QCOMPARE(delegate.sizeHint(option, tagIndex), QSize(222, 48));

    // A plain tag row: name over time, in grey, no buttons; the current tag in
    // its own colour.
    Canvas plain;
    paint(delegate, plain, tagIndex, QStyle::State_None);
    // The tag texts are checked against fixed RGB values here, not against style sheet ids as the
    // fills are.
    QVERIFY(plain.contains(QRect(16, 4, 200, 20), qRgb(0x99, 0x99, 0x99)));
    QVERIFY(plain.anyOtherThan(QRect(16, 28, 200, 12), styleColour(625).rgb()));
    QVERIFY(!plain.contains(QRect(0, 0, 300, 48), qRgb(0, 255, 0)));
    // Inclusive corners again: y 4 to 25 is 22 pixels, the name line alone. The row rectangle
    // still starts at the left edge.
    QCOMPARE(tag->textRect, QRect(QPoint(16, 4), QPoint(299, 25)));
    QCOMPARE(tag->rowRect.left(), 0);
    // The mark stays set for the paints that follow, so the white text expected under the mouse is
    // that of a current tag too: hovering overrides its colour.
    tag->marker = true;
    Canvas current;
    paint(delegate, current, tagIndex, QStyle::State_None);
    QVERIFY(current.contains(QRect(16, 4, 200, 20), qRgb(0xC9, 0xE2, 0xFE)));

    // Hovered: the inner fill, white text and the button; selected: the ring
    // and the active picture of the hovered button.
    Canvas hovered;
    paint(delegate, hovered, tagIndex, QStyle::State_MouseOver);
    QCOMPARE(QColor(hovered.at(150, 40)), styleColour(622));
    QVERIFY(hovered.contains(QRect(16, 4, 200, 20), qRgb(255, 255, 255)));
    // No button is hovered yet, so the normal green picture is drawn. Once button 0 is set as
    // hovered, the same pixel turns yellow.
    QCOMPARE(hovered.at(299 - 29, 12), qRgb(0, 255, 0));
    tag->SetHoveredButton(0);
    Canvas selected;
    paint(delegate, selected, tagIndex, QStyle::State_Selected);
    QCOMPARE(QColor(selected.at(150, 1)), styleColour(623));
    QCOMPARE(selected.at(299 - 29, 12), qRgb(255, 255, 0));
}

// Checks the tree's nodes without a view: a group answers only in column 0, a file in columns 0 to
// 2 with start, length and type, and the columns checked beyond these give an invalid QVariant.
void PlaybackDelegatesTest::fileTreeNodes()
{
    FileTreeItem root;
    auto* group = new FileTreeItem(&root);
    group->m_bean.kind = 1;
    group->m_bean.name = QStringLiteral("Gate");
    root.AppendChild(group);
    auto* file = new FileTreeItem(group);
    // A local recording's start is not shifted by a device's time zone, so it can be compared
    // directly with GetLocalTimeString(1000).
    file->m_bean.record.src = SVC_RECORD_SRC_LOCAL;
    file->m_bean.record.begin = 1000;
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05.
    file->m_bean.record.end = 1000 + 3725;
    file->m_bean.record.type = 1;
    group->AppendChild(file);
    auto* first = new FileTreeItem(group);
    // 360000 / 3600 = 100 hours: the length neither wraps at 24 hours nor is cut to two digits.
    // Start and type keep their defaults, which give a length counted from 0 and the type
    // "General".
    first->m_bean.record.end = 360000;
    // Added last but placed in front, so this node gets row 0 and the file moves to row 1.
    group->PrependChild(first);

    QCOMPARE(group->Data(0).toString(), QStringLiteral("Gate"));
    QVERIFY(!group->Data(1).isValid());
    QCOMPARE(file->Data(0).toString(), CCommonUtil::GetLocalTimeString(1000));
    QCOMPARE(file->Data(1).toString(), QStringLiteral("01:02:05"));
    QCOMPARE(file->Data(2).toString(), QStringLiteral("Alarm"));
    QVERIFY(!file->Data(3).isValid());
    QCOMPARE(first->Data(1).toString(), QStringLiteral("100:00:00"));
    QCOMPARE(first->Data(2).toString(), QStringLiteral("General"));
    QCOMPARE(first->Row(), 0);
    QCOMPARE(file->Row(), 1);
    QCOMPARE(root.Row(), 0);
    // The group has two children at this point, so 2 is the first index past the end; that and a
    // negative index both give null.
    QVERIFY(!group->Child(2));
    QVERIFY(!group->Child(-1));
    group->RemoveChild(first);
    QCOMPARE(group->ChildCount(), 1);
    // Row numbers follow the current order: with the node before it removed, the file moves up
    // from 1 to 0.
    QCOMPARE(file->Row(), 0);
    FileTreeItem stranger;
    group->RemoveChild(&stranger); // not a child: nothing happens
    QCOMPARE(group->ChildCount(), 1);
}

namespace {
const int kMoment = 1797206400; // 2026-12-14 00:00:00 UTC, 08:00:00 here

// Channel ids are their own zone index: 21 is UTC+9, 7 is UTC-5.
int zoneOfChannel(CHN_ID id, CDevTimeCfg& cfg)
{
    // Lets a test row choose a device's zone simply by its channel id, with no device behind it.
    cfg.zoneIndex = int(id);
    return 0;
}
} // namespace

// A recording's start in the file tree reads on this computer's clock, or on
// the device's when device time is shown, for a device east or west of it.
void PlaybackDelegatesTest::fileTreeStartTime_data()
{
    QTest::addColumn<CHN_ID>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("showDeviceTime");
    QTest::addColumn<QString>("text");
    const QString here = QStringLiteral("2026-12-14 08:00:00");
    const int device = SVC_RECORD_SRC_DEVICE;
    // A device's recording carries the device's own clock reading, counted as if it were UTC. At
    // UTC+9 the moment is stored as 09:00; taking off 9 hours gives 00:00 UTC, which is 08:00 on
    // this computer.
    QTest::newRow("east") << CHN_ID(21) << device << kMoment + 9 * 3600 << 0 << here;
    QTest::newRow("west") << CHN_ID(7) << int(SVC_RECORD_SRC_CENTER) << kMoment - 5 * 3600 << 0
                          << here;
    QTest::newRow("this computer's zone")
        << CHN_ID(20) << device << kMoment + 8 * 3600 << 0 << here;
    QTest::newRow("UTC") << CHN_ID(12) << device << kMoment << 0 << here;
    // With device time shown, the stored reading is printed unshifted: 09:00 for the eastern
    // device, and 19:00 of the day before for the western one, since 00:00 less 5 hours crosses
    // midnight.
    QTest::newRow("east, on its clock")
        << CHN_ID(21) << device << kMoment + 9 * 3600 << 1 << QStringLiteral("2026-12-14 09:00:00");
    QTest::newRow("west, on its clock")
        << CHN_ID(7) << device << kMoment - 5 * 3600 << 1 << QStringLiteral("2026-12-13 19:00:00");
    // A local recording's time is already this computer's.
    QTest::newRow("local") << CHN_ID(21) << int(SVC_RECORD_SRC_LOCAL) << kMoment << 1 << here;
}

void PlaybackDelegatesTest::fileTreeStartTime()
{
    QFETCH(CHN_ID, channel);
    QFETCH(int, source);
    QFETCH(int, begin);
    QFETCH(int, showDeviceTime);
    QFETCH(QString, text);
    CServiceParam param;
    // The configuration is read first and written back with one field changed, so the other
    // settings survive. Each row sets the field, as the value left by the row before would
    // otherwise still apply.
    QCOMPARE(lib()->GetSysConfig(SysConfigId::SERVICE, &param), 0);
    param.showDeviceTime = showDeviceTime;
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SERVICE, &param), 0);
    SetDevTimeCfgFetcher(&zoneOfChannel);
    FileTreeItem file;
    file.m_bean.record.chnId = channel;
    file.m_bean.record.src = source;
    file.m_bean.record.begin = begin;
    file.m_bean.record.end = begin + 60;
    const QString shown = file.Data(0).toString();
    // The fetcher is shared by the whole process. It is taken away before the comparison because a
    // failing QCOMPARE returns at once and would leave it set for later tests.
    SetDevTimeCfgFetcher(nullptr);
    QCOMPARE(shown, text);
    // The length is end minus start and needs no zone, so it can be read after the fetcher is
    // gone.
    QCOMPARE(file.Data(1).toString(), QStringLiteral("00:01:00"));
}

int main(int argc, char** argv)
{
    // East and west of this computer need a zone of its own, not the machine's.
    qputenv("TZ", "CST-8");
    tzset();
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    PlaybackDelegatesTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_playback_delegates.moc"
