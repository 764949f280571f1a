#pragma once

// The overview in the corner of the e-map canvas: the map's thumbnail with
// the visible part outlined (MapPrevWdt), inside a strip that an arrow button
// folds to 12 pixels and unfolds again (MapPreviewPanel).

#include <QIcon>
#include <QPoint>
#include <QWidget>

class QPushButton;

class MapPrevWdt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBoxWidth = 280;
    static constexpr int kBoxHeight = 210;

    explicit MapPrevWdt(QWidget* parent = nullptr);

    QRectF Rect() const { return QRectF(m_x, m_y, m_w, m_h); }

    // Written by the canvas with every new thumbnail.
    double m_thumbWidth = 0;
    double m_thumbHeight = 0;

signals:
    void moveMapSig(double x, double y, double w, double h);

public slots:
    void drawRectSlot(double x, double y, double w, double h);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double m_x = 0;
    double m_y = 0;
    double m_w = 0;
    double m_h = 0;
    QPoint m_last;
};

class MapPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 292;
    static constexpr int kCollapsedWidth = 12;
    static constexpr int kHeight = 210;

    explicit MapPreviewPanel(QWidget* parent = nullptr);

    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_expanded; }
    MapPrevWdt* Preview() const { return m_preview; }
    QPushButton* ArrowButton() const { return m_button; }

signals:
    void resize_signal(int width, int height, bool expanded);

public slots:
    void on_pushButton_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    MapPrevWdt* m_preview = nullptr;
    QPushButton* m_button = nullptr;
    QIcon m_collapsedIcon;
    QIcon m_expandedIcon;
    bool m_expanded = true;
};
