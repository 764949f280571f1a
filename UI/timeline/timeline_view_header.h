#pragma once

// The time scale above the timeline rows. It owns the visible window of the
// whole timeline (centre and span), the zoom table, the day shown and the
// channel's time frame (device or local time), and paints ticks, lock flags,
// the play-position marker and the hover tip.

#include "svc_beans_device.h"
#include "svc_beans_playback.h"
#include "svc_types.h"

#include <QDate>
#include <QHeaderView>
#include <QPoint>
#include <QVector>

class TimeLineViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    static constexpr int kZoomLevels = 11;
    static constexpr int kHeight = 21;

    explicit TimeLineViewHeader(QWidget* parent = nullptr);

    // Spans of level 0 (5 minutes) to 10 (a day); a level outside is ignored.
    void SetZoomLevel(int level);
    // Shows the channel's day; centreAtNoon puts the window around its noon,
    // otherwise the current centre keeps its clock time in the new frame.
    void SetDay(CHN_ID channel, const QDate& date, bool centreAtNoon, int source);
    void SetPlayPos(int time);
    void SetTipX(int x);
    int GetTipTime() const;
    int GetStartTime() const;
    void SetLockList(RECORDLOCK_LIST* locks) { m_locks = locks; }

    QDate date() const { return m_date; }
    int playPos() const { return m_playPos; }
    bool freeScroll() const { return m_freeScroll; }
    void setFreeScroll(bool on) { m_freeScroll = on; }

    double centre() const { return m_centre; }
    int span() const { return m_span; }
    qint64 divisions() const { return m_divisions; }
    double tipX() const { return m_tipX; }
    qint64 zoneOffset() const { return m_zoneOffset; }
    bool useDevTime() const { return m_useDevTime; }
    // Seconds per division of the current span (the step of the arrows).
    qint64 SecondsPerDivision() const { return m_divisions > 0 ? m_span / m_divisions : m_span; }
    // Texts of a tick and of the tip for a timeline time.
    QString FormatTickTime(long t) const;
    QString FormatTipTime(long t) const;
    // Moves the centre (drags and steps end here); for tests and the form.
    void SetCentre(double centre);

    static qint64 SpanOfLevel(int level);
    static qint64 DivisionsOfLevel(int level);

signals:
    void timeLineChanged(long centre, long span);
    void date_changed(QDate date);
    void sigtimeTip(double x);
    void click_header();

public slots:
    void onClickLeft();
    void onClickRight();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;

private:
    int ScaleWidth() const;
    bool DevTimeActive() const { return m_useDevTime && m_devTimeCfg.IsValid(); }
    void DayBounds(int& begin, int& end) const;
    void ClampToDay();
    void FollowDay();
    void Announce();

    double m_centre = 0;
    int m_span = 86400;
    qint64 m_divisions = 12;
    QVector<qint64> m_spans;
    QVector<qint64> m_divisionsTable;
    double m_tipX = -1;
    QPoint m_mousePos;
    int m_playPos = 0;
    RECORDLOCK_LIST* m_locks = nullptr;
    qint64 m_zoneOffset = 0;
    CDevTimeCfg m_devTimeCfg;
    bool m_useDevTime = false;
    QDate m_date;
    bool m_freeScroll = true;
};
