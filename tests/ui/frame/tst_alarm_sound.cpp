// The alarm sound queue: order, repetitions, the pause between them, and the
// alarm settings it is made with. The sound output is a recorder.

#include "fake_clock.h"
#include "frame/alarm_sound.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "test_env.h"

#include <QtTest>

namespace {

struct Recorder : AlarmSoundOutput
{
    QStringList* log;
    bool* finished;
    Recorder(QStringList* l, bool* f)
        : log(l)
        , finished(f)
    {}
    void PlayFile(const QString& file) override { *log << "file:" + file; }
    void Speak(const QString& text) override { *log << "say:" + text; }
    bool IsFinished() const override { return *finished; }
    void Stop() override { *log << "stop"; }
};

} // namespace

class TestAlarmSound : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QStringList log;
    bool finished = true;

    void setAlarmParam(int enabled, int kind, int repeat)
    {
        CAlarmParam p;
        QCOMPARE(svc->GetSysConfig(200, &p), 0);
        p.soundEnabled = enabled;
        p.soundKind = kind;
        p.repeatTimes = repeat;
        p.soundFile = "/snd/alarm.wav";
        QCOMPARE(svc->SetSysConfig(200, &p), 0);
    }

    PlaySoundHandle* makeQueue()
    {
        auto* q = new PlaySoundHandle(nullptr, new Recorder(&log, &finished));
        q->SetIntervals(10, 20);
        return q;
    }

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void init()
    {
        log.clear();
        finished = true;
    }

    // Two alarms with three repetitions each: six plays, the second alarm's
    // after the first's; switching the sound off meanwhile stops nothing.
    void twoItemsPlayInOrder()
    {
        setAlarmParam(1, 1, 3);
        std::unique_ptr<PlaySoundHandle> q(makeQueue());
        q->OnPlayAlarmSound("first");
        q->OnPlayAlarmSound("second");
        setAlarmParam(0, 1, 3);
        q->OnPlayAlarmSound("third"); // not queued: sound is off now
        QCOMPARE(log, QStringList{"say:first"});
        QTRY_COMPARE(q->PendingItems(), 0);
        QCOMPARE(log, (QStringList{"say:first", "say:first", "say:first", "stop", "say:second",
                                   "say:second", "say:second", "stop"}));
    }

    // An empty voice text plays the sound file; a voice item never stalls the
    // file item behind it.
    void voiceThenFile()
    {
        setAlarmParam(1, 1, 1);
        std::unique_ptr<PlaySoundHandle> q(makeQueue());
        q->OnPlayAlarmSound("spoken");
        q->OnPlayAlarmSound("");
        QTRY_COMPARE(q->PendingItems(), 0);
        QCOMPARE(log, (QStringList{"say:spoken", "stop", "file:/snd/alarm.wav", "stop"}));

        log.clear();
        setAlarmParam(1, 0, 1);
        q->OnPlayAlarmSound("ignored text");
        QTRY_COMPARE(q->PendingItems(), 0);
        QCOMPARE(log.first(), QString("file:/snd/alarm.wav"));
    }

    // A repetition that has not finished holds the queue; the pause after it
    // is a timer, so events keep flowing meanwhile.
    void waitsForTheRepetitionAndPauses()
    {
        setAlarmParam(1, 0, 2);
        HalvernTest::FakeClock clock;
        PlaySoundHandle q(nullptr, new Recorder(&log, &finished));
        q.SetIntervals(10, 300);
        finished = false;
        q.OnPlayAlarmSound("x");
        clock.advance(100);
        QCOMPARE(log.size(), 1);
        finished = true;
        clock.advance(10); // the poll sees the end; the pause begins
        QCOMPARE(log.size(), 1);
        clock.advance(299);
        QCOMPARE(log.size(), 1);
        clock.advance(1);
        QCOMPARE(log.size(), 2);
    }

    void deletingStopsAndDiscards()
    {
        setAlarmParam(1, 0, 10);
        finished = false;
        {
            std::unique_ptr<PlaySoundHandle> q(makeQueue());
            q->OnPlayAlarmSound("a");
            q->OnPlayAlarmSound("b");
            QCOMPARE(q->PendingItems(), 2);
        }
        QCOMPARE(log, (QStringList{"file:/snd/alarm.wav", "stop"}));
    }

    void repeatBelowOneIsRetired()
    {
        setAlarmParam(1, 0, 0);
        std::unique_ptr<PlaySoundHandle> q(makeQueue());
        q->OnPlayAlarmSound("a");
        QCOMPARE(q->PendingItems(), 0);
        QCOMPARE(log, QStringList{"stop"});
    }

    // Through the machine's own sound (the sound module, loaded at the first
    // sound): a WAV file and a spoken text each play their repetitions and
    // leave the queue, whether or not the machine has a sound device.
    void machineSoundRunsThrough_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("file") << 0;
        QTest::newRow("voice") << 1;
    }

    void machineSoundRunsThrough()
    {
        QFETCH(int, kind);
        // A tenth of a second of silence, 8 kHz 16-bit mono.
        const QString wav = HalvernTest::dataDir() + QStringLiteral("alarm-test.wav");
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QDataStream out(&f);
            out.setByteOrder(QDataStream::LittleEndian);
            const quint32 data = 1600;
            out.writeRawData("RIFF", 4);
            out << quint32(36 + data);
            out.writeRawData("WAVEfmt ", 8);
            out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000)
                << quint16(2) << quint16(16);
            out.writeRawData("data", 4);
            out << data;
            out.writeRawData(QByteArray(int(data), '\0').constData(), int(data));
        }
        CAlarmParam p;
        QCOMPARE(svc->GetSysConfig(200, &p), 0);
        p.soundEnabled = 1;
        p.soundKind = kind;
        p.repeatTimes = 2;
        p.soundFile = wav.toStdString();
        QCOMPARE(svc->SetSysConfig(200, &p), 0);
        std::unique_ptr<PlaySoundHandle> q(new PlaySoundHandle(nullptr));
        q->SetIntervals(10, 20);
        q->OnPlayAlarmSound(QStringLiteral("alarm"));
        QTRY_COMPARE_WITH_TIMEOUT(q->PendingItems(), 0, 30000);
    }

    // An unreadable alarm record left the alarm silent without a word to the operator.
    void unreadableRecordIsReported()
    {
        QWidget host;
        HalvernTest::PopCollector pop(&host);
        setAlarmParam(1, 0, 1);
        std::unique_ptr<PlaySoundHandle> q(makeQueue());
        const int failure = 1000; // the store cannot be reached
        q->SetSettingsReader([&](CAlarmParam&) { return failure; });
        q->OnPlayAlarmSound("text");
        QCOMPARE(q->PendingItems(), 0);
        QVERIFY(log.isEmpty());
        QCOMPARE(pop.shown(), QStringList{TxtErrCode::GetInstance()->GetErrText(failure)});
        QVERIFY(!pop.shown().first().isEmpty());
    }
};

HALVERN_TEST_MAIN(TestAlarmSound)
#include "tst_alarm_sound.moc"
