#pragma once

// The machine's sound devices (speaker, microphone, sound files, speech),
// reached through a module of their own, libHalvernAudio, that the library
// loads beside itself when sound is first needed. Linked into the programs,
// Qt Multimedia brought PulseAudio, D-Bus, systemd and the sound codecs along:
// some thirty files mapped and bound at every start of the client before its
// login dialog, though most sessions never make a sound.
//
// Every object the module makes lives on the thread that made it, as the Qt
// Multimedia object it wraps does.

#include "svc_export.h"

#include <cstdint>

class QIODevice;
class QString;

// Sound pulled from a source while the object lives; deleting it stops it.
class SvcAudioPlayback
{
public:
    virtual ~SvcAudioPlayback() = default;
    // 0 silent to 1 full.
    virtual void SetVolume(double volume) = 0;
};

// The microphone, open while the object lives.
class SvcAudioCapture
{
public:
    virtual ~SvcAudioCapture() = default;
    // count samples: what the microphone gave since the last call, silence
    // where it gave none.
    virtual void Read(int16_t* samples, int count) = 0;
};

// A sound file that plays on demand.
class SvcSoundClip
{
public:
    virtual ~SvcSoundClip() = default;
    virtual QString FileName() const = 0;
    virtual void Play() = 0;
    virtual bool IsFinished() const = 0;
    virtual void Stop() = 0;
};

// The machine's speech output.
class SvcSpeech
{
public:
    virtual ~SvcSpeech() = default;
    // False when the machine cannot speak: nothing is said.
    virtual bool Say(const QString& text) = 0;
    virtual bool IsSpeaking() const = 0;
    virtual void Stop() = 0;
};

class SvcAudioDevices
{
public:
    virtual ~SvcAudioDevices() = default;
    virtual bool HasOutput() const = 0;
    virtual bool HasInput() const = 0;
    // 16-bit signed mono PCM at sampleRate, pulled from source (open for
    // reading) into the default output; null when the machine has none.
    virtual SvcAudioPlayback* StartPlayback(QIODevice* source, int sampleRate, double volume) = 0;
    // The default microphone in 16-bit signed mono PCM at sampleRate; null
    // when the machine has none that records so.
    virtual SvcAudioCapture* StartCapture(int sampleRate) = 0;
    // Null when the machine has no output device (a clip would never end).
    virtual SvcSoundClip* OpenClip(const QString& file) = 0;
    // Plays the file once, on its own (nothing without an output device);
    // the module lets it go when it ends.
    virtual void PlayOnce(const QString& file) = 0;
    virtual SvcSpeech* OpenSpeech() = 0;
};

// The module's devices, loaded on the first call from any thread; null when
// the module cannot be loaded (logged): the callers then act as on a machine
// without sound devices.
HALVERN_SVC_EXPORT SvcAudioDevices* SvcAudio();
