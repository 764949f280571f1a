#pragma once

// The configuration dialog's live preview: the library plays the channel
// into the pane's native window and draws the OSD labels the pane hands it.
// The operator moves an OSD area by dragging its label; the pane reports
// the new position in device units (0 to 9999 on each axis). A double click
// or the context menu shows the pane full screen and brings it back.

#include "svc_dev_config.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QAction;
class CustomMenu;

class CVideoWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAreaCount = 8;
    static constexpr int kDeviceUnits = 9999;

    explicit CVideoWidget(QWidget* parent = nullptr);
    ~CVideoWidget() override;

    // Plays the channel live into handle; a failure shows "Media stream not
    // ready.". The OSD labels are handed over in every case. Returns 0.
    int Play(qint64 channel, void* handle);
    // Ends the play in handle; nothing is called when the pane never played.
    void Stop(void* handle);

    // Area index (0-7): its position in device units, text and shown flag.
    void SetOsdArea(ulong index, QPoint position, const QString& text, int shown);
    void MoveOsdArea(ulong index, QPoint position);

    const COSDArea& Area(int index) const { return m_areas[index]; }
    QPoint Position(int index) const { return m_positions[index]; }
    bool IsNormal() const { return m_normal; }

    // Device units to the pane's pixels, and a label's pixels back.
    static QPoint DeviceToPixel(QPoint device, int width, int height);
    static QPoint PixelToDevice(QPoint pixel, int frameWidth, int frameHeight);

signals:
    // A drag of the area ended at position (device units).
    void sigAreaPosChanged(ulong index, QPoint position);

public slots:
    void m_FullScreen_slot();
    void m_RestoreScreen_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PlaceArea(int index);
    // The library keeps its own copy of the labels: hand it the table after
    // every change while playing.
    void SendAreas();

    bool m_normal = true;
    QAction* m_fullScreenAction = nullptr;
    QAction* m_exitAction = nullptr;
    CustomMenu* m_menu = nullptr;
    QRect m_frameRect;
    QPoint m_lastPos;
    qint64 m_dragIndex = -1;
    QPoint m_positions[kAreaCount];
    COSDArea m_areas[kAreaCount];
    int m_width = 0;
    int m_height = 0;
    void* m_handle = nullptr;
    bool m_played = false;
};
