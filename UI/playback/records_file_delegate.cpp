/*
 * Paints the rows of two kinds of tree list straight from the TreeItem behind each model index, so
 * hover, expansion and button pictures come from the node and not from model roles. Both paint
 * methods store the row geometry in the node first, then draw background, fold mark, text and last
 * the buttons, each step over the one before. Shared helpers hold the pixel arithmetic for
 * two-line rows and buttons. The sizeHint methods set the heights which that arithmetic divides,
 * so the two have to be changed together.
 */
#include "playback/records_file_delegate.h"

#include "common/client_log.h"
#include "skin/style_sheet.h"
#include "widgets/treemodel.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

constexpr int kButtonStep = 24;
// Used only to centre pictures vertically. Pixmaps are drawn at their own size, so one of another
// height sits off centre.
constexpr int kPictureSize = 23;
constexpr int kChannelNode = 3;
constexpr int kGroupNode = 0;

QColor RecordsFileColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

TreeItem* ItemOf(const QModelIndex& index)
{
    // The cast is unchecked: the index must come directly from a model that stores TreeItem
    // pointers, not from a proxy model.
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

int PictureTop(int top, int bottom)
{
    // QRect's bottom is inclusive: a 48-pixel row at 0 has bottom 47, which puts the picture at
    // (47 - 23) / 2 = 12.
    return top + (bottom - top - kPictureSize) / 2;
}

// The upper and lower halves of a two-line row, as both painters split it.
QRect UpperLine(int left, int right, int top, int bottom)
{
    // For a row from 0 to 47 this spans 4 to 3 + 44 / 2 = 25, both ends included.
    return QRect(QPoint(left, top + 4), QPoint(right, top + 3 + (bottom - top - 3) / 2));
}

QRect LowerLine(int left, int right, int top, int bottom)
{
    // For a row from 0 to 47 the middle is 24, and the line spans 28 to 27 + 20 / 2 = 37.
    const int middle = top + (bottom - top + 1) / 2;
    return QRect(QPoint(left, middle + 4), QPoint(right, middle + 3 + (bottom - middle - 3) / 2));
}

void DrawLine(QPainter* painter, const QRect& area, const QString& text)
{
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Button i counted from the right edge, in the hover picture when asked and
// one exists, else in its own picture.
// allButtons: a selected row shows every button active, else only the
// hovered one is.
void DrawButtons(QPainter* painter, const TreeItem* item, int right, int top, int bottom,
                 bool selected, bool allButtons)
{
    const int y = PictureTop(top, bottom);
    for (int i = 0; i < item->buttons.size(); ++i) {
        const bool wanted = allButtons ? (selected || i == item->hoveredButton)
                                       : (selected && i == item->hoveredButton);
        // The list of hover pictures may be shorter than the list of buttons; a button without one
        // keeps its own picture.
        const bool active = wanted && i < item->hoverPictures.size();
        const QString picture = active ? item->hoverPictures.at(i) : item->buttons.at(i).second;
        // Button 0 is the rightmost. With a right edge of 221 the buttons start at x 192, 168, 144
        // and so on.
        painter->drawPixmap(right - 29 - kButtonStep * i, y, QPixmap(picture));
    }
}

} // namespace

// --- FileItemDelegate -------------------------------------------------------

// The fold marks are the skin's tree branch pictures (open, closed).
const int FileItemDelegate::kFoldPicture = 158;
const int FileItemDelegate::kUnfoldPicture = 157;

FileItemDelegate::FileItemDelegate(int singleLine, QObject* parent)
    : ParentDelegate(parent)
    , m_singleLine(singleLine)
{}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    TreeItem* item = ItemOf(index);
    if (!item)
        return;
    const QRect& r = option.rect;
    const int L = r.left();
    const int T = r.top();
    const int R = r.right();
    const int B = r.bottom();
    // Stored before the column check, so painting another column also updates it. It starts at 0
    // and not at L, which takes in the indentation.
    item->rowRect = QRect(QPoint(0, T), QPoint(R, B));
    if (index.column() != 0)
        return;

    painter->save();
    const int type = item->bean.kind;
    const bool hasPicture = !item->iconPath.isEmpty();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // Reaches 40 pixels left of the cell so that the background also covers the indentation.
    const QRect outer(QPoint(L - 40, T + 1), QPoint(R, B));
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Selection wins over hover, and both show only on rows with a source picture. Other rows keep
    // the colour of their node type, which for a channel also depends on whether it is expanded.
    if (selected && hasPicture) {
        painter->fillRect(inner, RecordsFileColour(622));
    } else if (hovered && hasPicture) {
        painter->fillRect(outer, RecordsFileColour(623));
        painter->fillRect(inner, RecordsFileColour(626));
    } else if (type == kChannelNode) {
        painter->fillRect(outer, RecordsFileColour(item->expanded ? 627 : 624));
    } else {
        painter->fillRect(outer, RecordsFileColour(type == kGroupNode ? 628 : 625));
    }

    if (item->HasChildren() && (type == kChannelNode || type == kGroupNode)) {
        const QPixmap mark(
            StyleSheet::GetInstance()->GetStyle(item->expanded ? kFoldPicture : kUnfoldPicture));
        painter->drawPixmap(type == kChannelNode ? 0 : 5, T + 5, mark);
    }

    const int pictureTop = PictureTop(T, B);
    if (hasPicture)
        painter->drawPixmap(20, pictureTop, QPixmap(item->iconPath));
    bool badged = false;
    // Badges are stacked on the source picture's place in list order, so a later one covers an
    // earlier one.
    for (const QString& badge : qAsConst(item->overlayPictures)) {
        painter->drawPixmap(20, pictureTop, QPixmap(badge));
        badged = true;
    }

    // A checkable row starts its text 20 pixels further right to clear the check box. A checkable
    // file row gets 44 + 30 = 74, a channel row without a check box 24 - 4 = 20.
    const int base = (index.flags() & Qt::ItemIsUserCheckable) ? 44 : 24;
    const int shift = type == kChannelNode ? -4 : (type == kGroupNode ? 4 : 30);
    const int x = base + shift;
    // The whole row counts as text here, unlike in RecordTagDelegate, which stores just the name's
    // area.
    item->textRect = QRect(QPoint(0, T), QPoint(R, B));

    int right = R;
    int pen = 629;
    if (selected) {
        pen = 630;
        // Keeps the text of a selected row clear of its buttons: three of them take 72 pixels.
        right -= kButtonStep * item->buttons.size();
    } else if (item->HasChildren() && item->expanded) {
        pen = 630;
    } else if (badged) {
        pen = 631;
    }
    painter->setPen(RecordsFileColour(pen));
    painter->setFont(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (m_singleLine || !hasPicture) {
        DrawLine(painter, QRect(QPoint(x, T), QPoint(right, B)), text);
    } else {
        // The first tilde splits the text and is dropped: "10:00~11:00" gives "10:00" over
        // "11:00". Without a tilde both lines show the whole text.
        const int cut = text.indexOf(QLatin1Char('~'));
        const QString upper = cut < 0 ? text : text.left(cut);
        const QString lower = cut < 0 ? text : text.mid(cut + 1);
        DrawLine(painter, UpperLine(x, right, T, B), upper);
        DrawLine(painter, LowerLine(x, right, T, B), lower);
    }

    // Single-line lists show no buttons.
    if (!m_singleLine && (selected || hovered) && !item->buttons.isEmpty())
        DrawButtons(painter, item, R, T, B, selected, true);
    painter->restore();
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize byDefault(option.rect.width(), m_singleLine ? 28 : 48);
    TreeItem* item = ItemOf(index);
    if (!item) {
        UiLog(4, "UI/records_filedelegate", __LINE__, QStringLiteral("pTreeItem is null"));
        return byDefault;
    }
    if (index.column() != 0)
        return byDefault;
    // A row without a source picture is 34 high in either mode; one with a picture is 28 or 48.
    return QSize(222, item->iconPath.isEmpty() ? 34 : byDefault.height());
}

// --- RecordTagDelegate ------------------------------------------------------

RecordTagDelegate::RecordTagDelegate(QObject* parent)
    : ParentDelegate(parent)
{}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    TreeItem* item = ItemOf(index);
    if (!item) {
        UiLog(4, "UI/recordtag_delegate", __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect& r = option.rect;
    const int L = r.left();
    const int T = r.top();
    const int R = r.right();
    const int B = r.bottom();
    const bool channelRow = item->bean.kind == kChannelRow;
    const int x = 16 + (channelRow ? 8 : 0);
    // A channel name uses the full row height; a tag name gets the upper half and leaves the lower
    // one to the time.
    const QRect nameRect = channelRow ? QRect(QPoint(x, T), QPoint(R, B)) : UpperLine(x, R, T, B);
    item->rowRect = QRect(QPoint(0, T), QPoint(R, B));
    item->textRect = nameRect;

    painter->save();
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect outer(QPoint(L - 40, T + 1), QPoint(R, B));
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Hover wins over selection here, the reverse of FileItemDelegate. Channel rows ignore both
    // and change only with expansion.
    if (!channelRow && hovered) {
        painter->fillRect(inner, RecordsFileColour(622));
    } else if (!channelRow && selected) {
        painter->fillRect(outer, RecordsFileColour(623));
        painter->fillRect(inner, RecordsFileColour(626));
    } else if (!channelRow) {
        painter->fillRect(outer, RecordsFileColour(625));
    } else {
        painter->fillRect(outer, RecordsFileColour(item->expanded ? 627 : 624));
    }

    if (item->HasChildren()) {
        const QString mark = StyleSheet::GetInstance()->GetStyle(
            item->expanded ? FileItemDelegate::kFoldPicture : FileItemDelegate::kUnfoldPicture);
        painter->drawPixmap(0, T + 5, QPixmap(mark));
    }

    // Hover and an expanded parent come before the marker colour. QColor ignores the alpha byte of
    // a QRgb, so these values without one still paint opaque.
    QRgb pen = 0x999999;
    if (hovered || (item->HasChildren() && item->expanded))
        pen = 0xFFFFFF;
    else if (item->marker)
        pen = 0xC9E2FE;
    painter->setPen(QColor(pen));
    painter->setFont(option.font);
    DrawLine(painter, nameRect, index.data(Qt::DisplayRole).toString());
    if (!channelRow) {
        const QString key = item->bean.id.toString();
        // The time is the part of the row id after the last "$": "3$12$08:15:00" gives "08:15:00".
        // The time text must therefore not contain that sign itself.
        const QString time = key.section(QLatin1Char('$'), -1);
        const int middle = T + (B - T + 1) / 2;
        const QRect timeRect(QPoint(x, middle + 4),
                             QPoint(R, middle + 3 + (B + 1 - (middle + 4)) / 2));
        DrawLine(painter, timeRect, time);
    }

    // Hovering is enough to show the buttons, but a hover picture appears only for the button
    // under the mouse on a selected row.
    if (hovered || selected)
        DrawButtons(painter, item, R, T, B, selected, false);
    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    TreeItem* item = ItemOf(index);
    if (!item) {
        UiLog(4, "UI/recordtag_delegate", __LINE__, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), 48);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), 48);
    // Tag rows need the extra height for their second line.
    return QSize(222, item->bean.kind == kChannelRow ? 34 : 48);
}

#include "moc_records_file_delegate.cpp"
