#pragma once

// Mouse input of a pane, and the drags and drops on it.

#include "app/client_types.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <list>
#include <optional>

class PaneContext;
struct PaneTools;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QMouseEvent;
class QWheelEvent;

class PaneMouse : public QObject
{
    Q_OBJECT

public:
    explicit PaneMouse(PaneContext& pane, QObject* parent = nullptr);

    // The pane's own mouse, wheel and drop events.
    void mousePressEvent(QMouseEvent* event);
    void mouseDoubleClickEvent(QMouseEvent* event);
    void mouseReleaseEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event);
    void wheelEvent(QWheelEvent* event);
    void dragEnterEvent(QDragEnterEvent* event);
    void dropEvent(QDropEvent* event);
    // An event of a child of the pane; a value when the section took it
    // (true: stop it there).
    std::optional<bool> FilterChildEvent(QObject* watched, QEvent* event);
    // The pane got another size: the video area's next resize hands its
    // rectangle to the mouse handler.
    void ExpectVideoAreaResize() { m_resizePending = true; }

signals:
    void click_pane(int paneIndex);
    void double_click_pane(int paneIndex);
    void swap_wnd(int from, int to);
    void mouse_move_in_pane(QPoint pos);
    void play_videochn(int paneIndex, CHN_ID chnId, N_BOOL flag);
    void play_group(std::list<CHN_ID>& channels);
    void play_audio(CHN_ID chnId);
    void video_play_dropevent(QDropEvent* event);
    // A sequence resource or a local recording was dropped on the pane.
    void play_patrol(COMMON_ID id);
    void play_file_dropped(const QString& path);

public slots:
    // Every move over the video label.
    void mouseMoveSlot(QPoint pos);

private:
    const PaneTools& Tools() const;
    int DeviceRatio() const;
    // The pane was dragged far enough: a drag of the pane to another pane.
    void StartPaneDrag();

    PaneContext& m_pane;
    // The press that a pane drag starts from, and the resize of the pane
    // whose video-area size the handler still needs.
    QPoint m_pressPos;
    qint64 m_lastChildResize = 0; // ms since the epoch; 0 = none yet
    bool m_resizePending = false;
};
