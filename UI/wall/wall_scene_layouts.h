#pragma once

// The windows of a canvas's wall laid out at once: the whole wall split by a
// layout or by a custom grid the operator enters, a window's new split
// checked against the wall's pane limit, and the windows renumbered by
// their places.

class WallSceneContext;
class WallScreen;

class WallSceneLayouts
{
public:
    explicit WallSceneLayouts(WallSceneContext& canvas);

    // Replaces every window by the windows of a split layout (0 to 20, 21 a
    // custom grid of rows x cols the operator enters in the "Custom" dialog).
    void SplitByLayout(int layout);
    // The window may take the split layout: a known layout whose panes keep
    // the wall within its pane limit ("No more windows allowed." otherwise).
    bool CanSetScreenLayout(WallScreen* window, int layout);
    // Renumbers the windows by position, top to bottom then left to right;
    // nothing on decoder walls.
    void SortWindowsByPos();

private:
    // Runs the "Custom" dialog offering the wall's own grid; false when the
    // decoder gives no minimum window or the operator cancels.
    bool AskCustomGrid(int& rows, int& cols);

    WallSceneContext& m_canvas;
};
