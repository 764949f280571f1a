#pragma once

// The two view sequences of a live screen: the default one pages through all
// cameras with the layout of a default view, the custom one shows the saved
// custom views in turn. A runner only decides what comes next and announces
// it; the live screen manager plays it.

#include "app/client_types.h"
#include "service_manager.h"

#include <QList>
#include <QMetaType>
#include <QObject>

#include <list>
#include <map>

class ClockTimer;

// Steps travel by value between the runners and the screen manager.
Q_DECLARE_METATYPE(CViewBean)

// Every camera in play order: the channels of the camera devices, then of
// the other encoding devices, each set by device name (devices of the same
// name by id, so both play), then the video channels of the device groups.
// A channel in a group is listed again.
QList<CHN_ID> AllCamerasInPlayOrder();

class DefaultVideoSeqDisplay : public QObject
{
    Q_OBJECT

public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);
    ~DefaultVideoSeqDisplay() override;

    void Start(const CViewBean& view, int interval);
    void Next();
    void Prev();
    void Stop();
    void PauseResume();
    void ReloadCameras();

    bool IsRunning() const { return m_running != 0; }
    bool IsPaused() const { return m_paused != 0; }
    int Position() const { return m_position; }
    int PageSize() const { return m_pageSize; }
    ClockTimer* Timer() const { return m_timer; }

signals:
    void defalutseq_play_chnlist(CViewBean view, std::list<CHN_ID> channels);

public slots:
    void OnTimeout();

private:
    void ShowPage();
    void Step(int direction);

    ClockTimer* m_timer = nullptr;
    int m_interval = 20;
    int m_paused = 0;
    int m_running = 0;
    int m_position = 0;
    int m_pageSize = 0;
    CViewBean m_view;
    std::map<int, CHN_ID> m_cameras;
};

class CustomVideoSeqDisplay : public QObject
{
    Q_OBJECT

public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);
    ~CustomVideoSeqDisplay() override;

    void Start(int interval);
    void Next();
    void Prev();
    void Stop();
    void PauseResume();
    void PlayCurrent();

    bool IsRunning() const { return m_running != 0; }
    bool IsPaused() const { return m_paused != 0; }
    int Position() const { return m_position; }
    ClockTimer* Timer() const { return m_timer; }

signals:
    void customseq_play_view(CViewBean view);

public slots:
    void OnTimeout();

private:
    void LoadViews();
    void Step(int direction);

    ClockTimer* m_timer = nullptr;
    int m_interval = 20;
    int m_paused = 0;
    int m_running = 0;
    int m_position = 0;
    std::map<int, CViewBean> m_views;
};
