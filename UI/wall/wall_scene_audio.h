#pragma once

// The wall's audio outputs on a canvas: the channels the wall's decoder
// has, the one this wall's panes send their sound to (or the one the
// operator chose while none does), which of them another wall takes, and
// the operator's choice of one, applied to every pane with sound on a task
// under the canvas's waiting overlay. Audio is worked on the live wall only.

#include "wall/wall_audio.h"

#include "svc_beans_wall.h"

#include <QObject>

#include <list>
#include <map>

class TaskThread;
class WallSceneContext;

class WallSceneAudio : public QObject
{
    Q_OBJECT
public:
    explicit WallSceneAudio(WallSceneContext& canvas, QObject* parent = nullptr);

    // The current channel, 0 when none; a channel is marked taken while it
    // carries sound. The wall has audio outputs (false after a failed or
    // empty query).
    qint64 CurAudioChannel() const { return m_curAudioChn; }
    bool HasAudioOutputs() const { return m_audioConfigured; }
    const std::list<qint64>& AudioChannels() const { return m_audioChns; }
    const std::map<qint64, WallAudioChannel>& AudioChannelMap() const { return m_audioChnMap; }
    // The channels of the wall's decoder, their names and who uses them;
    // read again with every scene shown.
    void RefreshAudioChannels();
    // Every pane takes its audio assignment; the scene's windows follow.
    void OnRefreshAudioInfo();
    // The panes take the library's assignments, then the current channel
    // and the taken marks follow what carries sound now.
    void RefreshAudioOut();
    // "Audio Management": the operator's choice of the wall's audio output.
    void ConfigAudioOut();
    // The same choice for a pane: true with the channel when it changed.
    bool ChooseAudioChannel(qint64& chosen);
    // The current channel is taken off another wall that uses it too.
    void ReleaseAudioChannelElsewhere();
    // A refused assignment stopped the batch: it is shown, and the canvas
    // shows where the sound went before the refusal.
    void OnTaskFinished(int result, TaskThread* thread);

private slots:
    // The batch task set every pane (on 1) or took their sound (on 0).
    void OnOperateFinished(int on);

private:
    using AudioOuts = std::map<long long, std::list<CVideoWallAudioOut>>;
    // The first pane of the canvas whose sound goes to the channel.
    bool FindAudioUseHere(qint64 channel, CVideoWallAudioOut& use) const;
    // The first assignment of another wall to the channel.
    bool FindAudioUseElsewhere(qint64 channel, const AudioOuts& outs,
                               CVideoWallAudioOut& use) const;
    // Taken exactly for the channel, when it is above 0.
    void MarkAudioTaken(qint64 channel);
    void ApplyAudioChannel(int on);

    WallSceneContext& m_canvas;
    qint64 m_curAudioChn = 0;
    bool m_audioConfigured = true;
    std::list<qint64> m_audioChns;
    std::map<qint64, WallAudioChannel> m_audioChnMap;
};
