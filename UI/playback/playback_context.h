#pragma once

// What a section of the playback page (the search, the synchronous-play
// bar, the right panel's record lists, the tags and locks) reaches of the
// page that owns it: the page's widgets, the family and source it shows,
// its day, the panes' engines and the few things only the page does. A
// section sees nothing else of the page, so that it can be built and tested
// against a small context of its own.

#include "svc_beans_playback.h"
#include "svc_types.h"

#include <QDate>
#include <QString>

class CShowPictureWidget;
class CollectPanel;
class CustomCalendar;
class CustomDateTimeEdit;
class PlayBackTimelineForm;
class PlaybackPlayctrl;
class PlaybackRightPanel;
class PlaybackVideoChnPanel;
class PlaybackVideoManager;
class QStackedWidget;
class QWidget;
class RcdTypeComboBox;
class VideoPlaybackMgr;
class ViewPanel;
class ZoomPreviewWidget;

// The page's widgets, all owned by the page. A context made for a test may
// leave out those its section does not use (null).
struct PlaybackWidgets
{
    PlaybackVideoManager* video = nullptr;
    PlaybackPlayctrl* ctrl = nullptr;
    PlayBackTimelineForm* timeline = nullptr;
    PlaybackRightPanel* right = nullptr;
    CustomCalendar* calendar = nullptr;
    CShowPictureWidget* picturePanel = nullptr;
    PlaybackVideoChnPanel* chnPanel = nullptr;
    CollectPanel* collect = nullptr;
    ViewPanel* viewPanel = nullptr;
    // The left panel's stack of channel tree, favourites and views.
    QStackedWidget* stack = nullptr;
    CustomDateTimeEdit* startEdit = nullptr;
    CustomDateTimeEdit* endEdit = nullptr;
    RcdTypeComboBox* type = nullptr;
    // The preview window of the centre recordings' row.
    ZoomPreviewWidget* preview = nullptr;
};

class PlaybackContext
{
public:
    virtual ~PlaybackContext() = default;

    // --- The page ---
    // The page as a widget: parent of its dialogs.
    virtual QWidget* Widget() = 0;
    virtual const PlaybackWidgets& Widgets() const = 0;
    // The family of recordings shown (PlaybackFamily) and the source
    // (device or local).
    virtual int Family() const = 0;
    virtual int RecordSource() const = 0;
    // The day the page shows.
    virtual QDate PageDate() const = 0;
    virtual void SetPageDate(const QDate& date) = 0;

    // --- The panes ---
    // A pane's playback engine; null for a pane the page does not have.
    virtual VideoPlaybackMgr* Engine(int pane) const = 0;
    // The selected pane has an engine (a log line otherwise).
    virtual bool SelectedPaneValid() const = 0;

    // --- Synchronous play, as the bar keeps it ---
    virtual bool IsSync() const = 0;
    virtual int Speed() const = 0;
    virtual void PausePlay(bool play) = 0;

    // --- What only the page does ---
    // A notice in the pop-up.
    virtual void ShowInfo(const QString& text) = 0;
    virtual void RefreshCtrlBar() = 0;
    // Every pane stops and closes its playback; the lists empty.
    virtual void CloseAll() = 0;
    // The selected pane plays its channel's recording of the source from
    // the time (pane 0's motion search in smart search).
    virtual void PlayRecord(N_TIME_T time, RECORD_SRC_E source) = 0;
    // The smart search of a channel's day in pane 0.
    virtual void StartSmartSearch(CHN_ID channel) = 0;
    // The timeline's preview windows mirror the pane.
    virtual void LoadPreviews(int pane) = 0;
};

// The page's panes and the channels searched at a time.
constexpr int kPlaybackPanes = 16;
constexpr int kPlaybackMaxChannels = 16;
