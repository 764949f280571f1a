#pragma once

// The frame that fills a wall pane: its border and background (selected,
// related to the selected window's sequence, playing) come from the style
// sheet the pane sets; while the pane's window runs a sequence it also draws
// the dotted split lines of the window's layout.

#include <QFrame>

class WallGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent = nullptr);

    int nLayout = 0;
    bool bDrawLines = false;

    // The style sheet of a pane frame in that state.
    static QString StyleFor(bool selected, bool related, bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;
};
