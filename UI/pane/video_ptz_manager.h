#pragma once

// The mouse over a pane's video area, turned into library calls: pressing or
// dragging near a border steers a PTZ camera and the wheel zooms its lens
// (mouse PTZ); in digital zoom the wheel zooms the picture around the mouse,
// a dragged rectangle zooms to it and a drag pans it; in the drawing modes
// (3D positioning, smart-search area, box-dome linkage) the rectangle is
// drawn by the library and sent as an area zoom 200 ms after the release;
// fisheye and tracking views get the mouse in 1/10000 of the pane. Which of
// these applies follows the pane's mouse mode and whether mouse PTZ is on.
// GUI thread only; the manager owns nothing but its timer.

#include "svc_clock.h"
#include "svc_types.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>

class ClockTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject
{
    Q_OBJECT

public:
    // The PTZ command a point of a W x H picture steers to; 0x908 (stop) in
    // the centre and outside every border region.
    static int RegionCommand(const QPoint& pt, int width, int height);

    VideoPtzManager(VideoPlayStatusBean* status, N_HWND handle, int pane,
                    QObject* parent = nullptr);
    ~VideoPtzManager() override;

    void SetPaneSize(int width, int height);
    // The video area's rectangle; ends digital zoom and shows the whole picture.
    void SetDisplayRect(const QRect& rect);
    QRect GetDisplayRect() const { return m_display; }
    // The zoom rectangle back to the whole display (the pane sets the mode).
    void ResetZoomRect();
    // The part of the display shown while digitally zoomed (integer copy).
    QRect GetZoomRect() const { return m_zoomInt; }
    QRectF GetRealZoomRect() const { return m_zoom; }
    float GetZoomFactor() const { return m_factor; }
    void SetPaneIndex(int index) { m_pane = index; }
    int GetPaneIndex() const { return m_pane; }

    // Mouse PTZ is on when the pane can steer PTZ, the short PTZ control
    // switch is on and the mouse mode is normal. Also restarts the timer.
    void RefreshMousePtz();
    void OnMouseEnter() { RefreshMousePtz(); }
    void DisableMousePtz() { m_mousePtz = false; }
    bool IsMousePtzEnabled() const { return m_mousePtz; }
    void OnMouseLeave();
    // The same after a status event, but the switch (a store read, which
    // waits behind the library's writes) is asked again only where what the
    // rule depends on changed since it was last evaluated: the channel, its
    // PTZ, the mouse mode, or mouse PTZ turned off meanwhile. The mouse
    // entering the pane evaluates it whole.
    void OnPlayStatusRefreshed();

    void OnMousePress(QPoint pt, int ratio = 1);
    void OnMouseRelease(QPoint pt, int ratio = 1);
    void OnMouseDoubleClick();
    // True when the move went to the library (no pane drag then).
    bool OnMouseMove(QPoint pt, int ratio = 1);
    void OnWheel(QPoint pt, int delta, int ratio = 1);
    QCursor UpdateCursor(QPoint pt, int ratio = 1) const;
    // A hover move of the tracking mode; true when one was sent.
    bool SendMouseMove5ePtz(QPoint pt);

    bool IsDrawMode() const;
    bool IsDigitalZoomed() const;
    bool IsZoomRectWhole() const;
    void SendMouseMove(QPoint pt);
    bool SendRegionPtz(QPoint pt);
    void SendMouseEvent(QPoint pt, int value, int mode);
    // Into 1/10000 of the pane's size; outside points go to the edges.
    void NormalizePoint(const QPoint& in, QPoint& out) const;

    bool IsPtzPanelOpen() const { return m_ptzOpen; }
    bool IsTimerActive() const;

public slots:
    void OnTimeOut();
    void OnMouseReleaseLater();
    void ptzOpenedSlot() { m_ptzOpen = true; }
    void ptzClosedSlot() { m_ptzOpen = false; }

protected:
    // The library calls, one place each, so that a test can watch them.
    virtual int PtzCommand(CHN_ID chnId, int cmd);
    virtual bool CruiseRunning(CHN_ID chnId);
    virtual bool ShortPtzSwitch();
    virtual int SetAreaStatus(int mode);
    virtual int GetAreaStatus(int& mode);
    virtual void DigitalZoom(const QRectF& shown, const QRectF& whole);
    virtual void RefreshDisplay(int width, int height);
    virtual void AreaZoom(int direction, const QRect& rect, const QRect& display);
    virtual void MouseDown(const QPointF& pt);
    virtual void MouseMove(const QPointF& pt);
    virtual void MouseUp(const QPointF& pt);
    virtual void MoveMouseEvent(int mode, int delta, QPoint& pt);
    virtual void ShowError(int code);

private:
    int Mode() const;
    // Sets the library's mode and the record's copy of it.
    void ApplyAreaStatus(int mode);
    CHN_ID Channel() const;
    bool Playing() const;
    bool PanelDrawMode() const; // mode 1 with the PTZ panel open
    int W() const { return m_display.width(); }
    int H() const { return m_display.height(); }
    QRectF Whole() const;
    QPoint ClampToDisplaySize(const QPoint& pt) const;
    void PanZoomRect(const QPoint& pt);
    void ClampZoom();
    void UpdateZoomInt();
    void ZoomToDragged(const QPoint& q);
    void StopWheelZoom();

    bool m_doubleClick = false;
    bool m_wheelZoom = false;
    bool m_ptzOpen = false;
    bool m_mousePtz = false;
    // What the last evaluation of mouse PTZ saw and gave.
    struct MousePtzInputs
    {
        CHN_ID channel = -1;
        bool canPtz = false;
        int mode = -1;
        bool result = false;
        bool operator==(const MousePtzInputs& o) const
        {
            return channel == o.channel && canPtz == o.canPtz && mode == o.mode
                   && result == o.result;
        }
    };
    MousePtzInputs CurrentMousePtzInputs() const;
    MousePtzInputs m_mousePtzSeen;
    bool m_mousePtzEvaluated = false;
    bool m_pressed = false;
    ClockTimer* m_timer = nullptr; // 100 ms, on the installed clock
    SvcClock::TimePoint m_lastWheel{};
    QRect m_display;
    QRect m_zoomInt;
    QPoint m_press;
    QPoint m_release;
    QPoint m_last;
    int m_paneWidth = 0;
    int m_paneHeight = 0;
    int m_pane = 0;
    int m_wheelDir = 0;
    QRectF m_zoom;
    float m_factor = 1.0f;
    VideoPlayStatusBean* m_status = nullptr; // not owned
    N_HWND m_handle = nullptr;
};
