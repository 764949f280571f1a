#pragma once

// The temperature page's preview: the library plays the temperature channel
// into an inner frame and draws the rectangle the operator drags over the
// picture to mark the black body. The body keeps the drag's two corners and
// converts them to and from 1/10000 of its width and height.

#include <QPoint>
#include <QRect>
#include <QWidget>

class QFrame;
class QGridLayout;

class CVideoBackBody : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kUnits = 10000;

    explicit CVideoBackBody(QWidget* parent = nullptr);
    ~CVideoBackBody() override;

    void Play(qint64 channel);
    // Ends the play; nothing is called when the body never played.
    void Stop();

    // The last drag's press and end points, in relative units, as made.
    void GetTempArea(int first[2], int second[2]) const;
    // Shows an area given in relative units.
    void SetTempArea(const int first[2], const int second[2]);

    QRect PlayArea() const { return m_playArea; }
    void* Handle() const { return m_handle; }

    static QPoint ToRelative(QPoint pixel, const QRect& playArea);
    static QPoint ToPixels(QPoint relative, const QRect& playArea);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect m_playArea;
    QPoint m_press;
    QPoint m_end;
    void* m_handle = nullptr;
    QGridLayout* m_layout = nullptr;
    QFrame* m_frame = nullptr;
};
