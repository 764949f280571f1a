#pragma once

// The screens of one video wall as a grid of cells, one WallCfgPane per
// screen, each showing the decoder output bound to it. The wall dialog binds
// outputs in it (edit mode); the configuration page only shows them.

#include "common/observer_bridge.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QList>
#include <QMap>
#include <QMargins>
#include <QWidget>

#include <list>
#include <map>

class QFrame;
class QGridLayout;
class QScrollArea;
class QLabel;
class QPushButton;
class WallPaneStatus;

class WallCfgPane : public QWidget
{
    Q_OBJECT
public:
    WallCfgPane(int row, int col, QWidget* parent);

    // Binds chn to the screen (refused with a notice when the output drives
    // another screen), or releases it when chn is the screen's output.
    void BindChannel(bool bind, CHN_ID chn);
    QString GetBindText() const;
    void UpdateStyle();
    void HideCloseButton();

    qint64 ScreenNo() const { return m_screenNo; }
    void SetScreenNo(qint64 n) { m_screenNo = n; }
    CHN_ID Channel() const { return m_chn; }
    void SetChannel(CHN_ID chn) { m_chn = chn; }
    int VideoFmt() const { return m_fmt; }
    void SetVideoFmt(int fmt) { m_fmt = fmt; }
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void SetPlace(int row, int col)
    {
        m_row = row;
        m_col = col;
    }
    int ColSpan() const { return m_colSpan; }
    int RowSpan() const { return m_rowSpan; }
    void SetSpans(int cols, int rows)
    {
        m_colSpan = cols;
        m_rowSpan = rows;
    }
    // The screens spliced into this one, which stays the visible master.
    QList<WallCfgPane*>& Members() { return m_members; }
    const QList<WallCfgPane*>& Members() const { return m_members; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsBound() const { return m_bound; }
    void SetBound(bool bound) { m_bound = bound; }
    void SetText(const QString& text) { m_text = text; }
    QString Text() const { return m_text; }
    QPushButton* CloseButton() const;
    WallPaneStatus* StatusStrip() const { return m_status; }

signals:
    void pane_selected(WallCfgPane* pane, bool multi);
    void bind_status_changed();
    void unsplice_window(WallCfgPane* pane);
    void sig_startpos(int row, int col);
    void sig_endpos(int row, int col);

public slots:
    void OnClose();
    void OnReportEvent(const ServiceEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowText();
    void PlaceStatusStrip();

    QFrame* m_frame = nullptr;
    QLabel* m_label = nullptr;
    QMargins m_textMargins; // the frame's layout's own, while the cell has room for them
    WallPaneStatus* m_status = nullptr;
    bool m_selected = false;
    bool m_bound = false;
    QString m_text;
    qint64 m_screenNo = 0;
    CHN_ID m_chn = -1;
    int m_fmt = VIDEO_FMT_NONE;
    int m_row = 0;
    int m_col = 0;
    int m_colSpan = 1;
    int m_rowSpan = 1;
    QList<WallCfgPane*> m_members;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DECODER_BINDINGS}, &WallCfgPane::OnReportEvent};
};

class WallWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSide = 36;

    explicit WallWnd(QWidget* parent = nullptr);
    ~WallWnd() override;

    // The grid inside a scroll area made under parent, for a dialog: a wall
    // of many rows or columns scrolls instead of growing the dialog past the
    // screen, a small one fills the area as before.
    static QScrollArea* InScrollArea(WallWnd* grid, QWidget* parent);

    // Builds the grid of the wall's rows and columns (at most 36 each).
    void SetWall(const CVideoWallInfo& wall);
    CVideoWallInfo GetWallInfo() const { return m_wall; }
    const CADUCapability& Capability() const { return m_cap; }
    void SetEditMode(bool edit);
    // Screens of this format need no entry of their own in the format map.
    void SetVideoFmt(int fmt) { m_wall.nVideoFmt = fmt; }
    bool IsEditMode() const { return m_edit; }

    void BindChannel(bool bind, CHN_ID chn);
    void UnbindAll();
    // "Bind All": the outputs no wall holds, in order, to the screens row by row.
    void AutoBind(std::list<CHN_ID>& channels);
    void GetBindMap(std::map<long long, CVideoWallBindInfo>& map) const;
    void GetFormatMap(std::map<long long, int>& map) const;
    void ClearPanes();

    // Splicing: a rectangle of bound screens becomes one cell, the master at
    // its top-left, until it is undone; the wall changes only at SaveSceneWnds.
    void SpliceSelected();
    void UnspliceSelected();
    void SpliceScreens(int row, int col, int cols, int rows);
    static bool IsMatrix(QMap<int, QList<int>>& map, int& count);
    static void InsertSorted(QMap<int, QList<int>>& map, int key, int value);
    void ClearSelection();
    void GetSpliceState(bool& allowed, bool& spliced, bool& enabled) const;

    // The windows of the wall's current scene, and the splices they make.
    void LoadSceneWnds(COMMON_ID wallId);
    void LoadSceneWnds() { LoadSceneWnds(m_wall.lWallId); }
    void LoadSplices();
    void SetSceneWnds(std::list<CVideoWallSceneWndBean>& windows);
    void ApplySplices(std::list<CVideoWallSceneWndBean>& windows);
    // One window per bound screen or splice. Windows already matching one are
    // kept, the others deleted; mode 2 only computes (GetSceneWnds). False
    // when the library refused a deletion or an addition (shown).
    bool SaveSceneWnds(COMMON_ID wallId, int mode);
    void GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const;
    const std::list<CVideoWallSceneWndBean>& LoadedWnds() const { return m_loadedWnds; }

    WallCfgPane* Pane(int row, int col) const;
    QList<WallCfgPane*> Selection() const { return m_selection; }

signals:
    void select_changed();
    void bind_status_changed();

public slots:
    void OnCfgPaneSelected(WallCfgPane* pane, bool multi);
    // status 1 when chn drives a screen of another wall or of this grid.
    void GetChannelStatus(CHN_ID chn, qint32& status);
    void OnStartPos(int row, int col);
    void OnEndPos(int row, int col);
    void RestoreSplicedScreen(WallCfgPane* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void RefreshPane(WallCfgPane* pane);
    void SwapPanes(int startRow, int startCol, int endRow, int endCol);

    QGridLayout* m_grid = nullptr;
    QList<WallCfgPane*> m_selection;
    WallCfgPane* m_cells[kMaxSide][kMaxSide] = {};
    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    int m_prevRows = 1;
    int m_prevCols = 1;
    // A cell's least height: on a page the wall has only its room, and 36
    // rows of 24 px overran it and cut off the bottom rows.
    int m_cellLeast = 12;
    bool m_edit = false;
    bool m_dragging = false;
    int m_dragStartRow = -1;
    int m_dragStartCol = -1;
    int m_dragEndRow = -1;
    int m_dragEndCol = -1;
    std::list<CVideoWallSceneWndBean> m_loadedWnds;
    std::list<CVideoWallSceneWndInfo> m_resultWnds;
};
