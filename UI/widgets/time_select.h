#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class QFrame;
class QPushButton;

// The wheel of a time change.
enum TIME_TYPE_E : int {
    TIME_TYPE_HOUR = 1,
    TIME_TYPE_MINUTE = 2,
    TIME_TYPE_SECOND = 3,
};

// One painted wheel of numbers: five rows, the value in the middle, changed
// by the mouse wheel or a click on a row above or below the middle. It
// reports its value after every repaint.
class CScrollBarWgt : public QWidget
{
    Q_OBJECT
public:
    CScrollBarWgt(QWidget* parent, int direction);

    int value() const { return m_nValue; }
    void setValue(int value) { m_nValue = value; }
    void setMaximum(int max) { m_nMax = max; }
    int maximum() const { return m_nMax; }
    int minimum() const { return m_nMin; }
    int offset() const { return m_nOffset; }

signals:
    void sigcurrentValueChange(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int RowAt(int y) const;

    int m_nValue = 0;
    int m_nOffset = 0;
    int m_nMax = 0;
    int m_nMin = 0;
    int m_nRows = 5;
    int m_nStep = 1;
    int m_nDirection = 1;
    QColor m_oMiddleColor;
    QColor m_oOtherColor;
    QColor m_oLineColor;
    bool m_bOutside = true;
    QPoint m_oLastPos;
};

// The pop-up in which a time of day is picked on hour, minute and second
// wheels, with Cancel and OK; its owner follows the wheels live.
class CTimeSelectWgt : public QWidget
{
    Q_OBJECT
public:
    explicit CTimeSelectWgt(QWidget* parent = nullptr);
    ~CTimeSelectWgt() override;

    void SetTimeType(int type);
    void SetTime(const QString& text);
    CScrollBarWgt* HourWheel() const;
    CScrollBarWgt* MinuteWheel() const;
    CScrollBarWgt* SecondWheel() const;

signals:
    void sigTimeChange(int value, TIME_TYPE_E which);
    void sigOk();
    void sigCancel();
    void sigClosed(bool hidden);

public slots:
    void slotPwidgetHour(int value);
    void slotPwidgetMin(int value);
    void slotPwidgetSec(int value);
    void slotOk();
    void slotCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Form;

    Form* m_pForm = nullptr;
    int m_nTimeType = 0;
};

Q_DECLARE_METATYPE(TIME_TYPE_E)
