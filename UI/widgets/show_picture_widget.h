#pragma once

// A picture area with previous and next buttons. It paints one picture
// stretched over the widget (or fitted whole, keeping its aspect ratio), zooms it with the wheel (1.0 to 5.0 around the
// pointer) and drags the zoomed picture. It either walks on its own through
// snapshots by channel, or only counts a row that its owner answers with the
// picture bytes of that row.

#include "svc_beans_playback.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <map>

namespace Ui {
class CShowPictureWidget;
}

class CShowPictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CShowPictureWidget(QWidget* parent = nullptr);
    ~CShowPictureWidget() override;

    void SetPictures(const std::map<CHN_ID, SNAP_LIST>& pictures);
    void ClearPictures();
    void SetPictureData(int row, const QByteArray& bytes);
    // The same with the picture decoded already (off the GUI thread).
    void SetPictureImage(int row, QImage image);
    void ClearPicture();
    int GetPictureIndex() const;
    void SetNavButtons(bool enabled, bool visible);
    // On: the picture keeps its aspect ratio, fitted whole and centred
    // (zoomed from that fit); off (the default): stretched over the widget.
    void SetKeepAspectRatio(bool keep);
    void ResetZoom();

    // State as painted.
    double Zoom() const { return dZoom; }
    QPoint Offset() const { return offset; }
    QSize ShownSize() const { return shownPicture.size(); }
    bool HasPicture() const { return !sourcePicture.isNull(); }
    bool KeepsAspectRatio() const { return keepAspect; }
    QPixmap Picture() const { return sourcePicture; }
    int CurrentIndex() const { return nCurIndex; }

public slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void PicturePreview(CHN_ID chnId, int index);

signals:
    void picture_changed(CHN_ID chnId, int index);
    void linkPictureRow(int row);
    void mouse_move();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    // The picture's size at zoom 1.
    QSize FittedSize() const;
    void ShowAt(int index);
    void Clamp();
    void TakeChannel(std::map<CHN_ID, SNAP_LIST>::iterator it);

    Ui::CShowPictureWidget* ui;
    int nCurIndex = -1;
    QPixmap shownPicture;
    QPixmap sourcePicture;
    QPoint offset;
    QPoint lastMousePos;
    double dZoom = 1.0;
    bool keepAspect = false;
    std::map<CHN_ID, SNAP_LIST> pictures;
    std::map<CHN_ID, SNAP_LIST>::iterator curChannel;
    QList<CSnapBean> curList;
    int nLinkedRow = -1;
};
