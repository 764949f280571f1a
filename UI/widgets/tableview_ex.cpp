/*
 * Paints record lists and handles the mouse over them. The delegate paints the cells and, in the
 * operation column, reports each cell's rectangle to the view; the view's mouse handlers test
 * against those stored rectangles, so a row's buttons react only once the row has been painted.
 * Hover states go the other way: the mouse handlers set them and the delegate reads them at the
 * next paint. Presses and releases outside column 0 also copy the selection into the check marks.
 * The header keeps its own check-all flag, which a ModelEx can set through a signal.
 */
#include "widgets/tableview_ex.h"

#include "widgets/model_ex.h"

#include "common/picture_cache.h"
#include "skin/style_sheet.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace {

constexpr int kButtonGap = 8;
constexpr int kButtonIndent = 20;

// The table below is indexed by the value of TABLEVIEW_OPERAT_TYPE: OPERAT_DELETE is 8 and so
// takes the ninth pair, 312 and 317. A new type needs its pair at the position of its value.
struct OperationInfo
{
    int normalPicture;
    int hoverPicture;
};

// Pictures of each operation type, normal and under the mouse.
const OperationInfo kOperations[] = {
    {15, 16},   {400, 401}, {403, 404}, {406, 407}, {308, 313}, {309, 314}, {311, 316},
    {310, 315}, {312, 317}, {410, 411}, {412, 413}, {414, 415}, {416, 417}, {418, 419},
};
constexpr int kOperationCount = int(sizeof(kOperations) / sizeof(kOperations[0]));

QPoint Rounded(const QMouseEvent* event)
{
    return event->localPos().toPoint();
}

} // namespace

// ---------------------------------------------------------------------------
// TableViewEx

TableViewEx::TableViewEx(QWidget* parent)
    : QTableView(parent)
{
    qRegisterMetaType<TABLEVIEW_OPERAT_TYPE>("TABLEVIEW_OPERAT_TYPE");
    auto* header = TableViewHeaderEx::Install(this);

    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // Without tracking, move events come only while a button is held: no operation button would
    // light up under a free mouse, and the entered signal that setModel relies on would not fire.
    setMouseTracking(true);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(30);

    // This delegate paints no buttons and records no rectangles until SetView has given it a
    // table; the constructor argument only makes the table its owner.
    setItemDelegate(new NoFocusDelegate(this));
    connect(header, &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
}

TableViewEx::~TableViewEx() = default;

void TableViewEx::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // The hover row and the header's box follow a ModelEx without each page
    // wiring them; both connections only copy state, so a page that also
    // connects them changes nothing.
    if (auto* modelEx = qobject_cast<ModelEx*>(model)) {
        // The model is the context object, so the connection ends with the model and the captured
        // pointer is not used after that.
        connect(
            this, &QAbstractItemView::entered, modelEx,
            [modelEx](const QModelIndex& index) { modelEx->SetHoverRow(index.row()); },
            Qt::UniqueConnection);
        if (auto* header = qobject_cast<TableViewHeaderEx*>(horizontalHeader())) {
            connect(modelEx, &ModelEx::AllCheckedChanged, header,
                    &TableViewHeaderEx::setbCheckedType, Qt::UniqueConnection);
        }
    }
}

void TableViewEx::SetCheckable(bool on)
{
    m_checkable = on;
    setSortingEnabled(true);
    // This has to follow setSortingEnabled, which switches the sort arrow on. From here on
    // onHeaderClicked decides whether it shows.
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::SetOperationButtons(const QList<TABLEVIEW_OPERAT_TYPE>& types, int column)
{
    if (column == -1)
        return;
    // Rectangles and states belong to the old set of buttons: each row's state vector has one
    // entry per type. Both lists start empty again and fill up as the delegate paints the rows. A
    // column of -1 returns before this and keeps the earlier buttons.
    m_operationTypes.clear();
    m_cellRects.clear();
    m_buttonStates.clear();
    m_operationColumn = column;
    m_operationTypes = types;
    verticalHeader()->setDefaultSectionSize(36);
}

// Gives 0 for a normal button, 1 for one under the mouse, and -1 for a row that has not been
// painted yet or a button past the row's states. GetOperationPicture turns -1 into an empty
// string, for which the delegate draws no picture.
int TableViewEx::GetButtonState(int row, int button) const
{
    if (row < 0 || row >= m_buttonStates.size())
        return -1;
    return m_buttonStates.at(row).value(button, -1);
}

// Both the painting and the hit tests take their positions from here, so they cannot drift apart.
// For a cell with left 100, top 0 and height 36, button 1 starts at 100 + 20 + 1 * (24 + 8) = 152
// and at (35 - 0 + 1 - 24) / 2 = 6. The + 1 is there because QRect::bottom() is the last pixel
// inside the rectangle.
QRect TableViewEx::ButtonRect(const QRect& cell, int button) const
{
    const int left = cell.left() + kButtonIndent + button * (m_buttonSize + kButtonGap);
    const int top = cell.top() + (cell.bottom() - cell.top() + 1 - m_buttonSize) / 2;
    return QRect(left, top, m_buttonSize, m_buttonSize);
}

QString TableViewEx::GetTipText(TABLEVIEW_OPERAT_TYPE type)
{
    switch (type) {
    case OPERAT_EDIT: return tr("Edit");
    case OPERAT_CONFIG: return tr("Configuration");
    case OPERAT_REMOTE: return tr("Access Web Page");
    case OPERAT_RESTART: return tr("Restart");
    case OPERAT_UP: return tr("Up");
    case OPERAT_DOWN: return tr("Down");
    case OPERAT_BOTTOM: return tr("Bottom");
    case OPERAT_TOP: return tr("Top");
    case OPERAT_DELETE:
    case OPERAT_DELETE2: return tr("Delete");
    case OPERAT_PLAY: return tr("Play");
    case OPERAT_RESUME: return tr("Resume");
    case OPERAT_STOP: return tr("Stop");
    case OPERAT_OPEN_FOLDER: return tr("Open Folder");
    }
    return QString();
}

// The signals carry no row. mousePressEvent therefore updates the selection and the check marks
// before it calls this, so that a receiver can find the row there. Both delete types end in the
// same signal.
void TableViewEx::EmitOperationSignal(TABLEVIEW_OPERAT_TYPE type)
{
    switch (type) {
    case OPERAT_EDIT: emit sigDevEdit(); break;
    case OPERAT_CONFIG: emit sigOpenCfgDlg(); break;
    case OPERAT_REMOTE: emit sigRemote(); break;
    case OPERAT_RESTART: emit sigRestart(); break;
    case OPERAT_UP: emit sigItemUp(); break;
    case OPERAT_DOWN: emit sigItemDown(); break;
    case OPERAT_BOTTOM: emit sigItemBottom(); break;
    case OPERAT_TOP: emit sigItemTop(); break;
    case OPERAT_DELETE:
    case OPERAT_DELETE2: emit sigItemDelete(); break;
    case OPERAT_PLAY: emit sigPlayfile(); break;
    case OPERAT_RESUME: emit sigStartDownload(); break;
    case OPERAT_STOP: emit sigStopDownload(); break;
    case OPERAT_OPEN_FOLDER: emit sigOpenfile(); break;
    }
}

QString TableViewEx::GetOperationPicture(TABLEVIEW_OPERAT_TYPE type, int state)
{
    // The type indexes kOperations directly, so a value outside the table must be turned away
    // here.
    if (type < 0 || type >= kOperationCount || (state != 0 && state != 1))
        return QString();
    const OperationInfo& info = kOperations[type];
    return StyleSheet::GetInstance()->GetStyle(state == 0 ? info.normalPicture : info.hoverPicture);
}

// Called from the delegate's paint. Both lists grow together, which keeps a row number valid in
// one valid in the other. If they hold 2 rows and row 4 is painted first, rows 2, 3 and 4 are
// appended with row 4's rectangle, and rows 2 and 3 get their own when they are painted.
void TableViewEx::SetOperationCellRect(const QRect& cell, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    if (row < m_cellRects.size()) {
        m_cellRects[row] = cell;
        return;
    }
    while (m_cellRects.size() <= row) {
        m_cellRects.append(cell);
        m_buttonStates.append(QVector<int>(m_operationTypes.size(), 0));
    }
}

// A press on section 0 of a checkable table concerns the check box, so it hides the sort arrow; a
// press on another section shows it if sorting is enabled. The header sends the same signal for
// ordinary presses and for a toggled box.
void TableViewEx::onHeaderClicked(int section)
{
    horizontalHeader()->setSortIndicatorShown(isSortingEnabled() && !(section == 0 && m_checkable));
}

// Replaces the marks instead of adding to them: a row that is not selected loses its mark. Without
// a model nothing happens, and without a selection all marks are cleared.
void TableViewEx::SyncChecksToSelection(bool skipHidden)
{
    QAbstractItemModel* m = model();
    if (!m)
        return;
    QList<int> rows;
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes()
                                                      : QModelIndexList();
    for (const QModelIndex& index : selected) {
        // The selection lists every selected cell, so taking only those of column 0 yields each
        // row once.
        if (index.column() == 0 && !(skipHidden && isRowHidden(index.row())))
            rows.append(index.row());
    }
    if (auto* modelEx = qobject_cast<ModelEx*>(m)) {
        modelEx->SetCheckedRows(rows);
        return;
    }
    // Other models are updated through setData alone: first all rows are unchecked, then the
    // selected ones checked. With 2 of 5 rows selected that makes 7 calls, while a ModelEx takes
    // the whole list in one.
    const int count = m->rowCount();
    for (int row = 0; row < count; ++row)
        m->setData(m->index(row, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    for (int row : qAsConst(rows))
        m->setData(m->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
}

void TableViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it changes the selection, which SyncChecksToSelection
    // reads further down.
    QAbstractItemView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint pos = Rounded(event);
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // In the check column the marks are left alone; a sync here would overwrite them with the
    // selection.
    if (index.column() == 0)
        return;
    SyncChecksToSelection(false);
    const int row = index.row();
    if (index.column() != m_operationColumn || row >= m_cellRects.size()
        || row >= m_buttonStates.size()) {
        return;
    }
    // A copy, because a slot run by EmitOperationSignal may change m_cellRects while the loop is
    // still going.
    const QRect cell = m_cellRects.at(row);
    for (int i = 0; i < m_operationTypes.size(); ++i) {
        const int left = ButtonRect(cell, i).left();
        // Both edges are exclusive: a button at left 120 with size 24 takes x from 121 to 143. The
        // row comes from indexAt, so y needs no test, and left and right mouse buttons work alike.
        if (pos.x() > left && pos.x() < left + m_buttonSize) {
            // The state goes back to normal before the signal, so a repaint while the slot runs
            // does not show the button lit.
            if (i < m_buttonStates[row].size())
                m_buttonStates[row][i] = 0;
            EmitOperationSignal(m_operationTypes.at(i));
        }
    }
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(Rounded(event));
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // Unlike the sync on press, this one leaves hidden rows out, so a range selected across hidden
    // rows ends with marks on the visible ones only.
    if (index.column() != 0)
        SyncChecksToSelection(true);
}

// Each move first puts the states of the last hovered row back to normal, then lights the button
// now under the mouse, if there is one. So at most one button of the row is lit, and leaving a
// button needs no handling of its own.
void TableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QPoint pos = Rounded(event);
    const QModelIndex index = indexAt(pos);
    if (m_hoverRow != -1 && !m_operationTypes.isEmpty()) {
        if (m_hoverRow >= m_buttonStates.size())
            return;
        m_buttonStates[m_hoverRow].fill(0);
    }
    if (!index.isValid()) {
        emit mouse_over_reset();
        m_hoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    // A table without operation buttons has column -1, which no valid index matches, so its moves
    // end here. m_hoverRow is set only below this point and thus means the last row hovered in the
    // operation column.
    if (index.column() != m_operationColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int row = index.row();
    m_hoverRow = row;
    if (row >= m_cellRects.size() || row >= m_buttonStates.size())
        return;
    const QRect cell = m_cellRects.at(row);
    if (!(pos.y() > cell.top() && pos.y() < cell.bottom()))
        return;
    bool onButton = false;
    for (int i = 0; i < m_operationTypes.size(); ++i) {
        const int left = ButtonRect(cell, i).left();
        if (pos.x() > left && pos.x() < left + m_buttonSize) {
            if (i < m_buttonStates[row].size())
                m_buttonStates[row][i] = 1;
            onButton = true;
            setCursor(Qt::PointingHandCursor);
            QToolTip::showText(QCursor::pos(), GetTipText(m_operationTypes.at(i)), this);
        }
    }
    if (!onButton)
        setCursor(Qt::ArrowCursor);
    // Called as the view's own slot, not as a signal of the model: it makes the view repaint this
    // one cell, and the delegate then picks up the new state.
    dataChanged(index, index);
}

void TableViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// TableViewHeaderEx

TableViewHeaderEx::TableViewHeaderEx(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{}

// The view owns the new header. setHorizontalHeader discards the one the view had before, so
// pointers to that must not be kept. Tracking feeds m_hover, and without clickable sections a
// plain QHeaderView reports no presses and cannot sort.
TableViewHeaderEx* TableViewHeaderEx::Install(QTableView* view)
{
    auto* header = new TableViewHeaderEx(Qt::Horizontal, view);
    header->setMouseTracking(true);
    header->setSectionsClickable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    view->setHorizontalHeader(header);
    return header;
}

// The model decides: a non-empty title for section 0 switches the box off, in painting as well as
// in clicking. Without a model there is no box.
bool TableViewHeaderEx::HasCheckBox() const
{
    return model() && model()->headerData(0, orientation(), Qt::DisplayRole).toString().isEmpty();
}

// Emits nothing, so a model that reports its state through this slot does not get an answer back.
void TableViewHeaderEx::setbCheckedType(bool checked)
{
    m_checked = checked;
    updateSection(0);
}

bool TableViewHeaderEx::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        m_hover = false;
    return QHeaderView::event(event);
}

void TableViewHeaderEx::mouseMoveEvent(QMouseEvent* event)
{
    m_hover = logicalIndexAt(event->pos()) == 0;
    QHeaderView::mouseMoveEvent(event);
}

void TableViewHeaderEx::mousePressEvent(QMouseEvent* event)
{
    if (logicalIndexAt(event->pos()) == 0 && (event->buttons() & Qt::LeftButton) && HasCheckBox()) {
        // The box takes the press: no sorting, and sectionPressed waits for
        // the release over the same section.
        m_pressed = true;
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void TableViewHeaderEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a press and a release that both fall on section 0 toggle the box; moving off before the
    // release cancels. The flag changes before sectionPressed is emitted, so a receiver that calls
    // IsChecked() gets the new state.
    if (logicalIndexAt(event->pos()) == 0 && m_pressed) {
        if (HasCheckBox()) {
            m_checked = !m_checked;
            updateSection(0);
        }
        m_pressed = false;
        emit sectionPressed(0);
        return;
    }
    // Dropped for a release elsewhere too, or a later release over section 0 would toggle the box
    // without a press.
    m_pressed = false;
    QHeaderView::mouseReleaseEvent(event);
}

void TableViewHeaderEx::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base class may leave its own pen, brush or font in the painter; the box is drawn with
    // the state the caller passed in.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0 || !HasCheckBox())
        return;
    int id;
    if (!isEnabled())
        id = m_checked ? 421 : 420;
    else
        id = m_checked ? 153 : (m_hover ? 156 : 155);
    const QPixmap box = PictureCache::Shared().Get(StyleSheet::GetInstance()->GetStyle(id));
    // For a section 30 pixels high with top 0, y is (29 - 13) / 2 - 4 = 4.
    painter->drawPixmap(rect.left() + 1, rect.top() + (rect.bottom() - rect.top() - 13) / 2 - 4,
                        box);
}

// ---------------------------------------------------------------------------
// NoFocusDelegate

NoFocusDelegate::NoFocusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

// The height counts only where rows are sized to their contents; otherwise the vertical header's
// default section size applies.
QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), m_rowHeight);
}

void NoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    const QColor foreground = index.data(Qt::ForegroundRole).value<QColor>();
    // Selected text is drawn in the HighlightedText colour, so the item's own colour is put there
    // in the copied option.
    copy.palette.setBrush(QPalette::All, QPalette::HighlightedText, foreground);
    QStyledItemDelegate::paint(painter, copy, index);

    // One painter serves many cells, so the pen is kept here and put back at the end.
    const QPen pen = painter->pen();
    if (m_view && m_view->GetOperationColumn() >= 0
        && index.column() == m_view->GetOperationColumn()) {
        // This must come before GetButtonState: it creates the row's states, and without them the
        // first paint of a row would get -1 and show no pictures.
        m_view->SetOperationCellRect(option.rect, index);
        const QList<TABLEVIEW_OPERAT_TYPE> types = m_view->GetOperationTypes();
        for (int i = 0; i < types.size(); ++i) {
            const QRect button = m_view->ButtonRect(option.rect, i);
            const int state = m_view->GetButtonState(index.row(), i);
            if (state == 1) {
                painter->save();
                painter->setPen(QPen(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_660), 1));
                painter->setBrush(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_658));
                painter->drawRect(button);
                painter->restore();
            }
            const QString picture = TableViewEx::GetOperationPicture(types.at(i), state);
            if (!picture.isEmpty())
                painter->drawPixmap(button.topLeft(), PictureCache::Shared().Get(picture));
        }
    }
    // The separator: the pixels of a one-pixel line, filled as one span.
    const QRect& cell = option.rect;
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1),
                      StyleSheet::GetInstance()->GetColor(StyleId::COLOR_558));
    // An item without a foreground colour falls back to the palette's text colour.
    painter->setPen(foreground.isValid() ? foreground : option.palette.color(QPalette::Text));
    QRect textArea = option.rect;
    // Moving the left edge keeps the right one, so a cell 100 wide leaves 80 for the text.
    // helpEvent subtracts the same 20 and has to be changed along with it.
    textArea.setLeft(textArea.left() + 20);
    DrawCellText(painter, textArea, index.data(ModelEx::TEXT_ROLE).toString());
    painter->setPen(pen);
}

bool NoFocusDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Steps in only where the model has no tool tip of its own; the base class shows that one.
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()
        && index.data(Qt::ToolTipRole).toString().isEmpty()) {
        // The text paint() draws beside its 20-pixel indent, or else the
        // item's own text where the style puts it.
        QString text = index.data(ModelEx::TEXT_ROLE).toString();
        int room = option.rect.width() - 20;
        if (text.isEmpty()) {
            text = index.data(Qt::DisplayRole).toString();
            QStyleOptionViewItem item(option);
            initStyleOption(&item, index);
            const QStyle* style = view->style();
            // The style insets item text on both sides by the focus margin plus one pixel: a text
            // rectangle 100 wide with a margin of 2 leaves 94.
            room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).width()
                   - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        }
        if (!text.isEmpty() && !text.contains(QLatin1Char('\n'))
            && QFontMetrics(option.font).horizontalAdvance(text) > room) {
            // The cell rectangle ties the tip to this cell: it goes away once the mouse leaves it.
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void NoFocusDelegate::DrawCellText(QPainter* painter, const QRect& area, const QString& text) const
{
    if (text.isEmpty())
        return;
    // What drawText would do, its layout kept: shaping a text costs more than
    // painting it, and a list repainted every second would shape every
    // visible cell each time. Texts of more than one line, tabs and
    // right-to-left painting keep drawText's own handling.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    const bool plainLine = direction != Qt::RightToLeft && !text.contains(QLatin1Char('\n'))
                           && !text.contains(QLatin1Char('\t'))
                           && !text.contains(QChar::LineSeparator);
    if (!plainLine) {
        painter->drawText(
            area, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(painter->font()).elidedText(text, Qt::ElideRight, area.width()));
        return;
    }
    // The reference points into the hash, so it must be used up before the next call of LaidOut,
    // which may clear it.
    const CellText& cell = LaidOut(painter->font(), direction, text, area.width());
    const QPointF at(area.left(), area.top() + (area.height() - cell.height) / 2);
    // drawText clips a text that does not fit its rectangle.
    const bool clip = !QRectF(area).contains(QRectF(at, QSizeF(cell.width, cell.height)));
    // Clipping needs a save and restore of the painter, so it is done only when the text sticks
    // out. IntersectClip keeps the clip that the view has already set.
    if (clip) {
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
    }
    cell.layout->draw(painter, at);
    if (clip)
        painter->restore();
}

const NoFocusDelegate::CellText& NoFocusDelegate::LaidOut(const QFont& font,
                                                          Qt::LayoutDirection direction,
                                                          const QString& text, int width) const
{
    // Font and direction are not part of the key, so a change of either must drop every kept
    // layout. Cells that alternate between two fonts would therefore be laid out again at each
    // change.
    if (font != m_cellFont || direction != m_cellDirection) {
        m_cellTexts.clear();
        m_cellFont = font;
        m_cellDirection = direction;
    }
    // The key holds the full text, not the shortened one, so a hit also saves the eliding.
    // Resizing a column adds entries under the new width.
    const CellKey key{text, width};
    const auto known = m_cellTexts.constFind(key);
    if (known != m_cellTexts.constEnd())
        return known.value();
    // At 1024 entries the whole hash is emptied instead of tracking which entries are old, which
    // bounds its size; visible cells are laid out again at their next paint.
    if (m_cellTexts.size() >= kCellTextsKept)
        m_cellTexts.clear();
    // A text wider than its column ends in an ellipsis rather than in half a
    // character: an address cut that way reads as another address.
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    CellText cell;
    cell.layout = std::make_shared<QTextLayout>(elided, font);
    // Keeps the shaped glyphs after endLayout(); without it each draw would shape the text again.
    cell.layout->setCacheEnabled(true);
    QTextOption option;
    // Only explicit breaks could wrap the text, so it stays on the single line created below.
    option.setWrapMode(QTextOption::ManualWrap);
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(direction);
    cell.layout->setTextOption(option);
    cell.layout->beginLayout();
    QTextLine line = cell.layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        cell.height = line.ascent() + line.descent();
        cell.width = line.naturalTextWidth();
    }
    cell.layout->endLayout();
    return m_cellTexts.insert(key, cell).value();
}

#include "moc_tableview_ex.cpp"
