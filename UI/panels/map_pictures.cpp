/*
 * Shows the stored pictures as tiles, imports picture files and deletes chosen pictures, with
 * CServiceManager as the store behind it. InitPicList fills the grid; after that a click on the
 * add entry runs Import, which puts the new tile ahead of it, and MapPicDlg takes tiles out once
 * the store has reported them deleted. A PicListItem carries the picture's id, -1 for the add
 * entry, while the widget set on it does the drawing. The row arithmetic relies on the add entry
 * staying last.
 */
#include "panels/map_pictures.h"

#include "common/client_log.h"
#include "common/thumbnail_size.h"
#include "common_util.h"
#include "dialogs/page_messages.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_beans_emap.h"
#include "svc_errors.h"
#include "svc_picture_check.h"
#include "widgets/custom_btn.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr const char* kPicManageLog = "UI/map_picmanage";
constexpr int kPicTileWidth = 174;
// The picture area takes 105 of these 130 pixels and the name 20, which leaves 5 for the stretch
// between them.
constexpr int kPicTileHeight = 130;

} // namespace

MapPicItemWdt::MapPicItemWdt(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kPicTileWidth, kPicTileHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PicItemFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* picFrame = new QFrame(frame);
    picFrame->setFixedSize(kPicTileWidth, 105);
    auto* picRow = new QHBoxLayout(picFrame);
    picRow->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(picFrame);
    m_icon->setObjectName(QStringLiteral("iconLbl"));
    m_icon->setMaximumSize(kPicTileWidth, 105);
    // The stretches on both sides keep a picture narrower than the tile in the middle.
    picRow->addStretch();
    picRow->addWidget(m_icon);
    picRow->addStretch();
    inner->addWidget(picFrame);
    inner->addStretch();
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("textLbl"));
    m_text->setFixedHeight(20);
    m_text->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_text);
}

// Fits the picture twice: first on the size the file states, to ask the decoder for a small image,
// then on the image really obtained, which may be the placeholder. m_width and m_height end with
// the second result, which PicSize reports.
void MapPicItemWdt::SetPicInfo(const QString& path, const QString& name)
{
    // Decoded at the tile's size: a map picture may hold 50 million pixels,
    // some 200 MB decoded whole, for a tile of a few thousand. JPEG decodes
    // straight to a fraction of its size; other formats are scaled after.
    QImage picture;
    QImageReader reader(path);
    // When the reader cannot tell the size, nothing is decoded and the placeholder below is used.
    const QSize full = reader.size();
    if (full.isValid()) {
        fitThumbnailSize(full.width(), full.height(), m_width, m_height);
        if (m_width >= 1 && m_height >= 1)
            reader.setScaledSize(QSize(m_width, m_height));
        picture = reader.read();
    }
    // The placeholder is loaded only if decoding gave nothing. If that fails too, the tile is left
    // with neither picture nor name set.
    if (picture.isNull()
        && !picture.load(QStringLiteral(":/piccommon/status/load_pic_fail_2.png"))) {
        PageMessages::ShowError(6);
        return;
    }
    fitThumbnailSize(picture.width(), picture.height(), m_width, m_height);
    if (m_width >= 1 && m_height >= 1)
        m_icon->setFixedSize(m_width, m_height);
    else
        m_icon->setFixedSize(kThumbW, kThumbH);
    // Scaling is skipped when the decoder already delivered the fitted size. Otherwise the aspect
    // ratio can be ignored, because the fit has settled both sides.
    m_icon->setPixmap(QPixmap::fromImage(
        picture.size() == QSize(m_width, m_height)
            ? picture
            : picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    const QFontMetrics metrics(m_text->font());
    // The label keeps only the shortened text, so the tooltip is where the full name can still be
    // read.
    m_text->setText(metrics.horizontalAdvance(name) > kThumbW
                        ? metrics.elidedText(name, Qt::ElideRight, kThumbW)
                        : name);
    m_text->setToolTip(name);
}

// Returns what the label shows, which is the elided form for a name wider than kThumbW, so it does
// not identify a picture; the id in PicListItem does.
QString MapPicItemWdt::Name() const
{
    return m_text->text();
}

MapPicAdd::MapPicAdd(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kPicTileWidth, kPicTileHeight);
    setCursor(Qt::PointingHandCursor);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The frame follows the tile's size, which hosts set to their own: a
    // frame of its own fixed size spilled out of a smaller tile and cut its
    // text.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("framePic"));
    outer->addWidget(m_frame);
    auto* column = new QVBoxLayout(m_frame);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    m_icon = new QLabel(m_frame);
    m_icon->setObjectName(QStringLiteral("labelAddIcon"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap(StyleSheet::GetInstance()->GetStyle(StyleId::MAP_MAP_ADD_PICTURE)));
    m_label = new QLabel(tr("Add Picture"), m_frame);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    column->addStretch();
    column->addWidget(m_icon);
    column->addWidget(m_label);
    column->addStretch();
    m_label->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_587));
}

void MapPicAdd::SetText(const QString& text)
{
    m_label->setText(text);
}

QString MapPicAdd::Text() const
{
    return m_label->text();
}

void MapPicAdd::SetFrameName(const QString& name)
{
    m_frame->setObjectName(name);
}

// Hovering swaps the text's style sheet. leaveEvent puts back the sheet the constructor set, so
// those two must keep naming the same StyleId.
void MapPicAdd::enterEvent(QEvent* event)
{
    m_label->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_588));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    m_label->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_587));
    QWidget::leaveEvent(event);
}

// Signals on the press, for any mouse button. The base handler then ignores the event, which lets
// it travel on to the parent: inside MapPicManage the list gets its click that way, as nothing
// there connects pressAddPic. The signal goes out first, so a directly connected slot must not
// delete the tile.
void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    emit pressAddPic();
    QWidget::mousePressEvent(event);
}

MapPicManage::MapPicManage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PicList"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setUniformItemSizes(true);
    m_list->setSpacing(14);
    m_list->setAutoScrollMargin(14);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setLineWidth(0);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Adjust makes the list place its items again on a resize, which Relayout depends on.
    m_list->setResizeMode(QListView::Adjust);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

// Inserts at row and pushes later rows down. The item has to be in the list before setItemWidget
// can attach the tile to it. It gets no size hint here; see the add entry in InitPicList.
void MapPicManage::AddTile(int row, int id, const QString& path, const QString& name)
{
    auto* tile = new MapPicItemWdt(this);
    auto* item = new PicListItem(id);
    m_list->insertItem(row, item);
    tile->SetPicInfo(path, name);
    m_list->setItemWidget(item, tile);
}

// Appends without clearing the list, so it is meant to run once per widget. picId names the row to
// make current; an id that is not found leaves the current row alone.
void MapPicManage::InitPicList(int picId)
{
    std::list<CEmapPic> pics;
    CServiceManager::GetInstance()->PicQueryElement(pics);
    m_thumbs.clear();
    // The thumbnail names are collected once, before the loop. A picture whose thumbnail appears
    // later is shown from its full file.
    CCommonUtil::FindPicFilesInDir(CCommonUtil::GetLitPicTempDir(), m_thumbs);
    for (const CEmapPic& pic : pics) {
        // The thumbnail when the thumbnail thread made one: pictures may be
        // up to 20 MiB.
        const QString path = m_thumbs.contains(pic.strFileName)
                                 ? CCommonUtil::GetLitPicTempDir() + pic.strFileName
                                 : pic.strPath;
        AddTile(m_list->count(), int(pic.lId), path, pic.strName);
    }
    auto* add = new PicListItem(-1);
    // This is the only size hint set in the list. Item sizes are declared uniform, so the view
    // takes one item's size for the whole grid and the picture tiles depend on this one.
    add->setSizeHint(QSize(kPicTileWidth, kPicTileHeight));
    // Without flags the entry cannot be selected, which keeps it out of selectedItems. Its clicks
    // still arrive through itemClicked, where the id -1 tells it apart.
    add->setFlags(Qt::NoItemFlags);
    m_list->addItem(add);
    m_list->setItemWidget(add, new MapPicAdd(this));
    const int row = RowOf(picId);
    if (row >= 0)
        m_list->setCurrentRow(row);
}

// Asking for -1 is not a miss once the list is filled: it matches the add entry, so with three
// pictures RowOf(-1) returns 3.
int MapPicManage::RowOf(int picId) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        auto* item = dynamic_cast<PicListItem*>(m_list->item(i));
        if (!item) {
            UiLog(4, kPicManageLog, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (item->PicId() == picId)
            return i;
    }
    return -1;
}

// The result -1 covers two cases, no current row and the add entry being current.
int MapPicManage::GetCurPicId() const
{
    auto* item = dynamic_cast<PicListItem*>(m_list->currentItem());
    return item ? item->PicId() : -1;
}

void MapPicManage::GetSelPicIds(QList<int>& ids) const
{
    ids.clear();
    for (QListWidgetItem* selected : m_list->selectedItems()) {
        auto* item = dynamic_cast<PicListItem*>(selected);
        // Picture ids are taken to be positive, so this test drops the add entry's -1.
        if (item && item->PicId() > 0)
            ids << item->PicId();
    }
}

void MapPicManage::SetMultiSelect()
{
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
}

// Removes at most one entry and leaves the list as it is when the id is not found.
void MapPicManage::RemovePicItem(int picId)
{
    for (int i = m_list->count() - 1; i >= 0; --i) {
        auto* item = dynamic_cast<PicListItem*>(m_list->item(i));
        if (!item) {
            UiLog(4, kPicManageLog, __LINE__, QStringLiteral("pItem is null"));
            continue;
        }
        if (item->PicId() == picId) {
            // The tile is looked up first, because the list cannot find the widget of an item it
            // no longer holds. takeItem then hands the item to the caller, who has to delete it.
            QWidget* tile = m_list->itemWidget(item);
            delete m_list->takeItem(i);
            delete tile;
            return;
        }
    }
}

void MapPicManage::onItemClicked(QListWidgetItem* clicked)
{
    auto* item = dynamic_cast<PicListItem*>(clicked);
    if (!item) {
        UiLog(4, kPicManageLog, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    if (item->PicId() == -1)
        Import();
    Relayout();
}

// Handles the chosen files in order. A name that is too long skips just that file; the other
// refusals end the import. Files accepted before that stay in the store and in the grid. A
// cancelled file dialog gives an empty list and nothing happens.
void MapPicManage::Import()
{
    const QStringList files = m_modal.OpenFiles(this, tr("Choose Map"), QString(),
                                                QStringLiteral("map file(*.jpg *.png *.bmp)"));
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        // The limit is 20 * 1024 * 1024 = 20971520 bytes, and a file of exactly that size passes.
        if (f.size() > kMaxFileBytes) {
            PageMessages::ShowPop(0, tr("Oversize file. Please use image under 20 M."));
            return;
        }
        f.close();
        const int slash = file.lastIndexOf(QLatin1Char('/'));
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        CEmapPic pic;
        // The dot counts only after the last slash. "/maps/floor.1.png" has its slash at 5 and its
        // last dot at 13, so 7 characters from 6 give "floor.1"; "/maps.old/plan" has no dot after
        // the slash and gives "plan".
        pic.strName = dot > slash ? file.mid(slash + 1, dot - slash - 1) : file.mid(slash + 1);
        // A name of 64 characters passes and one of 65 is refused. The message quotes the first
        // 20, so that a long name does not stretch it.
        if (pic.strName.size() > kMaxNameChars) {
            PageMessages::ShowPop(
                1, tr("Failed to add image(s) (image name exceeds 64 characters): %1.")
                       .arg(pic.strName.left(20) + QStringLiteral("...")));
            continue;
        }
        CCommonUtil::ConvertFolderPath(file, pic.strPath);
        // The library's own check, which reads the picture's size before it
        // decodes anything: a small file naming a huge picture is refused
        // without taking the memory that picture would.
        const int check = SvcPictureCheck::CheckMapFile(pic.strPath);
        if (check == SvcErr::IMAGE_TOO_LARGE) {
            PageMessages::ShowError(check);
            return;
        }
        if (check != 0) {
            PageMessages::ShowPop(1, tr("Failed to load the image: %1.").arg(pic.strPath));
            return;
        }
        const int rc = CServiceManager::GetInstance()->PicAddElement(pic);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return;
        }
        // Goes in just before the add entry. With three pictures the count is 4 and the new row is
        // 3; afterwards the count is 5, so count - 2 is that same row 3. The id is read only now,
        // after the store accepted the picture.
        AddTile(m_list->count() - 1, int(pic.lId), pic.strPath, pic.strName);
        m_list->setCurrentRow(m_list->count() - 2);
        m_list->item(m_list->count() - 2)->setSelected(true);
    }
}

// Widens the list by one pixel and restores it. Setting the unchanged size would cause no resize
// and so no new layout.
void MapPicManage::Relayout()
{
    const QSize size = m_list->size();
    m_list->resize(size.width() + 1, size.height());
    m_list->resize(size);
}

MapPicDlg::MapPicDlg(QWidget* parent)
    : DialogEx(parent)
{
    setFixedSize(800, 495);
    SetTitle(tr("Picture Management"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // The top margin keeps the content below the dialog's title.
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopFrame"));
    auto* topRow = new QHBoxLayout(top);
    topRow->addStretch();
    m_del = new CustomIconBtn(top);
    m_del->setObjectName(QStringLiteral("btnDel"));
    m_del->setText(tr("Delete"));
    // Together with Close as the default button, this keeps the Enter key from starting a
    // deletion.
    m_del->setAutoDefault(false);
    m_del->SetIcons(572, 573, 572);
    topRow->addWidget(m_del);
    layout->addWidget(top);
    m_pics = new MapPicManage(this);
    m_pics->setObjectName(QStringLiteral("oPicList"));
    layout->addWidget(m_pics, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    bottom->setFixedHeight(46);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->addStretch();
    auto* close = new CustomComBtn(bottom);
    close->setObjectName(QStringLiteral("okBtn"));
    close->setText(tr("Close"));
    close->setFixedHeight(30);
    bottomRow->addWidget(close);
    layout->addWidget(bottom);
    SetDefaultButton(close);
    connect(m_del, &QPushButton::clicked, this, &MapPicDlg::on_btnDel_clicked);
    connect(close, &QPushButton::clicked, this, &MapPicDlg::on_okBtn_clicked);
    // From here a click toggles a tile without clearing the others, so several can be marked for
    // deletion.
    m_pics->SetMultiSelect();
    m_pics->InitPicList(-1);
}

// Asks the store first and touches the grid afterwards, so a refused or cancelled deletion leaves
// the tiles as they were.
void MapPicDlg::on_btnDel_clicked()
{
    QList<int> ids;
    m_pics->GetSelPicIds(ids);
    if (ids.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one picture."));
        return;
    }
    if (PageMessages::AskYesNo(
            tr("Deleting the picture will also remove all the related maps. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> items;
    for (int id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        items.push_back(r);
    }
    // There are two levels of failure: rc stands for the whole call, while nResult in the items
    // tells how each picture fared.
    const int rc = CServiceManager::GetInstance()->PicDelElements(items);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    PageMessages::ShowBatchResult(items);
    // Pictures that failed keep their tiles and can be tried again.
    for (const CBatchTaskResult& r : items)
        if (r.nResult == 0)
            m_pics->RemovePicItem(int(r.lId));
}

// Deletions and imports have taken effect by now; closing with reject undoes nothing.
void MapPicDlg::on_okBtn_clicked()
{
    reject();
}

#include "moc_map_pictures.cpp"
