#include "show_picture_widget.h"

#include "ui_show_picture_widget.h"

#include "skin/style_sheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CShowPictureWidget)
{
    // Channel ids cross queued connections of the owners by this name.
    static const int chnIdType = qRegisterMetaType<CHN_ID>("CHN_ID");
    Q_UNUSED(chnIdType)
    ui->setupUi(this);
    ui->btnNext->setObjectName(QStringLiteral("btnNextInPlay"));
    ui->btnPrev->setObjectName(QStringLiteral("btnPrevInPlay"));
    curChannel = pictures.end();
    setAutoFillBackground(true);
    setAttribute(Qt::WA_MouseTracking, true);
}

CShowPictureWidget::~CShowPictureWidget()
{
    delete ui;
}

QSize CShowPictureWidget::FittedSize() const
{
    if (!keepAspect || sourcePicture.isNull())
        return size();
    return sourcePicture.size().scaled(size(), Qt::KeepAspectRatio);
}

void CShowPictureWidget::SetKeepAspectRatio(bool keep)
{
    keepAspect = keep;
    Fit();
    update();
}

void CShowPictureWidget::Fit()
{
    dZoom = 1.0;
    offset = QPoint(0, 0);
    // An emptied widget shows nothing, and Qt warns on scaling nothing.
    shownPicture = sourcePicture.isNull()
                       ? QPixmap()
                       : sourcePicture.scaled(FittedSize(), Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation);
    Clamp();
}

void CShowPictureWidget::TakeChannel(std::map<CHN_ID, SNAP_LIST>::iterator it)
{
    curChannel = it;
    curList.clear();
    for (const CSnapBean& snap : it->second)
        curList.append(snap);
}

void CShowPictureWidget::ShowAt(int index)
{
    if (index < 0 || index >= curList.size())
        return;
    offset = QPoint(0, 0);
    dZoom = 1.0;
    nCurIndex = index;
    sourcePicture = QPixmap();
    sourcePicture.load(curList.at(index).path);
    Fit();
    repaint();
    emit picture_changed(curChannel->first, index);
}

void CShowPictureWidget::on_btnNext_clicked()
{
    ++nLinkedRow;
    emit linkPictureRow(nLinkedRow);
    if (curList.isEmpty())
        return;
    ++nCurIndex;
    if (nCurIndex == curList.size()) {
        auto next = std::next(curChannel);
        TakeChannel(next == pictures.end() ? pictures.begin() : next);
        nCurIndex = 0;
    }
    ShowAt(nCurIndex);
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    --nLinkedRow;
    emit linkPictureRow(nLinkedRow);
    if (curList.isEmpty())
        return;
    const int before = nCurIndex;
    --nCurIndex;
    if (before <= 0) {
        auto prev = curChannel == pictures.begin() ? std::prev(pictures.end())
                                                   : std::prev(curChannel);
        TakeChannel(prev);
        nCurIndex = curList.size() - 1;
    }
    ShowAt(nCurIndex);
}

void CShowPictureWidget::PicturePreview(CHN_ID chnId, int index)
{
    auto it = pictures.find(chnId);
    if (it != pictures.end())
        TakeChannel(it);
    if (index < 0 || index >= curList.size())
        return;
    nCurIndex = index;
    sourcePicture = QPixmap();
    sourcePicture.load(curList.at(index).path);
    Fit();
    repaint();
}

void CShowPictureWidget::SetPictures(const std::map<CHN_ID, SNAP_LIST>& newPictures)
{
    pictures = newPictures;
    curChannel = pictures.end();
    if (!pictures.empty()) {
        TakeChannel(pictures.begin());
        ShowAt(0);
        return;
    }
    sourcePicture = QPixmap();
    curList.clear();
    Fit();
    repaint();
}

void CShowPictureWidget::ClearPictures()
{
    pictures.clear();
    SetPictures(std::map<CHN_ID, SNAP_LIST>());
    nLinkedRow = 0;
    sourcePicture = QPixmap();
    Fit();
    repaint();
}

void CShowPictureWidget::SetPictureData(int row, const QByteArray& bytes)
{
    nLinkedRow = row;
    dZoom = 1.0;
    offset = QPoint(0, 0);
    sourcePicture = QPixmap();
    sourcePicture.loadFromData(bytes);
    Fit();
    repaint();
}

void CShowPictureWidget::SetPictureImage(int row, QImage image)
{
    nLinkedRow = row;
    dZoom = 1.0;
    offset = QPoint(0, 0);
    // The picture's memory becomes the pixmap's where the platform allows.
    sourcePicture = QPixmap::fromImage(std::move(image));
    Fit();
    repaint();
}

void CShowPictureWidget::ClearPicture()
{
    sourcePicture = QPixmap();
    sourcePicture.loadFromData(QByteArray());
    Fit();
    repaint();
}

int CShowPictureWidget::GetPictureIndex() const
{
    return nLinkedRow;
}

void CShowPictureWidget::SetNavButtons(bool enabled, bool visible)
{
    ui->btnPrev->setEnabled(enabled);
    ui->btnNext->setEnabled(enabled);
    ui->btnPrev->setVisible(visible);
    ui->btnNext->setVisible(visible);
}

void CShowPictureWidget::ResetZoom()
{
    Fit();
    repaint();
}

void CShowPictureWidget::Clamp()
{
    // A side the picture does not fill is centred; one it overfills never
    // shows a gap at its edges.
    if (shownPicture.width() < width()) {
        offset.setX((width() - shownPicture.width()) / 2);
    } else {
        if (offset.x() > 0)
            offset.setX(0);
        if (offset.x() + shownPicture.width() < width())
            offset.setX(width() - shownPicture.width());
    }
    if (shownPicture.height() < height()) {
        offset.setY((height() - shownPicture.height()) / 2);
    } else {
        if (offset.y() > 0)
            offset.setY(0);
        if (offset.y() + shownPicture.height() < height())
            offset.setY(height() - shownPicture.height());
    }
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    if (sourcePicture.isNull())
        return;
    const QPoint m = event->position().toPoint();
    const double z0 = dZoom;
    double z1;
    if (event->angleDelta().y() > 0) {
        z1 = z0 + 0.5;
        if (z1 > 4.5)
            z1 = 5.0;
    } else {
        z1 = z0 - 0.5;
        if (z1 < 1.5)
            z1 = 1.0;
    }
    dZoom = z1;
    // The point of the picture under the pointer stays under it.
    const double r = z1 / z0;
    offset.setX(m.x() - static_cast<int>((m.x() - offset.x()) * r));
    offset.setY(m.y() - static_cast<int>((m.y() - offset.y()) * r));
    const QSize fitted = FittedSize();
    shownPicture = sourcePicture.scaled(static_cast<int>(fitted.width() * z1),
                                        static_cast<int>(fitted.height() * z1),
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Clamp();
    repaint();
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    lastMousePos = event->pos();
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        offset += event->pos() - lastMousePos;
        lastMousePos = event->pos();
        Clamp();
        repaint();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setCursor(Qt::ArrowCursor);
}

void CShowPictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_561)));
    painter.drawPixmap(offset, shownPicture);
    QWidget::paintEvent(event);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    Fit();
    if (event)
        QWidget::resizeEvent(event);
}

#include "moc_show_picture_widget.cpp"
