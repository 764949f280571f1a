#pragma once

// The behaviour page's picture grid and its tiles.

#include "common/observer_bridge.h"
#include "common/service_event.h"

#include "svc_behaviour.h"

#include <QImage>
#include <QList>
#include <QTableWidget>

class QFrame;
class QLabel;

// One found alarm as a tile of the picture grid: its picture over its
// channel, alarm type and time, in a frame of the skin's normal, hovered or
// selected look. A page refills the tiles it has.
class BehaviorShowPicture : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 250;

    explicit BehaviorShowPicture(QWidget* parent = nullptr);
    ~BehaviorShowPicture() override;
    // thumbnail: the record's picture as Thumbnail() makes it; a null image
    // says that the record has none. A field the record leaves unset keeps
    // its placeholder.
    void SetBehaviorBean(const CBehaviorBean& record, const QImage& thumbnail);
    // The picture fitted whole into the tile's picture area; safe on any thread.
    static QImage Thumbnail(const QByteArray& bytes);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    void SetNameToolTip(const QString& text);
    QLabel* PictureLabel() const { return m_labPic; }
    QLabel* NameLabel() const { return m_labName; }
    QLabel* AlarmLabel() const { return m_labAlarm; }
    QLabel* TimeLabel() const { return m_labTime; }
    QFrame* PictureFrame() const { return m_picFrame; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    void ApplyLook(int styleId);
    // Shows text whole, or cut with the whole in the tool tip: the tile's
    // width is fixed.
    static void SetFieldText(QLabel* label, const QString& text);

    QFrame* m_picFrame = nullptr;
    QLabel* m_labPic = nullptr;
    QLabel* m_labName = nullptr;
    QLabel* m_labAlarm = nullptr;
    QLabel* m_labTime = nullptr;
    bool m_selected = false;
    int m_look = -1;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &BehaviorShowPicture::OnReportEvent};
};

// The picture grid: the page's records four to a row.
class BehaviorFormPicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    explicit BehaviorFormPicTableWidget(QWidget* parent = nullptr);
    // The records' tiles, the tiles on show refilled; thumbnails[i] is
    // record i's (made here when missing).
    void Fill(const QList<CBehaviorBean>& records, const QList<QImage>& thumbnails);
    void Clear();
    BehaviorShowPicture* Tile(int index) const;
    // Marks the tile of a record index as the selected one.
    void Select(int index);
};
