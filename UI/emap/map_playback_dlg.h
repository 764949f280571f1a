#pragma once

// "Playback" of channels chosen on the map: a whole playback page on screen
// 11 in a window of its own, which plays the channels the map hands it.

#include "app/client_types.h"
#include "dialogs/dialog_ex.h"
#include "svc_types.h"

#include <QList>

class PlayBackForm;

class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kScreen = 11;

    explicit MapPlaybackDlg(QWidget* parent = nullptr);
    ~MapPlaybackDlg() override;

    // The page searches the channels' recordings of its day and plays them.
    void SetChannels(QList<CHN_ID>& channels);
    void ResetPlayback();
    PlayBackForm* Page() const { return m_page; }

public slots:
    void OnCloseWindow() override;
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);

private:
    PlayBackForm* m_page = nullptr;
};
