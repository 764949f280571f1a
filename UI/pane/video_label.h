#pragma once

// The pane's text label: reports every mouse move over it (its mouse tracking
// is on), so that the pane can follow the cursor while the label covers it.

#include <QLabel>

class VideoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VideoLabel(QWidget* parent = nullptr);

signals:
    void mouseMoveSig(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
