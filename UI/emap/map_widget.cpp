/*
 * Shows one map picture as the background of a graphics view, with its hot spots as scene items,
 * and keeps zoom, scroll position and overview in step. A map change runs LoadMap(), then
 * RestoreView() unless the view is reset, then LoadItems(). Zooming goes through the hidden slider
 * and panning through the scroll bars; their signals update m_map, save the view and redraw the
 * overview frame. Two flags break the feedback loops: m_suppressScrollSave while a map is set up,
 * and m_suppressPreview while the overview moves the map. An id of -1 in m_map means that no map
 * is shown.
 */
#include "emap/map_widget.h"

#include "emap/map_select_rect.h"
#include "wall/wall_select.h"

#include "common/client_log.h"
#include "common/service.h"
#include "common_util.h"
#include "dialogs/page_messages.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_context.h"
#include "emap/map_device_add_edit.h"
#include "emap/map_graphics_item.h"
#include "emap/map_preview.h"
#include "emap/map_zone_edit.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "video/widget_form.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr const char* kCanvasLog = "UI/mapwidget";

// One step is a factor of 1.02, and negative steps shrink: 35 steps give about 2.0, -35 steps
// about 0.5.
double mapZoomScale(int steps)
{
    return std::pow(1.02, steps);
}

} // namespace

// What the hot spots and the sections see of the canvas.
class MapWidget::Context : public MapContext
{
public:
    explicit Context(MapWidget& canvas)
        : m_canvas(canvas)
    {}

    QGraphicsView* View() override { return &m_canvas; }
    const CEmapBean& CurrentMap() const override { return m_canvas.m_map; }
    const QList<MapGraphicsItem*>& Items() const override { return m_canvas.m_items; }
    bool IsReviewMode() const override { return m_canvas.m_preview; }
    QSize PictureSize() const override { return m_canvas.m_picture.size(); }
    void ShowMap(COMMON_ID mapId, bool reset) override { m_canvas.ShowMap(mapId, reset); }
    int CountLiveWindows() const override { return m_canvas.CountLiveWindows(); }
    void PlayToWall(const QList<CHN_ID>& channels) override { m_canvas.PlayToWall(channels); }
    void PlaybackChannels(const QList<CHN_ID>& channels) override
    {
        emit m_canvas.playbackChannels(channels);
    }
    void ClearAlarm(MapGraphicsItem* item) override { m_canvas.m_alarms->ClearOne(item); }
    void SelectModeEnded() override { emit m_canvas.setSelChecked(false); }

private:
    MapWidget& m_canvas;
};

MapWidget::MapWidget(QWidget* parent)
    : QGraphicsView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::OpenHandCursor);
    // The bars are hidden but still hold the range and value of the view, which saving, restoring
    // and the overview rely on.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    m_scene = new MapScene(this);
    setScene(m_scene);

    // Not shown to the user: the slider serves as the holder of the zoom value. It clamps to its
    // range, and buttons, wheel, reset and restore change the zoom by setting it. The start value
    // is set before the signal is connected, so it scales nothing.
    m_slider = new QSlider(Qt::Vertical, this);
    m_slider->setRange(kZoomMin, kZoomMax);
    m_slider->setValue(kZoomFit);
    m_slider->hide();
    connect(m_slider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &MapWidget::hScrollBarValueChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &MapWidget::vScrollBarValueChanged);

    m_zoomPanel = new QWidget(this);
    m_zoomPanel->setObjectName(QStringLiteral("MapZoomPanel"));
    auto* zoomLayout = new QVBoxLayout(m_zoomPanel);
    zoomLayout->setSpacing(4);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    m_reset = new QPushButton(m_zoomPanel);
    m_reset->setObjectName(QStringLiteral("btnMapReset"));
    m_reset->setToolTip(tr("Reset"));
    // The zoom buttons show their magnifier pictures; a "+" or "-" beside
    // them had no room in the 28-pixel squares.
    m_zoomIn = new QPushButton(m_zoomPanel);
    m_zoomIn->setObjectName(QStringLiteral("btnMapZoomIn"));
    m_zoomIn->setToolTip(tr("Zoom In"));
    m_zoomOut = new QPushButton(m_zoomPanel);
    m_zoomOut->setObjectName(QStringLiteral("btnMapZoomOut"));
    m_zoomOut->setToolTip(tr("Zoom Out"));
    m_reset->setIcon(QIcon(QStringLiteral(":/piccommon/play_ctrl/layout_normal.png")));
    m_zoomIn->setIcon(QIcon(QStringLiteral(":/piccommon/play_ctrl/zoom_in_normal.png")));
    m_zoomOut->setIcon(QIcon(QStringLiteral(":/piccommon/play_ctrl/zoom_out_normal.png")));
    for (QPushButton* b : {m_reset, m_zoomIn, m_zoomOut}) {
        b->setFixedSize(28, 28);
        b->setCursor(Qt::ArrowCursor);
        zoomLayout->addWidget(b);
    }
    m_zoomPanel->adjustSize();
    connect(m_reset, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(m_zoomIn, &QPushButton::clicked, this, &MapWidget::OnZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &MapWidget::OnZoomOut);

    m_previewPanel = new MapPreviewPanel(this);
    m_previewPanel->setCursor(Qt::ArrowCursor);
    connect(m_previewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, m_previewPanel->Preview(), &MapPrevWdt::drawRectSlot);
    connect(m_previewPanel->Preview(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);

    m_addMap = new QPushButton(tr("Add Map"), this);
    m_addMap->setObjectName(QStringLiteral("btnAddMap"));
    m_addMap->setCursor(Qt::ArrowCursor);
    connect(m_addMap, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);
    m_emptyPicture = new QLabel(this);
    m_emptyPicture->setObjectName(QStringLiteral("lblEmptyMap"));
    m_emptyPicture->setPixmap(
        QPixmap(StyleSheet::GetInstance()->GetStyle(StyleId::MAP_MAP_ADD_PICTURE)));
    m_emptyPicture->adjustSize();

    // Must exist before the filters, editing, alarms and selection, which take a reference to it.
    m_context = std::make_unique<Context>(*this);
    m_filters = new MapFilters(*m_context, this);
    connect(m_filters, &MapFilters::setAlarmCheck, this, &MapWidget::setAlarmCheck);
    connect(m_filters, &MapFilters::setAlarmOutputCheck, this, &MapWidget::setAlarmOutputCheck);
    connect(m_filters, &MapFilters::setDoorCheck, this, &MapWidget::setDoorCheck);
    connect(m_filters, &MapFilters::setVideoCheck, this, &MapWidget::setVideoCheck);
    connect(m_filters, &MapFilters::setDeviceCheck, this, &MapWidget::setDeviceCheck);
    m_editing = std::make_unique<MapEditing>(*m_context);
    m_alarms = new MapAlarms(*m_context, this);
    m_selection = std::make_unique<MapSelection>(*m_context);
    // Gives ClearMap() a picture size to work with; the contents are filled there.
    m_picture = QPixmap(kThumbWidth, kThumbHeight);
    OnFilterMap();
    ClearMap();
}

MapWidget::~MapWidget()
{
    // The items hold a pointer to m_context, so they are deleted while it and the scene are still
    // alive.
    ClearItems();
}

int MapWidget::ZoomValue() const
{
    return m_slider->value();
}

MapGraphicsItem* MapWidget::ItemOf(COMMON_ID elementId) const
{
    // Compares the element id, not the linked channel, and looks at the items of the map on
    // display; null means it is not there.
    for (MapGraphicsItem* item : m_items)
        if (item->Point().lId == elementId)
            return item;
    return nullptr;
}

void MapWidget::ClearItems()
{
    // m_items is emptied before the first delete, so code that runs during the deletions and walks
    // the list meets no deleted item.
    const QList<MapGraphicsItem*> items = m_items;
    m_items.clear();
    for (MapGraphicsItem* item : items) {
        // removeItem() hands ownership back to the caller, which makes the delete on the next line
        // correct.
        m_scene->removeItem(item);
        delete item;
    }
    m_scene->clear();
}

// Finds the smallest k from minK up for which the picture, shrunk by 1.02^k, fits the view in both
// directions. A 1600 x 900 picture in an 800 x 600 view has ratios 2 and 1.5; 1.02^35 is just
// under 2, so k is 36. A picture smaller than the view returns minK.
int MapWidget::FitSteps(int minK) const
{
    const double w = m_picture.width();
    const double h = m_picture.height();
    // At least 1, so a view without a size does not divide by zero.
    const double W = qMax(1, width());
    const double H = qMax(1, height());
    const double ratio = h / H > w / W ? h / H : w / W;
    int k = minK;
    while (mapZoomScale(k) < ratio && k < 400)
        ++k;
    return k;
}

// Replaces picture, map data and scene but creates no items; callers follow with LoadItems().
// False tells them to stop, and m_map then still describes the previous map.
bool MapWidget::LoadMap(COMMON_ID mapId, bool reset)
{
    CEmapPointBean point;
    CEmapPic picture;
    if (svc()->EmapGetElement(mapId, point) != 0
        || svc()->PicGetElement(point.lLinkId, picture) != 0)
        return false;
    m_addMap->hide();
    m_emptyPicture->hide();
    m_zoomPanel->show();
    m_previewPanel->show();
    emit setBtnVisible(true);
    QImage decoded; // held until the overview is made from it
    // Reloading the same map with the same picture skips the decoding and keeps m_picture, which
    // makes refreshes after an edit cheap.
    if (!(mapId == m_map.lId && int(picture.lId) == int(m_map.lLinkId))) {
        if (!QFile::exists(picture.strPath)) {
            UiLog(4, kCanvasLog, __LINE__,
                  QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                      .arg(picture.strName, QString::number(picture.lId), picture.strFileName,
                           picture.strPath));
            return false;
        }
        QImage image;
        if (!image.load(picture.strPath)) {
            // m_map is still the old map here, so listeners are told again which map is on
            // display.
            emit current_map(m_map);
            PageMessages::ShowPop(1, tr("Failed to load the image: %1.").arg(picture.strPath));
            UiLog(4, kCanvasLog, __LINE__,
                  QStringLiteral("Load emap pic [%1][%2] failed (path: %3)")
                      .arg(picture.strName, QString::number(picture.lId), picture.strPath));
            return false;
        }
        decoded = std::move(image);
        m_picture = QPixmap::fromImage(decoded);
    }
    CEmapBean map;
    if (svc()->EmapGetElement(mapId, map) != 0) {
        // Returns true with m_map.lId at -1; the LoadItems() that follows sees that id and stops.
        ClearMap();
        return true;
    }
    m_map = map;
    // Copied now because OnReset() below moves the slider and so overwrites m_map.nZoom;
    // RestoreView() needs the stored values.
    m_savedH = map.nHPos;
    m_savedV = map.nVPos;
    m_savedZoom = map.nZoom;
    // The new scene rectangle and zoom move the scroll bars. Without the flag those intermediate
    // values would be saved as the position of the new map.
    m_suppressScrollSave = true;
    ClearItems();
    const int k = FitSteps(0);
    // The slider value at which the whole picture is visible; m_fittedWidth and m_fittedHeight are
    // its size on screen at that zoom. For k = 36 a width of 1600 becomes about 784.
    m_fitZoom = kZoomFit - k;
    m_fittedWidth = m_picture.width() / mapZoomScale(k);
    m_fittedHeight = m_picture.height() / mapZoomScale(k);
    const int w = m_picture.width();
    const int h = m_picture.height();
    // The scene's origin is the centre of the picture, so item positions count from there.
    m_scene->setSceneRect(-w / 2.0, -h / 2.0, w, h);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_suppressPreview = false;
    // Too small a change to see, but a changed transform makes the view update itself. It is not
    // counted in m_appliedZoom.
    scale(1.000001, 1.000001);
    MakeThumbnail(decoded.isNull() ? nullptr : &decoded);
    // Releases the full-size image as soon as the overview has been made from it.
    decoded = QImage();
    if (reset) {
        OnReset();
        m_previewPanel->SetExpanded(m_previewExpanded);
        m_viewRestored = false;
    } else {
        UpdatePreviewRect();
        if (m_previewPanel->isVisible())
            m_previewPanel->SetExpanded(m_previewExpanded);
    }
    m_suppressScrollSave = false;
    closeAlarmDlg();
    emit current_map(m_map);
    return true;
}

void MapWidget::RestoreView()
{
    // A restore writes nothing back: at another canvas size the bars would
    // clamp the saved values and the clamped ones would replace them.
    m_suppressScrollSave = true;
    // Zoom comes first, since it determines the scroll range that limits the two values set next.
    m_slider->setValue(qBound(kZoomMin, m_savedZoom, kZoomMax));
    horizontalScrollBar()->setValue(m_savedH);
    verticalScrollBar()->setValue(m_savedV);
    m_suppressScrollSave = false;
    // Brings m_appliedZoom in line with the slider; setValue() emits nothing if the value did not
    // change.
    m_appliedZoom = m_slider->value();
    // Asks the next resetPos() to work out the fit again for the canvas size of that moment.
    m_viewRestored = true;
    UpdatePreviewRect();
}

void MapWidget::ShowMap(COMMON_ID mapId, bool reset)
{
    if (!LoadMap(mapId, reset))
        return;
    // Without a reset the map opens at its saved zoom and position; with one it stays at the fit
    // that LoadMap() set.
    if (!reset)
        RestoreView();
    LoadItems();
}

void MapWidget::LoadItems()
{
    ClearItems();
    if (m_map.lId == -1) {
        UiLog(3, kCanvasLog, __LINE__,
              QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_map.strName)));
        return;
    }
    for (CEmapPointBean& point : m_map.listPoints)
        if (svc()->EmapCheckLinkChannel(point) == 1)
            AddItem(point);
    ApplyFilter();
}

void MapWidget::AddItem(const CEmapPointBean& point)
{
    auto* item = new MapGraphicsItem(point);
    item->setPos(point.nX, point.nY);
    // Canvas and review mode are set before the item enters the scene, so it can rely on both from
    // its first paint.
    item->SetCanvas(m_context.get());
    item->setReviewMode(m_preview);
    ConnectItem(item);
    m_scene->addItem(item);
    m_items.append(item);
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll);
}

// UniqueConnection makes a repeated call for the same item harmless, where plain connections would
// run the slots twice. Zones get the first three connections and return early, as the rest
// concerns alarms and video.
void MapWidget::ConnectItem(MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kCanvasLog, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    connect(item, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot,
            Qt::UniqueConnection);
    if (item->IsZone()) {
        connect(item, &MapGraphicsItem::backToSlefMap, this, &MapWidget::goToSelfMap,
                Qt::UniqueConnection);
        return;
    }
    connect(item, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo,
            Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::sig_playLiveToTVWall, this, &MapWidget::playLiveToWall,
            Qt::UniqueConnection);
    connect(this, &MapWidget::show_video, item, &MapGraphicsItem::showVideoSlot,
            Qt::UniqueConnection);
}

bool MapWidget::LoadRootMap()
{
    std::list<CEmapPointBean> top;
    // Parent 0 stands for the top level; if it holds several maps, the first one is used.
    svc()->EmapGetHotZone(0, top);
    if (top.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    const COMMON_ID id = top.front().lId;
    if (id == -1) {
        UiLog(3, kCanvasLog, __LINE__, QStringLiteral("Invalid main map"));
        return false;
    }
    if (!LoadMap(id, true)) {
        emit root_map_exist(false);
        return false;
    }
    // LoadMap() was asked for a reset and has fitted the picture. This puts back the zoom and
    // position it had copied into the m_saved members beforehand.
    RestoreView();
    emit root_map_exist(true);
    LoadItems();
    return true;
}

void MapWidget::ClearMap()
{
    ClearItems();
    m_map = CEmapBean();
    // Set before the scene rectangle changes, so scroll signals caused by the change find id -1
    // and save nothing.
    m_map.lId = -1;
    // Keeps the size of the last picture, so the empty canvas has the same extent; the thumbnail
    // size is the fallback for an empty pixmap.
    QPixmap blank(m_picture.size().isEmpty() ? QSize(kThumbWidth, kThumbHeight) : m_picture.size());
    blank.fill(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_565));
    m_picture = blank;
    m_scene->setSceneRect(-blank.width() / 2.0, -blank.height() / 2.0, blank.width(),
                          blank.height());
    setScene(m_scene);
    scale(1.0001, 1.0001);
    setCacheMode(QGraphicsView::CacheBackground);
    m_addMap->setVisible(!m_preview);
    m_emptyPicture->setVisible(!m_preview);
    m_zoomPanel->hide();
    m_previewPanel->hide();
    emit setBtnVisible(false);
}

void MapWidget::ShowMapTools(bool on)
{
    m_addMap->setVisible(!on && !m_preview);
    m_emptyPicture->setVisible(!on && !m_preview);
    m_zoomPanel->setVisible(on);
    m_previewPanel->setVisible(on);
    emit setBtnVisible(on);
}

void MapWidget::goToSelfMap(COMMON_ID mapId)
{
    ShowMap(mapId, false);
}

void MapWidget::backParentMapSlot()
{
    // A parent of 0 marks a top map, from which there is nothing to go back to.
    if (m_map.lId != -1 && m_map.lParentId != 0)
        ShowMap(m_map.lParentId, false);
}

void MapWidget::OnMapChanged(int mapId, int flag)
{
    if (mapId == 0) {
        LoadRootMap();
        return;
    }
    // With flag 0, news of a map that is not on display is ignored. Another flag value switches to
    // that map and resets the view.
    if (flag == 0 && int(m_map.lId) != mapId)
        return;
    // ShowMap() deletes and recreates the items, so the selection is remembered by element id and
    // set again on those that still exist.
    QList<int> selected;
    for (MapGraphicsItem* item : m_items)
        if (item->isSelected())
            selected << int(item->Point().lId);
    ShowMap(mapId, flag != 0);
    for (MapGraphicsItem* item : m_items)
        if (selected.contains(int(item->Point().lId)))
            item->setSelected(true);
}

void MapWidget::sliderValueChanged(int value)
{
    // scale() multiplies the present transform, so just the difference is applied: going up by 5
    // steps scales by 1.02^5, about 1.10. m_appliedZoom must match the transform, or the error
    // stays in all later zooms.
    const double factor = mapZoomScale(value - m_appliedZoom);
    scale(factor, factor);
    m_appliedZoom = value;
    if (m_map.lId != -1) {
        m_map.nZoom = value;
        SaveView();
        UpdatePreviewRect();
    }
}

void MapWidget::SaveView()
{
    // All saving of the view passes this test, so neither a map being set up nor an empty canvas
    // writes to the service.
    if (m_suppressScrollSave || m_map.lId == -1)
        return;
    svc()->EmapModifyMapPos(m_map.lId, m_map.nHPos, m_map.nVPos, m_map.nZoom);
}

void MapWidget::hScrollBarValueChanged(int value)
{
    // Returns before m_map is touched, so values clamped during a load or restore do not replace
    // the stored position.
    if (m_suppressScrollSave)
        return;
    if (m_map.lId == -1) {
        UiLog(3, kCanvasLog, __LINE__,
              QStringLiteral("Invalid hot point [%1]").arg(QString::fromStdString(m_map.strName)));
        return;
    }
    m_map.nHPos = value;
    SaveView();
    UpdatePreviewRect();
}

void MapWidget::vScrollBarValueChanged(int value)
{
    if (m_suppressScrollSave || m_map.lId == -1)
        return;
    m_map.nVPos = value;
    SaveView();
    UpdatePreviewRect();
}

void MapWidget::OnZoomIn()
{
    m_slider->setValue(qMin(kZoomMax, m_slider->value() + kZoomStep));
}

void MapWidget::OnZoomOut()
{
    m_slider->setValue(qMax(kZoomMin, m_slider->value() - kZoomStep));
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch of 120 gives 12 steps, a factor of about 1.27. The slider limits the
    // result to its range.
    m_slider->setValue(m_slider->value() + event->angleDelta().y() / 10);
    event->accept();
}

void MapWidget::OnReset()
{
    // A minimum of 1 puts the reset zoom at least one step below kZoomFit, even for a picture
    // smaller than the view, where LoadMap() uses 0.
    const int k = FitSteps(1);
    m_fitZoom = kZoomFit - k;
    const int w = m_picture.width();
    const int h = m_picture.height();
    m_scene->setSceneRect(-w / 2.0, -h / 2.0, w, h);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    // A picture so large that its fit lies below kZoomMin is shown at kZoomMin and does not fit
    // completely.
    m_slider->setValue(qBound(kZoomMin, m_fitZoom, kZoomMax));
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, StyleSheet::GetInstance()->GetColor(StyleId::COLOR_565));
    // The picture is painted from the top left corner of the scene rectangle, which keeps it
    // centred on the origin; the colour fills what lies around it.
    const QRectF s = sceneRect();
    painter->drawPixmap(int(s.left()), int(s.top()), m_picture);
}

void MapWidget::MakeThumbnail(const QImage* decoded)
{
    const double w = m_picture.width();
    const double h = m_picture.height();
    if (w <= 0 || h <= 0)
        return;
    // The side that exceeds its limit by more decides the scale, and the other follows in
    // proportion. In a box of 200 x 100, say, a 1600 x 400 picture has ratios 8 and 4 and becomes
    // 200 x 50.
    if (w / kThumbWidth > h / kThumbHeight) {
        m_thumbWidth = kThumbWidth;
        m_thumbHeight = h * kThumbWidth / w;
    } else {
        m_thumbHeight = kThumbHeight;
        m_thumbWidth = w * kThumbHeight / h;
    }
    // Using the decoded image saves converting the pixmap back; that happens when LoadMap() reused
    // the picture.
    const QImage source = decoded ? *decoded : m_picture.toImage();
    // The aspect ratio is already in the two sizes. At least one pixel is kept for very long or
    // very flat pictures.
    const QImage thumb = source.scaled(qMax(1, int(m_thumbWidth)), qMax(1, int(m_thumbHeight)),
                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Written whole under a temporary name: the overview never reads half a file.
    const QString path = CCommonUtil::GetPicTempDir() + QStringLiteral("/temp.jpg");
    const QString part = path + QStringLiteral(".part");
    // The format is named because the .part suffix does not tell it.
    if (thumb.save(part, "JPEG")) {
        // QFile::rename() does not overwrite, so the old file has to go first.
        QFile::remove(path);
        QFile::rename(part, path);
    } else {
        QFile::remove(part);
    }
    m_previewPanel->Preview()->m_thumbWidth = m_thumbWidth;
    m_previewPanel->Preview()->m_thumbHeight = m_thumbHeight;
    m_previewPanel->Preview()->update();
}

// Converts zoom and scroll position into the frame drawn on the overview. The factor a is the
// magnification over the fitted size; at a = 2, a view as wide as the fitted picture gets a frame
// half as wide as the thumbnail.
void MapWidget::UpdatePreviewRect()
{
    if (m_suppressPreview)
        return;
    const double a = mapZoomScale(m_appliedZoom - m_fitZoom);
    // The thumbnail is centred in its box; these are the margins to its left and top.
    const double ox = (kThumbWidth - m_thumbWidth) / 2;
    const double oy = (kThumbHeight - m_thumbHeight) / 2;
    // At or below the fit the whole picture is visible, so the frame covers the whole thumbnail.
    if (m_appliedZoom <= m_fitZoom || m_fittedWidth <= 0 || m_fittedHeight <= 0) {
        emit drawRectSig(ox, oy, m_thumbWidth, m_thumbHeight);
        return;
    }
    const double rw = width() * m_thumbWidth / (m_fittedWidth * a);
    const double rh = height() * m_thumbHeight / (m_fittedHeight * a);
    const QScrollBar* hb = horizontalScrollBar();
    const QScrollBar* vb = verticalScrollBar();
    // The bar's travel maps onto the free way of the frame: minimum gives ox, maximum puts its
    // right edge on that of the thumbnail. An empty range would divide by zero, so it is handled
    // apart.
    const double x = hb->maximum() == hb->minimum()
                         ? ox
                         : ox
                               + (hb->value() - hb->minimum()) * (m_thumbWidth - rw)
                                     / (hb->maximum() - hb->minimum());
    const double y = vb->maximum() == vb->minimum()
                         ? oy
                         : oy
                               + (vb->value() - vb->minimum()) * (m_thumbHeight - rh)
                                     / (vb->maximum() - vb->minimum());
    emit drawRectSig(x, y, rw, rh);
}

// The reverse of UpdatePreviewRect() for a frame dragged on the overview. Here x and y count from
// the thumbnail's edge, without the margins. With a bar from -400 to 400, a thumbnail 200 wide and
// a frame 100 wide, x = 50 gives -400 + 800 * 50 / 100 = 0.
void MapWidget::moveMapSlot(double x, double y, double w, double h)
{
    // Setting the bars runs the scroll handlers; without the flag they would send a new frame back
    // to the overview during the drag. The position is still saved.
    m_suppressPreview = true;
    QScrollBar* hb = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    int hv = hb->minimum();
    if (int(w) == kThumbWidth)
        hv = 0;
    else if (m_thumbWidth - w != 0)
        hv = int(hb->minimum() + (hb->maximum() - hb->minimum()) * x / (m_thumbWidth - w));
    int vv = vb->minimum();
    if (int(h) == kThumbHeight)
        vv = 0;
    else if (m_thumbHeight - h != 0)
        vv = int(vb->minimum() + (vb->maximum() - vb->minimum()) * y / (m_thumbHeight - h));
    hb->setValue(hv);
    vb->setValue(vv);
    m_suppressPreview = false;
}

void MapWidget::resetPos(int w, int h, bool expanded)
{
    // A width or height of 0 means that the panel's present size is to be used.
    if (w == 0 || h == 0) {
        w = m_previewPanel->width();
        h = m_previewPanel->height();
    }
    // Done once after a restore: the canvas may have another size by now, so the fit is calculated
    // again before the frame is drawn.
    if (m_viewRestored) {
        const int k = FitSteps(0);
        m_fitZoom = kZoomFit - k;
        m_fittedWidth = m_picture.width() / mapZoomScale(k);
        m_fittedHeight = m_picture.height() / mapZoomScale(k);
        UpdatePreviewRect();
    }
    m_viewRestored = false;
    m_previewPanel->move(width() - w, height() - h);
    // Changes to a hidden panel are not remembered, so the expanded state last seen on screen
    // comes back with the next map.
    if (m_previewPanel->isVisible())
        m_previewExpanded = expanded;
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    const int W = width();
    const int H = height();
    m_previewPanel->move(W - m_previewPanel->width(), H - m_previewPanel->height());
    // Sized first, because the lines below use its width and height. Picture and button are
    // centred as one block: with H = 600, a button of 30 and a picture of 120, the picture starts
    // at 215 and the button at 345.
    m_addMap->resize(m_addMap->sizeHint());
    const int ph = m_emptyPicture->height();
    m_emptyPicture->move(W / 2 - m_emptyPicture->width() / 2,
                         (H - m_addMap->height() - ph) / 2 - 10);
    m_addMap->move(W / 2 - m_addMap->width() / 2, (H - m_addMap->height() - ph) / 2 + ph);
    m_zoomPanel->move(25, 40);
    UpdatePreviewRect();
    QGraphicsView::resizeEvent(event);
}

void MapWidget::showEvent(QShowEvent* event)
{
    m_alarms->OnShown();
    if (m_previewPanel->isVisible())
        m_previewPanel->SetExpanded(m_previewExpanded);
    // Reaches the non-zone items through the connection made in ConnectItem(), so their video
    // follows the visibility of the canvas.
    emit show_video(true);
    QGraphicsView::showEvent(event);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    m_alarms->OnHidden();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}

void MapWidget::SetReviewMode(bool preview)
{
    // Set before the filter runs, as the sections read it through IsReviewMode().
    m_preview = preview;
    emit setBtnVisible(m_map.lId != -1);
    if (preview) {
        OnFilterMap();
        // Applies the drag mode and cursor that belong to the present select state.
        OnSelect(m_selection->IsSelectMode());
    } else {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setCursor(Qt::OpenHandCursor);
        // Live windows belong to the preview, so leaving it closes them.
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* item : m_items)
        item->setReviewMode(preview);
}

void MapWidget::OnSkinChanged()
{
    scale(1.000001, 1.000001);
    std::list<CEmapPointBean> top;
    svc()->EmapGetHotZone(0, top);
    // The empty canvas has the skin's colour painted into m_picture and must be filled again. A
    // real map picture must not be, and the colour around it is read at each drawing anyway.
    if (top.empty())
        m_picture.fill(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_565));
    viewport()->update();
}

// --- Editing -----------------------------------------------------------------

void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted without looking at its data; the decision falls in dropEvent(), where
    // the drop position is known too.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    const QPointF at = mapToScene(event->pos());
    if (!m_editing->Accepts(event->mimeData(), at))
        return;
    event->acceptProposedAction();
    m_editing->Drop(event->mimeData(), at);
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first so that the rubber band is finished before EndRubberBand() reads
    // the selection and possibly opens a modal dialog.
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() == QGraphicsView::RubberBandDrag)
        m_selection->EndRubberBand();
}

void MapWidget::playLiveToWall(COMMON_ID channel)
{
    PlayToWall({channel});
}

void MapWidget::PlayToWall(const QList<CHN_ID>& channels)
{
    if (channels.isEmpty())
        return;
    // Created at the first use and then kept; the canvas owns it as its parent.
    if (!m_wallSelect)
        m_wallSelect = new WallSelect(1, this);
    // The mode first: setting it forgets the channels.
    m_wallSelect->SetMultiChannel(channels.size() > 1 ? 1 : 0);
    m_wallSelect->SetChannels(channels);
    m_wallSelect->show();
}

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl. Other keys are accepted as well, so they neither scroll
    // the view nor reach the parent.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A)
        for (MapGraphicsItem* item : m_items)
            item->setSelected(true);
    event->accept();
}

// --- Alarms and video ----------------------------------------------------------

void MapWidget::RefreshChnLater()
{
    // Merges bursts: ten calls within kLaterMs lead to one refresh.
    if (m_chnPending)
        return;
    m_chnPending = true;
    QTimer::singleShot(kLaterMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshChn()
{
    // Cleared first, so a request that arrives during the refresh starts a new timer.
    m_chnPending = false;
    for (MapGraphicsItem* item : m_items)
        item->RefreshIcon();
    ApplyFilter();
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    // The overlays are raised before the press is handled, which keeps them above other child
    // widgets of the canvas.
    m_addMap->raise();
    m_emptyPicture->raise();
    m_zoomPanel->raise();
    m_previewPanel->raise();
    m_alarms->OnPress();
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::FindItem(COMMON_ID id)
{
    // Ends a press that is still in progress. It goes straight to the base class, so the
    // mouseReleaseEvent() of this class, and with it the selection dialog, is not run.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QGraphicsView::mouseReleaseEvent(&release);
    for (QGraphicsItem* selected : m_scene->selectedItems())
        selected->setSelected(false);
    MapGraphicsItem* found = ItemOf(id);
    if (!found) {
        PageMessages::ShowPop(1, tr("The channel is not added on any map."));
        return;
    }
    // The item is hidden, so the filter for its type is switched on before it is selected. Devices
    // keep CHN_TYPE_DEVICE; for others the type comes from the service, and if that query fails
    // the filters stay as they are.
    if (!found->isVisible()) {
        CChannelBean channel;
        channel.type = found->Point().nChnType;
        if (svc()->GetChnInfo(found->Point().lLinkId, channel) == 0) {
            const int type = found->Point().nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE)
                                                                        : channel.type;
            m_filters->Show(type);
        }
        ApplyFilter();
    }
    found->setSelected(true);
    centerOn(found);
}

void MapWidget::playbackVideo(COMMON_ID channel)
{
    emit playbackChannels({channel});
}

void MapWidget::openVideoSlot(WidgetForm* window, MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kCanvasLog, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    // pos() is relative to the parent, so the parent converts it to screen coordinates; a canvas
    // without a parent converts its own corner. Adding the item's place in the view gives the
    // screen position for the window.
    const QPoint origin = parentWidget() ? parentWidget()->mapToGlobal(pos())
                                         : mapToGlobal(QPoint());
    emit openVideo(window, origin + mapFromScene(item->pos()));
}

void MapWidget::closeAllLiveWdtSlot()
{
    for (MapGraphicsItem* item : m_items)
        item->wdtClosedSlot(nullptr);
}

void MapWidget::OnUpdateCloseAll()
{
    // True if at least one item's live display is not hidden; a map without items gives false.
    bool any = false;
    for (const MapGraphicsItem* item : m_items)
        any = any || !item->LiveHidden();
    emit updateCloseAll(any);
}

int MapWidget::CountLiveWindows() const
{
    int n = 0;
    // Counts items that have a live window. RunSelection() compares the number with
    // kMaxLiveWindows before opening more.
    for (const MapGraphicsItem* item : m_items)
        n += item->LiveWindow() ? 1 : 0;
    return n;
}

#include "moc_map_widget.cpp"
