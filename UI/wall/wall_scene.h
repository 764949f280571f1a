#pragma once

// The wall canvas: a wall's screens drawn to scale with the windows of a scene
// over them, each window split into its panes. In mode 2 (offline editing of
// an alarm-to-video-wall task) it only keeps what the operator lays out in the
// scene it holds; nothing reaches the decoder.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class QLabel;
class QMimeData;
class ServiceEvent;
class WallGrid;

// One pane of a window.
class WallPane : public QFrame
{
    Q_OBJECT
public:
    WallPane(int wndId, int index, QWidget* parent);

    int WndId() const { return m_wndId; }
    int Index() const { return m_index; }
    CHN_ID Channel() const { return m_channel; }
    int Stream() const { return m_stream; }
    bool IsSelected() const { return m_selected; }
    QString Text() const { return m_text; }

    // Fills this pane's window (selectedOnly) or this window and the windows
    // numbered after it, one channel a pane, through the canvas.
    void BatchPlay(QList<CHN_ID>& channels, int stream, bool selectedOnly);
    // Stops the pane and starts the channel in it.
    void PlayLive(CHN_ID channel, int stream, int channelType);
    // The live stream of the local pane with the native handle goes on in
    // this pane's decoding window, through the canvas.
    void PlayTransByWnd(N_HWND handle);

    void SetContent(CHN_ID channel, int stream, const QString& text);
    void SetSelected(bool on);
    // The pane's name, and after a refusal ":" and the reason.
    void SetStatus(int code);
    int Status() const { return m_status; }
    WallGrid* Grid() const { return m_grid; }
    // Channels a drop onto a pane carries: the trees' ticked channels or one
    // channel node; false for anything else.
    static bool ReadDrop(const QMimeData* data, QList<CHN_ID>& channels);

signals:
    void batch_play(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    void play_live(int wndId, int index, CHN_ID channel, int stream, int channelType);
    void play_trans(int wndId, int index, N_HWND handle);
    void pane_pressed(int wndId, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RefreshStyle();

    int m_wndId = 0;
    int m_index = 0;
    CHN_ID m_channel = 0;
    int m_stream = 0;
    int m_status = 0;
    bool m_selected = false;
    QString m_text;
    WallGrid* m_grid = nullptr;
    QLabel* m_label = nullptr;
};

// One window of the scene with its panes placed by the window's layout.
class WallScreen : public QFrame
{
    Q_OBJECT
public:
    WallScreen(const CVideoWallSceneWndBean& window, QWidget* parent);

    int WndId() const { return m_window.nWndId; }
    const CVideoWallSceneWndBean& Window() const { return m_window; }
    CVideoWallSceneWndBean& Window() { return m_window; }
    QList<WallPane*> Panes() const { return m_panes; }
    WallPane* Pane(int index) const { return m_panes.value(index); }
    int PaneCount() const { return m_panes.size(); }
    // Rebuilds the panes after the window's layout or panes changed.
    void RebuildPanes();

signals:
    void pane_pressed(int wndId, int index);
    void batch_play(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    void play_live(int wndId, int index, CHN_ID channel, int stream, int channelType);
    void play_trans(int wndId, int index, N_HWND handle);

private:
    CVideoWallSceneWndBean m_window;
    QList<WallPane*> m_panes;
    QLabel* m_number = nullptr;
};

class WallScene : public QWidget
{
    Q_OBJECT
public:
    explicit WallScene(QWidget* parent = nullptr);
    WallScene(bool followCurrentScene, QWidget* parent);

    // 0 read-only selection, 1 live operation, 2 offline editing of a task.
    int nWorkMode = 1;

    void SetWall(CVideoWallInfo& wall, CADUCapability& capability);
    void SetScene(CVideoWallScene& scene);
    // The held scene with the windows as the canvas shows them now.
    CVideoWallScene& GetScene();
    // Reads the wall's current scene again; nothing in mode 2.
    void RefreshScene();
    WallPane* GetCurPane() const;
    WallScreen* GetCurWindow() const;
    QList<WallScreen*> Windows() const { return m_windows; }
    // Renumbers the windows by position, top to bottom then left to right;
    // nothing on decoder walls (kind 0).
    void SortWindowsByPos();
    // Changes the split of the selected window; its panes beyond the new
    // count lose their channels.
    void SetCurWindowLayout(int layout);
    void SelectPane(int wndId, int index);

    const CVideoWallInfo& Wall() const { return m_wall; }
    const CVideoWallInfo& GetWall() const { return m_wall; }
    const CADUCapability& Capability() const { return m_capability; }
    bool HasWall() const { return m_wall.lWallId > 0; }

    // The wall drawn in the canvas's top-left corner, keeping the aspect of
    // the wall's output pixels.
    int DrawWidth() const;
    int DrawHeight() const;
    int OutputWidth() const { return m_outW; }
    int OutputHeight() const { return m_outH; }
    // Wall positions to canvas pixels and back.
    int Pos2ScreenX(int x) const;
    int Pos2ScreenY(int y) const;
    int Screen2PosX(int x) const;
    int Screen2PosY(int y) const;
    // Wall positions to the decoder's output pixels and back; out stays as
    // it was while the wall's extent or output size is unknown.
    void OnPos2Pixel(const QRect& pos, QRect& out) const;
    void OnPixel2Pos(const QRect& px, QRect& out) const;
    // The layer the next window opened gets.
    int NextLayer() const { return m_nextLayer; }
    // The smallest window number from 1 up that no window has.
    int NewWindowNo() const;

    // Replaces every window by the windows of a split layout (0 to 20, 21 a
    // custom grid of rows x cols), opened on the decoder in mode 1.
    void SplitByLayout(int layout, int customRows = 0, int customCols = 0);
    // Closes every window (on the decoder in mode 1); the library's code.
    int CloseAllWindows();
    // Opens windows at the rectangles, locked and numbered in list order.
    int AddWindows(const QList<QRect>& rects, long long outputChnId);
    // Stops the selected pane.
    int StopCurPane();

    // A library event of groups 7 and 11: reloads the scene when it concerns
    // this canvas's wall.
    void OnServiceEvent(const ServiceEvent& event);

signals:
    void select_changed();
    void sel_chn(CHN_ID channel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    void OnPlayLive(int wndId, int index, CHN_ID channel, int stream, int channelType);
    // The library hands the local pane's stream to the wall window; a
    // refusal is shown with its error text.
    void OnPlayTrans(int wndId, int index, N_HWND handle);

private:
    void RebuildWindows();
    void PlaceWindows();
    QRect CanvasRect(const QRect& wallRect) const;
    void StorePane(WallScreen* window, int index, CHN_ID channel, int stream, int channelType);
    WallScreen* WindowById(int wndId) const;
    // Starts a live channel in a pane after the channel's live right; 0 or
    // the code shown in the pane.
    int StartLive(WallScreen* window, int index, CHN_ID channel, int stream, int channelType);

    bool m_follow = true;
    int m_outW = 0;
    int m_outH = 0;
    int m_nextLayer = 1024;
    CVideoWallInfo m_wall;
    CADUCapability m_capability;
    CVideoWallScene m_scene;
    QList<WallScreen*> m_windows;
    int m_selWnd = 0;
    int m_selPane = -1;
};

// The text a pane shows for a channel: its name, or its id when unknown.
QString WallChannelText(CHN_ID channel);
