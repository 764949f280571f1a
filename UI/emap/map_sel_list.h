#pragma once

// A list of map elements, each with a check box, and the actions Live View
// and Playback: the operator unticks the elements to leave out and presses an
// action; the caller reads the action and the ids of the ticked elements.

#include "dialogs/dialog_ex.h"
#include "svc_beans_emap.h"

#include <QList>
#include <QStyledItemDelegate>

class QListWidget;
class QPushButton;

class mapListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class MapSelList : public DialogEx
{
    Q_OBJECT
public:
    enum Action { LIVE_VIEW = 0, PLAYBACK = 1, PLAY_TO_WALL = 2, NONE = 3 };

    MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent = nullptr);

    int Action() const { return m_action; }
    QList<int> Ids() const { return m_ids; }
    QListWidget* List() const { return m_list; }
    QPushButton* LiveButton() const { return m_live; }
    QPushButton* PlaybackButton() const { return m_playback; }

public slots:
    void on_btnLive_clicked();
    void on_btnPlayback_clicked();
    void on_btnLiveToWall_clicked();

private:
    void RemoveUnchecked();
    void Choose(int action);

    QListWidget* m_list = nullptr;
    QPushButton* m_live = nullptr;
    QPushButton* m_playback = nullptr;
    QList<int> m_ids;
    int m_action = NONE;
};
