#pragma once

// What the tools of a video pane read and set besides the play itself: the
// statistics of the stream a handle shows, the stream it plays, and the
// client's own speaker and microphone with their volumes (0 to 255).

#include "svc_beans_core.h"
#include "svc_export.h"
#include "svc_types.h"

#include <list>

// Statistics of the stream a handle shows.
class CStreamStatBean
{
public:
    int nFrameRate = 0;  // pictures drawn per second, over the last two seconds
    int nBitRate = 0;    // bits per second
    int nPacketLoss = 0; // hundredths of a percent; negative = unknown
};

// Video compression of a stream.
enum tagVideoEnc : int { VIDEO_ENC_MJPEG = 0, VIDEO_ENC_H264 = 1, VIDEO_ENC_H265 = 2 };

// The voice state of the client.
class CVoiceStateInfo
{
public:
    CHN_ID lAudioChnId = -1; // the channel whose sound a pane plays
    int nAudioFlag = 0;
    CHN_ID lTalkChnId = -1; // the channel of two-way audio
    int nTalkFlag = 0;
    int bSpeakerOn = 1;
    int bMicOn = 1;
    int nSpeakerVolume = 128;
    int nMicVolume = 128;
    N_HWND hAudioWnd = nullptr; // the pane whose sound is on
    // Two-way audio goes on when the page that started it closes.
    int nCloseExempt = 0;
    // A voice broadcast runs to the channels listed, each with its result
    // (nResult 0 taking the voice, else its error code and strText).
    int bBroadcastOn = 0;
    std::list<CBatchTaskResult> broadcastChns;
    int bBcSpeakerOn = 1;
    int bBcMicOn = 1;
    // No local microphone or speaker was found: the audio runs without them.
    int bNoSoundDevice = 0;
};

class HALVERN_SVC_EXPORT SvcPaneTools
{
public:
    // Statistics of what the handle shows: the frame rate drawn over the
    // last two seconds, the stream's bit rate and the packet loss since the
    // last reset (hundredths of a percent). 8 = nothing plays in the handle.
    int AvVideoGetStatistics(N_HWND hWnd, CStreamStatBean& statistics);
    int AvVideoGetEncodeType(N_HWND hWnd, tagVideoEnc& type);
    // The resolution of the stream the handle shows.
    int AvVideoGetPictureSize(N_HWND hWnd, int& width, int& height);
    // Counts the packet loss of the handle's stream from 0 again.
    int AvVideoResetLostPacketRate(N_HWND hWnd);
    // The stream the handle plays live (0 main, 1 sub, 2 third).
    int AvGetCurStreamID(N_HWND hWnd, int& stream);

    int AvGetVoiceStatus(CVoiceStateInfo& state);
    int AvSpeakerOpen();
    int AvSpeakerClose();
    int AvMicOpen();
    int AvMicClose();
    // 2 = a volume outside 0 to 255; the volume is then unchanged.
    int AvSetSpeakerVolume(int volume);
    int AvSetMicVolume(int volume);
};
