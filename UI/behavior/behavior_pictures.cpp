/*
 * Draws one page of alarm records as a table of fixed-size tiles, each with a thumbnail and three
 * text rows. Filling the table reuses the tiles already in its cells, and a record's index maps to
 * a cell row by row. Selection is kept in the tiles, which show it through their style sheet,
 * while the table's own selection is off. Thumbnails normally arrive ready made; a missing one is
 * decoded during the fill.
 */
#include "behavior/behavior_pictures.h"

#include "skin/style_sheet.h"
#include "texts/behavior_texts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

BehaviorShowPicture::BehaviorShowPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BehaviorShowPicture"));
    setWindowTitle(QStringLiteral("BehaviorShowPicture"));
    setFixedSize(kWidth, kHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    // These margins, the spacing of 8 and the text indent of 9 are counted again as plain numbers
    // in Thumbnail() and SetFieldText(): 14 there is 6 + 6 plus 2 for the border. Change them
    // together, or pictures and elided texts no longer fit the tile.
    outer->setContentsMargins(6, 6, 6, 6);
    m_picFrame = new QFrame(this);
    m_picFrame->setObjectName(QStringLiteral("picFrame"));
    m_picFrame->setMinimumSize(202, 197);
    m_picFrame->setFrameShape(QFrame::NoFrame);
    m_picFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_picFrame);
    auto* pictureBox = new QVBoxLayout(m_picFrame);
    pictureBox->setSpacing(8);
    pictureBox->setContentsMargins(0, 0, 0, 0);
    m_labPic = new QLabel(tr("<Pic>"), m_picFrame);
    m_labPic->setObjectName(QStringLiteral("labPic"));
    m_labPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_labPic->setMinimumSize(0, 0);
    m_labPic->setAlignment(Qt::AlignCenter);
    pictureBox->addWidget(m_labPic, 1);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(9, 0, 0, 0);
    // The label is taken by reference to the member pointer, so each call creates the label and
    // stores it in the member. The stretch after it keeps the text at the left.
    auto addRow = [&](QLabel*& label, const char* name, const QString& placeholder) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        label = new QLabel(placeholder, m_picFrame);
        label->setObjectName(QLatin1String(name));
        row->addWidget(label);
        row->addStretch();
        texts->addLayout(row);
    };
    addRow(m_labName, "labName", tr("<Name>"));
    addRow(m_labAlarm, "labAlarm", tr("<Alarm>"));
    addRow(m_labTime, "labTime", tr("<Time>"));
    pictureBox->addLayout(texts);
    // Needs m_picFrame, and also sets m_look, so a later SetSelected(false) on a new tile finds
    // nothing to change.
    ApplyLook(562);
    m_events.Attach({EVENT_GROUP_SKIN});
}

BehaviorShowPicture::~BehaviorShowPicture()
{
    // Done in the destructor's body, while the members and child widgets still exist.
    m_events.Detach();
}

// Returns a QImage rather than a QPixmap, so it can run off the GUI thread; the pixmap is made
// later in SetBehaviorBean(). Empty or undecodable bytes give a null image, which the tile shows
// as its placeholder text.
QImage BehaviorShowPicture::Thumbnail(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The picture area: the tile less its margins, the frame's border, the
    // three text rows and the spacing above them.
    const QSize area(kWidth - 14, kHeight - 14 - 8 - 3 * 18);
    // Read from the header before decoding. If the format cannot tell its size, this is invalid
    // (-1 by -1), the test below fails and the picture is decoded whole.
    const QSize full = reader.size();
    // A picture far larger than the tile is decoded at a fraction of its size
    // (a JPEG decoder scales while it decodes, at a fraction of the cost),
    // still twice the area's, and then scaled smoothly as a whole one is.
    if (full.width() >= 4 * area.width() && full.height() >= 4 * area.height())
        reader.setScaledSize(full / (full.width() / (2 * area.width())));
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    return image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void BehaviorShowPicture::SetFieldText(QLabel* label, const QString& text)
{
    // The row's width: the tile less its margins, the frame's border and
    // the rows' indent.
    const int width = kWidth - 14 - 9;
    const QFontMetrics metrics(label->font());
    // The tooltip carries the full text only when the label had to cut it; otherwise it is
    // emptied, since a reused tile may still hold the previous record's.
    if (metrics.horizontalAdvance(text) > width) {
        label->setText(metrics.elidedText(text, Qt::ElideRight, width));
        label->setToolTip(text);
    } else {
        label->setText(text);
        label->setToolTip(QString());
    }
}

void BehaviorShowPicture::SetBehaviorBean(const CBehaviorBean& record, const QImage& thumbnail)
{
    // A refilled tile shows nothing of the record before.
    SetFieldText(m_labName,
                 record.chnName.empty() ? tr("<Name>") : QString::fromStdString(record.chnName));
    SetFieldText(m_labAlarm, record.alarmType <= 1204
                                 ? BehaviorTexts::AlarmTypeText(record.alarmType)
                                 : tr("<Alarm>"));
    SetFieldText(m_labTime, record.alarmTime.empty() ? tr("<Time>")
                                                     : QString::fromStdString(record.alarmTime));
    // A QLabel shows either a pixmap or a text, so setting one replaces the other and a reused
    // tile needs no further clearing.
    if (thumbnail.isNull()) {
        m_labPic->setPixmap(QPixmap());
        m_labPic->setText(tr("<Pic>"));
    } else {
        m_labPic->setPixmap(QPixmap::fromImage(thumbnail));
    }
}

void BehaviorShowPicture::SetNameToolTip(const QString& text)
{
    m_labName->setToolTip(text);
}

void BehaviorShowPicture::ApplyLook(int styleId)
{
    m_look = styleId;
    m_picFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(styleId));
}

void BehaviorShowPicture::SetSelected(bool selected)
{
    // Stored even when the style stays the same, because leaveEvent() and OnReportEvent() choose
    // the look from it. A hovered tile has m_look 563, so selecting it applies 564; selecting it
    // again does nothing.
    m_selected = selected;
    const int look = selected ? 564 : 562;
    // A refilled page selects again: only a change restyles the tile.
    if (look != m_look)
        ApplyLook(look);
}

void BehaviorShowPicture::enterEvent(QEvent* event)
{
    ApplyLook(563);
    QWidget::enterEvent(event);
}

void BehaviorShowPicture::leaveEvent(QEvent* event)
{
    if (!m_selected)
        ApplyLook(562);
    QWidget::leaveEvent(event);
}

void BehaviorShowPicture::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::SKIN_CHANGED)
        return;
    // Goes straight to ApplyLook(): the style number is usually unchanged after a skin change, so
    // SetSelected() would skip the restyling.
    ApplyLook(m_selected ? 564 : 562);
}

BehaviorFormPicTableWidget::BehaviorFormPicTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setObjectName(QStringLiteral("BehPicTabelWdt"));
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Each cell holds one tile of its fixed size.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(BehaviorShowPicture::kWidth);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(BehaviorShowPicture::kHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
}

void BehaviorFormPicTableWidget::Fill(const QList<CBehaviorBean>& records,
                                      const QList<QImage>& thumbnails)
{
    if (records.isEmpty()) {
        Clear();
        return;
    }
    // Rows dropped take their tiles with them; the tiles of the rows kept
    // are refilled.
    setColumnCount(kColumns);
    // Rounds up so that a partly filled last row counts. With 4 columns, 9 records give (9 + 3) /
    // 4 = 3 rows, and the loop visits 12 cells, the last 3 of which lose any old tile.
    const int rows = (records.size() + kColumns - 1) / kColumns;
    setRowCount(rows);
    for (int i = 0; i < rows * kColumns; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        BehaviorShowPicture* tile = Tile(i);
        if (i >= records.size()) {
            if (tile)
                removeCellWidget(row, column);
            continue;
        }
        if (!tile) {
            tile = new BehaviorShowPicture;
            tile->SetSelected(false);
            // The table takes ownership of the tile, which is why it is created without a parent.
            setCellWidget(row, column, tile);
        }
        // The fallback decodes only when the thumbnail list is too short; a null entry within it
        // is passed on and shows the placeholder.
        tile->SetBehaviorBean(records[i], i < thumbnails.size() ? thumbnails[i]
                                                                : BehaviorShowPicture::Thumbnail(
                                                                    records[i].picture.bytes));
        // Must follow SetBehaviorBean(), which sets or empties the same tooltip. The channel name
        // is thus available even when it was not cut.
        tile->SetNameToolTip(QString::fromStdString(records[i].chnName));
    }
}

void BehaviorFormPicTableWidget::Clear()
{
    clear();
    setRowCount(0);
    setColumnCount(0);
}

BehaviorShowPicture* BehaviorFormPicTableWidget::Tile(int index) const
{
    // An index past the last cell needs no check, as cellWidget() returns null for it and the cast
    // keeps it null.
    if (index < 0)
        return nullptr;
    return qobject_cast<BehaviorShowPicture*>(cellWidget(index / kColumns, index % kColumns));
}

// Clears the mark on the other tiles in the same pass, so an index without a tile, such as -1,
// leaves none selected.
void BehaviorFormPicTableWidget::Select(int index)
{
    for (int i = 0; i < rowCount() * columnCount(); ++i) {
        if (BehaviorShowPicture* t = Tile(i))
            t->SetSelected(i == index);
    }
}

#include "moc_behavior_pictures.cpp"
