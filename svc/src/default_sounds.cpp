// The default alarm tone, synthesised rather than stored as a binary: two
// bell-like notes (A5, then E6) with a soft attack and an exponential decay,
// a quiet octave partial for warmth, and silence padding at both ends so
// players that cut the first milliseconds do not click.

#include "default_sounds.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "svc_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

namespace svc {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note
{
    double frequency;
    double start;    // seconds
    double duration; // seconds
};

void appendLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void appendLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray defaultAlarmWav()
{
    const Note notes[] = {{880.0, 0.02, 0.32}, {1318.51, 0.30, 0.45}};
    const double total = 0.80;
    const int frames = int(total * kRate);
    QVector<double> mix(frames, 0.0);
    for (const Note& n : notes) {
        const int first = int(n.start * kRate);
        const int count = int(n.duration * kRate);
        for (int i = 0; i < count && first + i < frames; ++i) {
            const double t = double(i) / kRate;
            const double attack = std::min(1.0, t / 0.008);
            const double release = std::min(1.0, (n.duration - t) / 0.02);
            const double envelope = attack * release * std::exp(-t * 6.0);
            const double wave = std::sin(2.0 * kPi * n.frequency * t)
                                + 0.25 * std::sin(2.0 * kPi * 2.0 * n.frequency * t);
            mix[first + i] += 0.45 * envelope * wave;
        }
    }

    QByteArray pcm;
    pcm.reserve(frames * 2);
    for (double s : mix) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        appendLe16(pcm, quint16(qint16(std::lround(clipped * 32767.0))));
    }

    QByteArray wav;
    wav.reserve(44 + pcm.size());
    wav.append("RIFF", 4);
    appendLe32(wav, quint32(36 + pcm.size()));
    wav.append("WAVE", 4);
    wav.append("fmt ", 4);
    appendLe32(wav, 16);        // chunk size
    appendLe16(wav, 1);         // PCM
    appendLe16(wav, 1);         // mono
    appendLe32(wav, kRate);     // sample rate
    appendLe32(wav, kRate * 2); // byte rate
    appendLe16(wav, 2);         // block align
    appendLe16(wav, 16);        // bits per sample
    wav.append("data", 4);
    appendLe32(wav, quint32(pcm.size()));
    wav.append(pcm);
    return wav;
}

int installDefaultAlarmSound(const QString& path)
{
    const QFileInfo info(path);
    // Owner-only like the rest of the data folder (a file elsewhere keeps
    // the rights it is given).
    const QString data = CCommonUtil::GetDefaultDataPath();
    if (info.exists() && info.size() > 0) {
        if (info.absoluteFilePath().startsWith(data)) {
            makePrivateFolder(data, info.absolutePath());
            restrictToOwner(path);
        }
        return 0;
    }
    if (!makePrivateFolder(data, info.absolutePath())) {
        svcLog(4, "svc/sounds", __LINE__,
               QStringLiteral("Cannot create the sound folder %1").arg(info.absolutePath()));
        return SvcErr::IO_FAILED;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(defaultAlarmWav()) < 0 || !file.commit()) {
        svcLog(4, "svc/sounds", __LINE__,
               QStringLiteral("Cannot write the default alarm sound %1: %2")
                   .arg(path, file.errorString()));
        return SvcErr::IO_FAILED;
    }
    return 0;
}

} // namespace svc
