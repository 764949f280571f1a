#include "emap/map_widget.h"

#include "emap/map_select_rect.h"
#include "wall/wall_select.h"

#include "common/client_log.h"
#include "common/service.h"
#include "common_util.h"
#include "dialogs/page_messages.h"
#include "emap/map_alarm_dlg.h"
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

double mapZoomScale(int steps)
{
    return std::pow(1.02, steps);
}

// Node types of the resource trees that a drop onto the map understands.
bool mapSingleChannelNode(int type)
{
    return type == 3 || type == 5 || type == 6 || type == 8 || type == 9;
}

} // namespace

MapWidget::MapWidget(QWidget* parent)
    : QGraphicsView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::OpenHandCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    m_scene = new MapScene(this);
    setScene(m_scene);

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
    m_emptyPicture->setPixmap(QPixmap(StyleSheet::GetInstance()->GetStyle(589)));
    m_emptyPicture->adjustSize();

    m_alarmDlg = new MapAlarmDlg(this);
    m_picture = QPixmap(kThumbWidth, kThumbHeight);
    OnFilterMap();
    ClearMap();
}

MapWidget::~MapWidget()
{
    ClearItems();
}

int MapWidget::ZoomValue() const
{
    return m_slider->value();
}

MapGraphicsItem* MapWidget::ItemOf(COMMON_ID elementId) const
{
    for (MapGraphicsItem* item : m_items)
        if (item->Point().lId == elementId)
            return item;
    return nullptr;
}

void MapWidget::ClearItems()
{
    const QList<MapGraphicsItem*> items = m_items;
    m_items.clear();
    for (MapGraphicsItem* item : items) {
        m_scene->removeItem(item);
        delete item;
    }
    m_scene->clear();
}

int MapWidget::FitSteps(int minK) const
{
    const double w = m_picture.width();
    const double h = m_picture.height();
    const double W = qMax(1, width());
    const double H = qMax(1, height());
    const double ratio = h / H > w / W ? h / H : w / W;
    int k = minK;
    while (mapZoomScale(k) < ratio && k < 400)
        ++k;
    return k;
}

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
    if (!(mapId == m_map.lId && int(picture.lId) == int(m_map.lLinkId))) {
        if (!QFile::exists(picture.strPath)) {
            UiLog(4, kCanvasLog, __LINE__,
                  QStringLiteral("Emap pic [%1][%2] not exist (fileName: %3, LocalFileName: %4)")
                      .arg(picture.strName)
                      .arg(picture.lId)
                      .arg(picture.strFileName, picture.strPath));
            return false;
        }
        QImage image;
        if (!image.load(picture.strPath)) {
            emit current_map(m_map);
            PageMessages::ShowPop(1, tr("Failed to load the image: %1.").arg(picture.strPath));
            UiLog(4, kCanvasLog, __LINE__,
                  QStringLiteral("Load emap pic [%1][%2] failed (path: %3)")
                      .arg(picture.strName)
                      .arg(picture.lId)
                      .arg(picture.strPath));
            return false;
        }
        decoded = std::move(image);
        m_picture = QPixmap::fromImage(decoded);
    }
    CEmapBean map;
    if (svc()->EmapGetElement(mapId, map) != 0) {
        ClearMap();
        return true;
    }
    m_map = map;
    m_savedH = map.nHPos;
    m_savedV = map.nVPos;
    m_savedZoom = map.nZoom;
    m_suppressScrollSave = true;
    ClearItems();
    const int k = FitSteps(0);
    m_fitZoom = kZoomFit - k;
    m_fittedWidth = m_picture.width() / mapZoomScale(k);
    m_fittedHeight = m_picture.height() / mapZoomScale(k);
    const int w = m_picture.width();
    const int h = m_picture.height();
    m_scene->setSceneRect(-w / 2.0, -h / 2.0, w, h);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_suppressPreview = false;
    scale(1.000001, 1.000001);
    MakeThumbnail(decoded.isNull() ? nullptr : &decoded);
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
    m_slider->setValue(qBound(kZoomMin, m_savedZoom, kZoomMax));
    horizontalScrollBar()->setValue(m_savedH);
    verticalScrollBar()->setValue(m_savedV);
    m_suppressScrollSave = false;
    m_appliedZoom = m_slider->value();
    m_viewRestored = true;
    UpdatePreviewRect();
}

void MapWidget::ShowMap(COMMON_ID mapId, bool reset)
{
    if (!LoadMap(mapId, reset))
        return;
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
    item->SetCanvas(this);
    item->setReviewMode(m_preview);
    ConnectItem(item);
    m_scene->addItem(item);
    m_items.append(item);
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll);
}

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
    RestoreView();
    emit root_map_exist(true);
    LoadItems();
    return true;
}

void MapWidget::ClearMap()
{
    ClearItems();
    m_map = CEmapBean();
    m_map.lId = -1;
    QPixmap blank(m_picture.size().isEmpty() ? QSize(kThumbWidth, kThumbHeight) : m_picture.size());
    blank.fill(StyleSheet::GetInstance()->GetColor(565));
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
    if (m_map.lId != -1 && m_map.lParentId != 0)
        ShowMap(m_map.lParentId, false);
}

void MapWidget::OnMapChanged(int mapId, int flag)
{
    if (mapId == 0) {
        LoadRootMap();
        return;
    }
    if (flag == 0 && int(m_map.lId) != mapId)
        return;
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
    if (m_suppressScrollSave || m_map.lId == -1)
        return;
    svc()->EmapModifyMapPos(m_map.lId, m_map.nHPos, m_map.nVPos, m_map.nZoom);
}

void MapWidget::hScrollBarValueChanged(int value)
{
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
    m_slider->setValue(m_slider->value() + event->angleDelta().y() / 10);
    event->accept();
}

void MapWidget::OnReset()
{
    const int k = FitSteps(1);
    m_fitZoom = kZoomFit - k;
    const int w = m_picture.width();
    const int h = m_picture.height();
    m_scene->setSceneRect(-w / 2.0, -h / 2.0, w, h);
    setScene(m_scene);
    setCacheMode(QGraphicsView::CacheBackground);
    m_slider->setValue(qBound(kZoomMin, m_fitZoom, kZoomMax));
}

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, StyleSheet::GetInstance()->GetColor(565));
    const QRectF s = sceneRect();
    painter->drawPixmap(int(s.left()), int(s.top()), m_picture);
}

void MapWidget::MakeThumbnail(const QImage* decoded)
{
    const double w = m_picture.width();
    const double h = m_picture.height();
    if (w <= 0 || h <= 0)
        return;
    if (w / kThumbWidth > h / kThumbHeight) {
        m_thumbWidth = kThumbWidth;
        m_thumbHeight = h * kThumbWidth / w;
    } else {
        m_thumbHeight = kThumbHeight;
        m_thumbWidth = w * kThumbHeight / h;
    }
    const QImage source = decoded ? *decoded : m_picture.toImage();
    const QImage thumb = source.scaled(qMax(1, int(m_thumbWidth)), qMax(1, int(m_thumbHeight)),
                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Written whole under a temporary name: the overview never reads half a file.
    const QString path = CCommonUtil::GetPicTempDir() + QStringLiteral("/temp.jpg");
    const QString part = path + QStringLiteral(".part");
    if (thumb.save(part, "JPEG")) {
        QFile::remove(path);
        QFile::rename(part, path);
    } else {
        QFile::remove(part);
    }
    m_previewPanel->Preview()->m_thumbWidth = m_thumbWidth;
    m_previewPanel->Preview()->m_thumbHeight = m_thumbHeight;
    m_previewPanel->Preview()->update();
}

void MapWidget::UpdatePreviewRect()
{
    if (m_suppressPreview)
        return;
    const double a = mapZoomScale(m_appliedZoom - m_fitZoom);
    const double ox = (kThumbWidth - m_thumbWidth) / 2;
    const double oy = (kThumbHeight - m_thumbHeight) / 2;
    if (m_appliedZoom <= m_fitZoom || m_fittedWidth <= 0 || m_fittedHeight <= 0) {
        emit drawRectSig(ox, oy, m_thumbWidth, m_thumbHeight);
        return;
    }
    const double rw = width() * m_thumbWidth / (m_fittedWidth * a);
    const double rh = height() * m_thumbHeight / (m_fittedHeight * a);
    const QScrollBar* hb = horizontalScrollBar();
    const QScrollBar* vb = verticalScrollBar();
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

void MapWidget::moveMapSlot(double x, double y, double w, double h)
{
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
    if (w == 0 || h == 0) {
        w = m_previewPanel->width();
        h = m_previewPanel->height();
    }
    if (m_viewRestored) {
        const int k = FitSteps(0);
        m_fitZoom = kZoomFit - k;
        m_fittedWidth = m_picture.width() / mapZoomScale(k);
        m_fittedHeight = m_picture.height() / mapZoomScale(k);
        UpdatePreviewRect();
    }
    m_viewRestored = false;
    m_previewPanel->move(width() - w, height() - h);
    if (m_previewPanel->isVisible())
        m_previewExpanded = expanded;
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    const int W = width();
    const int H = height();
    m_previewPanel->move(W - m_previewPanel->width(), H - m_previewPanel->height());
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
    if (m_alarmWasOpen) {
        m_alarmDlg->StartRefresh();
        m_alarmDlg->show();
    }
    if (m_previewPanel->isVisible())
        m_previewPanel->SetExpanded(m_previewExpanded);
    emit show_video(true);
    QGraphicsView::showEvent(event);
}

void MapWidget::hideEvent(QHideEvent* event)
{
    m_alarmDlg->hide();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}

void MapWidget::OnAlarmFilter(bool on)
{
    m_alarmFilter = on;
    OnFilterMap();
}

void MapWidget::OnAlarmOutputFilter(bool on)
{
    m_outputFilter = on;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool on)
{
    m_doorFilter = on;
    OnFilterMap();
}

void MapWidget::OnDeviceFilter(bool on)
{
    m_deviceFilter = on;
    OnFilterMap();
}

void MapWidget::OnVideoFilter(bool on)
{
    m_videoFilter = on;
    OnFilterMap();
}

void MapWidget::OnFilterMap()
{
    m_types.clear();
    if (m_alarmFilter)
        m_types << CHN_TYPE_ALARM_IN << CHN_TYPE_ACCESS_ALARM_IN;
    if (m_doorFilter)
        m_types << CHN_TYPE_DOOR;
    if (m_videoFilter)
        m_types << CHN_TYPE_VIDEO;
    if (m_deviceFilter)
        m_types << CHN_TYPE_DEVICE;
    if (m_outputFilter)
        m_types << CHN_TYPE_ALARM_OUT;
    ApplyFilter();
}

void MapWidget::OnFilterMap(QList<CHN_TYPE_E>& types)
{
    m_types.clear();
    for (CHN_TYPE_E t : types)
        m_types << t;
    m_treeAlarmIn = m_types.contains(CHN_TYPE_ALARM_IN);
    m_treeDevice = m_types.contains(CHN_TYPE_DEVICE);
    m_treeAlarmOut = m_types.contains(CHN_TYPE_ALARM_OUT);
    ApplyFilter();
}

void MapWidget::ApplyFilter()
{
    for (MapGraphicsItem* item : m_items)
        if (!item->IsZone())
            item->setVisible(
                m_types.contains(item->Point().nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE)
                                 : item->ChannelType() == CHN_TYPE_NONE    ? item->Point().nChnType
                                                                           : item->ChannelType()));
}

void MapWidget::SetReviewMode(bool preview)
{
    m_preview = preview;
    emit setBtnVisible(m_map.lId != -1);
    if (preview) {
        OnFilterMap();
        OnSelect(m_selectMode);
    } else {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setCursor(Qt::OpenHandCursor);
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* item : m_items)
        item->setReviewMode(preview);
}

void MapWidget::OnSelect(bool on)
{
    m_selectMode = on;
    setDragMode(on ? QGraphicsView::RubberBandDrag : QGraphicsView::ScrollHandDrag);
    setCursor(on ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

void MapWidget::OnSkinChanged()
{
    scale(1.000001, 1.000001);
    std::list<CEmapPointBean> top;
    svc()->EmapGetHotZone(0, top);
    if (top.empty())
        m_picture.fill(StyleSheet::GetInstance()->GetColor(565));
    viewport()->update();
}

// --- Editing -----------------------------------------------------------------

bool MapWidget::AddHotSpot(COMMON_ID id, bool video, bool alarmIn, bool alarmOut, double x,
                           double y)
{
    CChannelBean channel;
    if (m_treeAlarmIn)
        channel.type = CHN_TYPE_ALARM_IN;
    if (m_treeAlarmOut)
        channel.type = CHN_TYPE_ALARM_OUT;
    if (m_treeDevice)
        channel.type = alarmIn    ? CHN_TYPE_ALARM_IN
                       : video    ? CHN_TYPE_VIDEO
                       : alarmOut ? CHN_TYPE_ALARM_OUT
                                  : CHN_TYPE_DEVICE;
    const int preset = channel.type;
    if (svc()->GetChnInfo(id, channel) != 0)
        return false;
    const QRectF s = sceneRect();
    if (x > s.right())
        x = s.right() - 100;
    else if (x < s.left())
        x = s.left() + 100;
    CEmapPointBean point;
    point.nType = 0;
    point.lLinkId = id;
    point.lParentId = m_map.lId;
    point.nX = int(x);
    point.nY = int(y);
    point.strName = channel.name;
    // A device placed as such keeps the device kind, whatever record the
    // library answered with.
    point.nChnType = preset == CHN_TYPE_DEVICE && !video && !alarmIn && !alarmOut
                         ? int(CHN_TYPE_DEVICE)
                         : channel.type;
    const int rc = svc()->EmapAddElement(point);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return false;
    }
    return true;
}

void MapWidget::AddRow(const QList<COMMON_ID>& ids, bool video, bool alarmIn, bool alarmOut,
                       QPointF at)
{
    const QRectF s = sceneRect();
    const double step = s.right() - at.x() > at.x() - s.left() ? 50 : -50;
    double x = at.x();
    for (COMMON_ID id : ids)
        if (AddHotSpot(id, video, alarmIn, alarmOut, x, at.y()))
            x += step;
}

void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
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
    const QMimeData* data = event->mimeData();
    const int nodeType = data->property("lNodeType").toInt();
    const QPointF p = mapToScene(event->pos());
    const double w = m_picture.width();
    const double h = m_picture.height();
    if (m_map.lId == -1 || !(p.x() > -w / 2 && p.x() < w / 2 && p.y() > -h / 2 && p.y() < h / 2)
        || nodeType < 0 || nodeType > 20)
        return;
    event->acceptProposedAction();
    if (mapSingleChannelNode(nodeType)) {
        AddHotSpot(data->property("id").toLongLong(), true, false, false, p.x(), p.y());
        return;
    }
    if (nodeType == 0 || nodeType == 20 || (nodeType == 2 && !m_treeDevice)) {
        QList<COMMON_ID> ids;
        for (const QVariant& v : data->property("chnList").toList())
            ids << v.toLongLong();
        AddRow(ids, true, false, false, p);
        return;
    }
    if (nodeType == 2)
        AddDeviceResources(data->property("id").toLongLong());
}

void MapWidget::AddDeviceResources(DEV_ID device)
{
    // A device while the side tree lists devices: the wizard picks its
    // channels for a child map; the device itself is always placed.
    if (LayerFull())
        return;
    const QPointF centre = mapToScene(width() / 2, height() / 2);
    CEmapPointBean zone;
    zone.nType = 1;
    zone.lParentId = m_map.lId;
    zone.nX = int(centre.x());
    zone.nY = int(centre.y());
    MapDeviceAddEdit wizard(zone, device, this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QList<qint64> video;
    QList<qint64> alarmIn;
    QList<qint64> alarmOut;
    wizard.GetSelectedChannels(video, alarmIn, alarmOut);
    if (video.isEmpty() && alarmIn.isEmpty() && alarmOut.isEmpty()) {
        AddHotSpot(device, false, false, false, centre.x(), centre.y());
        return;
    }
    ShowMap(wizard.m_point.lId, false);
    if (m_map.lId != wizard.m_point.lId)
        return;
    const int cx = width() / 2;
    const int cy = height() / 2;
    const QPointF at = mapToScene(cx, cy);
    AddHotSpot(device, false, false, false, at.x(), at.y());
    AddRow(video, true, false, false, mapToScene(cx, cy + 60));
    AddRow(alarmIn, false, true, false, mapToScene(cx, cy + 120));
    AddRow(alarmOut, false, false, true, mapToScene(cx, cy + 180));
}

bool MapWidget::LayerFull()
{
    if (m_map.nLayer < SvcEmap::kMaxLayer)
        return false;
    PageMessages::ShowPop(1, tr("Up to seven layers of maps are allowed."));
    return true;
}

void MapWidget::addMapBtnClick()
{
    CEmapPointBean point;
    point.nType = 1;
    point.lParentId = 0;
    MapZoneEdit dlg(point, this);
    dlg.exec();
}

void MapWidget::onAddArea()
{
    if (LayerFull())
        return;
    CEmapPointBean point;
    point.nType = 1;
    point.lParentId = m_map.lId;
    const QPointF c = mapToScene(width() / 2, height() / 2);
    point.nX = int(c.x());
    point.nY = int(c.y());
    MapZoneEdit dlg(point, this);
    dlg.exec();
}

void MapWidget::onEdit()
{
    const MapGraphicsItem* found = nullptr;
    for (const MapGraphicsItem* item : m_items) {
        if (!item->isSelected())
            continue;
        if (found) {
            found = nullptr;
            PageMessages::ShowPop(0, tr("Please select one hot zone or spot."));
            return;
        }
        found = item;
    }
    if (!found) {
        PageMessages::ShowPop(0, tr("Please select one hot zone or spot."));
        return;
    }
    const CEmapPointBean point = found->Point();
    if (point.nType != 0) {
        MapZoneEdit dlg(point, this);
        dlg.exec();
    } else {
        MapPointEdit dlg(point, this);
        dlg.exec();
    }
}

void MapWidget::onDel()
{
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    for (const MapGraphicsItem* item : m_items) {
        if (!item->isSelected())
            continue;
        CBatchTaskResult r;
        r.lId = item->Point().lId;
        (item->IsZone() ? zones : spots).push_back(r);
    }
    DelItems(zones, spots);
}

void MapWidget::onDelGrapItem(MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kCanvasLog, __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> spots;
    CBatchTaskResult r;
    r.lId = item->Point().lId;
    (item->IsZone() ? zones : spots).push_back(r);
    DelItems(zones, spots);
}

void MapWidget::DelItems(std::list<CBatchTaskResult>& zones, std::list<CBatchTaskResult>& spots)
{
    if (zones.empty() && spots.empty()) {
        PageMessages::ShowPop(0, tr("Please select at least one hot zone or spot."));
        return;
    }
    if (PageMessages::AskYesNo(tr("Are you sure you want to delete it?")) != 1)
        return;
    if (!zones.empty()) {
        const int rc = svc()->EmapDelHotZones(zones);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
    if (!spots.empty()) {
        const int rc = svc()->EmapDelHotPoints(spots);
        if (rc != 0)
            PageMessages::ShowError(rc);
    }
}

void MapWidget::selectOneSlot(MapGraphicsItem* item)
{
    if (!item) {
        UiLog(4, kCanvasLog, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    for (MapGraphicsItem* other : m_items)
        other->setSelected(false);
    item->setSelected(true);
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() != QGraphicsView::RubberBandDrag)
        return;
    QList<CEmapPointBean> framed;
    for (MapGraphicsItem* item : m_items)
        if (item->isSelected() && item->ChannelType() != CHN_TYPE_DEVICE
            && item->ChannelType() != CHN_TYPE_NONE)
            framed.append(item->Point());
    if (!framed.isEmpty())
        RunSelection(framed);
    // A selection always ends the select mode, whatever came of it.
    emit setSelChecked(false);
    m_selectMode = false;
    setDragMode(QGraphicsView::ScrollHandDrag);
    setCursor(Qt::OpenHandCursor);
}

void MapWidget::RunSelection(QList<CEmapPointBean>& framed)
{
    MapSelectRect dlg(framed, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QList<CHN_ID> kept = dlg.GetSelectedChannels();
    const auto keptItem = [&kept](const MapGraphicsItem* item, int type) {
        return item->ChannelType() == type && kept.contains(item->Point().lLinkId);
    };
    switch (int(dlg.GetAction())) {
    case MAP_BATCH_LIVE: {
        int open = CountLiveWindows();
        const QString full = MapGraphicsItem::tr("Up to %1 channels of live video are allowed.")
                                 .arg(MapGraphicsItem::kMaxLiveWindows);
        if (open >= MapGraphicsItem::kMaxLiveWindows) {
            PageMessages::ShowPop(0, full);
            return;
        }
        for (MapGraphicsItem* item : m_items) {
            if (!keptItem(item, CHN_TYPE_VIDEO))
                continue;
            if (open > MapGraphicsItem::kMaxLiveWindows - 1) {
                PageMessages::ShowPop(0, full);
                return;
            }
            item->preview();
            ++open;
        }
        return;
    }
    case MAP_BATCH_PLAYBACK: {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : m_items)
            if (keptItem(item, CHN_TYPE_VIDEO))
                channels.append(item->Point().lLinkId);
        if (!channels.isEmpty())
            emit playbackChannels(channels);
        return;
    }
    case MAP_BATCH_CLEAR_ALARM:
        for (MapGraphicsItem* item : m_items)
            if (keptItem(item, CHN_TYPE_ALARM_IN) && item->IsAlarming()) {
                ClearOne(item);
                item->SetAlarmState(false);
            }
        return;
    case MAP_BATCH_LIVE_TO_WALL: {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : m_items)
            if (keptItem(item, CHN_TYPE_VIDEO))
                channels.append(item->Point().lLinkId);
        PlayToWall(channels);
        return;
    }
    default: return;
    }
}

void MapWidget::playLiveToWall(COMMON_ID channel)
{
    PlayToWall({channel});
}

void MapWidget::PlayToWall(const QList<CHN_ID>& channels)
{
    if (channels.isEmpty())
        return;
    if (!m_wallSelect)
        m_wallSelect = new WallSelect(1, this);
    // The mode first: setting it forgets the channels.
    m_wallSelect->SetMultiChannel(channels.size() > 1 ? 1 : 0);
    m_wallSelect->SetChannels(channels);
    m_wallSelect->show();
}

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A)
        for (MapGraphicsItem* item : m_items)
            item->setSelected(true);
    event->accept();
}

// --- Alarms and video ----------------------------------------------------------

void MapWidget::RefreshAlarmLater()
{
    if (m_alarmPending)
        return;
    m_alarmPending = true;
    QTimer::singleShot(kLaterMs, this, &MapWidget::OnRefreshAlarm);
}

void MapWidget::RefreshChnLater()
{
    if (m_chnPending)
        return;
    m_chnPending = true;
    QTimer::singleShot(kLaterMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshChn()
{
    m_chnPending = false;
    for (MapGraphicsItem* item : m_items)
        item->RefreshIcon();
    ApplyFilter();
}

void MapWidget::OnRefreshAlarm()
{
    m_alarmPending = false;
    if (!m_preview)
        return;
    for (MapGraphicsItem* item : m_items) {
        if (item->ChannelType() == CHN_TYPE_ALARM_OUT || item->IsZone())
            continue;
        std::list<long long> alarms;
        svc()->EmapGetRelatedAlarm(item->Point().lId, alarms);
        item->SetAlarmState(!alarms.empty());
    }
}

void MapWidget::ClearOne(MapGraphicsItem* item)
{
    // Map element ids are 32-bit values.
    const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
    if (rc != 0)
        PageMessages::ShowError(rc);
    closeAlarmDlg();
}

void MapWidget::OnClearAlarm()
{
    bool cleared = false;
    bool failed = false;
    for (MapGraphicsItem* item : m_items) {
        if (!item->isSelected() || !item->IsAlarming())
            continue;
        const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
        closeAlarmDlg();
        if (rc != 0) {
            PageMessages::ShowError(rc);
            failed = true;
        } else {
            cleared = true;
        }
    }
    if (cleared)
        PageMessages::ShowPop(1, tr("Alarm cleared successfully."));
    else if (!failed)
        PageMessages::ShowPop(1, tr("Please select the hot spot(s) where an alarm is being "
                                    "reported."));
}

void MapWidget::clearAlarmSlot(MapGraphicsItem* item, bool showMessage)
{
    if (!item)
        return;
    if (!showMessage) {
        ClearOne(item);
        return;
    }
    if (!item->IsAlarming()) {
        PageMessages::ShowPop(1, tr("Please select the hot spot(s) where an alarm is being "
                                    "reported."));
        return;
    }
    const int rc = svc()->EmapClearAlarm(static_cast<long long>(int(item->Point().lId)));
    closeAlarmDlg();
    // Success is said only when the library cleared them.
    if (rc != 0)
        PageMessages::ShowError(rc);
    else
        PageMessages::ShowPop(1, tr("Alarm cleared successfully."));
}

void MapWidget::showAlarmDlg(COMMON_ID id)
{
    const QPoint p = QCursor::pos();
    m_alarmDlg->SetPoint(id);
    m_alarmDlg->move(p.x() - 20, p.y() - 20);
    m_alarmDlg->show();
    m_alarmOpenedByPress = true;
    m_alarmWasOpen = true;
}

void MapWidget::closeAlarmDlg()
{
    m_alarmDlg->close();
    m_alarmOpenedByPress = false;
    m_alarmWasOpen = false;
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    m_addMap->raise();
    m_emptyPicture->raise();
    m_zoomPanel->raise();
    m_previewPanel->raise();
    m_alarmDlg->close();
    if (m_alarmOpenedByPress) {
        m_alarmDlg->StartRefresh();
        m_alarmDlg->show();
        m_alarmWasOpen = true;
    } else {
        m_alarmWasOpen = false;
    }
    m_alarmOpenedByPress = false;
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::FindItem(COMMON_ID id)
{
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
    if (!found->isVisible()) {
        CChannelBean channel;
        channel.type = found->Point().nChnType;
        if (svc()->GetChnInfo(found->Point().lLinkId, channel) == 0) {
            const int type = found->Point().nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE)
                                                                        : channel.type;
            if (type == CHN_TYPE_VIDEO) {
                emit setVideoCheck(true);
                m_videoFilter = true;
            } else if (type == CHN_TYPE_ALARM_IN || type == CHN_TYPE_ACCESS_ALARM_IN) {
                emit setAlarmCheck(true);
                m_alarmFilter = true;
            } else if (type == CHN_TYPE_ALARM_OUT) {
                emit setAlarmOutputCheck(true);
                m_outputFilter = true;
            } else if (type == CHN_TYPE_DOOR) {
                emit setDoorCheck(true);
                m_doorFilter = true;
            } else if (type == CHN_TYPE_DEVICE) {
                emit setDeviceCheck(true);
                m_deviceFilter = true;
            }
            OnFilterMap();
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
    bool any = false;
    for (const MapGraphicsItem* item : m_items)
        any = any || !item->LiveHidden();
    emit updateCloseAll(any);
}

int MapWidget::CountLiveWindows() const
{
    int n = 0;
    for (const MapGraphicsItem* item : m_items)
        n += item->LiveWindow() ? 1 : 0;
    return n;
}

#include "moc_map_widget.cpp"
