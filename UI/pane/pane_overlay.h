#pragma once

// The overlays of a pane: where the control bar, the strips and the progress
// slider sit over the video, when they show, and what they cover of the
// video the library draws.

#include <QObject>

class PaneContext;
struct PaneTools;
class VideoPlayStatus;
class video_playmanualstatus;

class PaneOverlay : public QObject
{
    Q_OBJECT

public:
    // Follows the size changes of the strips the context has.
    explicit PaneOverlay(PaneContext& pane, QObject* parent = nullptr);

    // The mouse came over the pane or left it.
    void OnEnter();
    void OnLeave();
    // The pane moved or got another size.
    void OnMoved();
    void OnResized();
    // Places the overlays (the pane's size or a strip's changed).
    void PlaceOverlays(bool statusStripLayout);
    // The pane's strips, once made, to their new sizes.
    void ConnectStrips(VideoPlayStatus& strip, video_playmanualstatus& central);
    // Hides the bar, the strips and the slider.
    void HideTools();
    // What covers the bottom of the video: the bar while shown and the
    // slider while it shows.
    int CoveredBottom(bool ctrlShown) const;

signals:
    // The covered parts were told to the library.
    void sigRecStatusChanged();

public slots:
    // Tells the library what the overlays cover.
    void OnSetCtrlPanel();
    // Keep the strips in the top corners and the bar at the bottom.
    void ResizeCtrlStatus();
    void ResizeCtrlManual();

private:
    const PaneTools& Tools() const;
    void ReportCtrlPanel(bool mouseOverStrip);

    PaneContext& m_pane;
};
