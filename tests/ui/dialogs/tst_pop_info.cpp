/*
 * Drives the pop-up PopInfo on a fake clock, so that its 3-second turns pass without waiting.
 * Messages enter through ShowMsg, wait until a main frame is known, and then show one per tick or
 * per press of Next; already_show_msg hands them on to the history, which HistoryRecorder collects
 * in order. PopInfo is a single instance: init gets it after the clock is made and cleanup
 * releases it before the clock goes, so its timers do not outlive the clock they run on.
 */
#include "fake_clock.h"
#include "test_env.h"

#include "dialogs/pop_info.h"
#include "face/face_snap_info_wdt.h"
#include "widgets/custom_height_label.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const int kTick = 3000; // each message's time, on the test's clock

// Goes through the real constructor, so the text is shortened here as it is anywhere else; the
// face record stays empty.
PopMsg msg(int type, const QString& text, const QString& folder = QString(), int value = -1,
           const QString& file = QString())
{
    return PopMsg(type, text, folder, value, file, CFaceRecordLogInfo());
}

// What reached the history, in order (the signal passes a reference, which
// QSignalSpy cannot keep).
struct HistoryRecorder
{
    explicit HistoryRecorder(PopInfo* pop)
    {
        // The lambda copies the message out of the reference and holds this, so a recorder must
        // stay where it was built.
        conn = QObject::connect(pop, &PopInfo::already_show_msg,
                                [this](PopMsg& m) { msgs.append(m); });
    }
    // A recorder is a local of its test and dies before cleanup releases the pop-up; without the
    // disconnect a later signal would reach a dead object.
    ~HistoryRecorder() { QObject::disconnect(conn); }
    int count() const { return msgs.size(); }

    QList<PopMsg> msgs;
    QMetaObject::Connection conn;
};

QStringList textsOf(const HistoryRecorder& rec)
{
    QStringList out;
    for (const PopMsg& m : rec.msgs)
        out << m.text;
    return out;
}

} // namespace

class TestPopInfo : public QObject
{
    Q_OBJECT

    QWidget* frame = nullptr;
    PopInfo* pop = nullptr;
    HalvernTest::FakeClock* clock = nullptr;

    QString shownText() const
    {
        // The whole message; the label may show it cut to its box.
        return pop->MessageLabel()->FittedText();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<PopMsg>();
        // kTick repeats this value, so the two must agree. The instance is released again because
        // it was made before any fake clock; init then gets a new one.
        QCOMPARE(PopInfo::GetInstance()->TickInterval(), 3000);
        PopInfo::Release();
    }

    void init()
    {
        clock = new HalvernTest::FakeClock;
        frame = new QWidget;
        frame->resize(640, 480);
        pop = PopInfo::GetInstance();
    }

    void cleanup()
    {
        PopInfo::Release();
        delete frame;
        delete clock;
    }

    void messagesBeforeRegistrationAreKept()
    {
        HistoryRecorder history(pop);
        pop->ShowMsg(msg(0, QStringLiteral("early one")));
        pop->ShowMsg(msg(1, QStringLiteral("early two")));
        QVERIFY(pop->isHidden());
        QCOMPARE(pop->QueuedCount(), 2);

        // the main window writes the fields directly, as its constructor does;
        // the pop-up looks for it every 200 ms
        pop->pMainFrame = frame;
        pop->nScreenWidth = 800;
        clock->advance(199);
        QVERIFY(pop->isHidden());
        clock->advance(1);
        QVERIFY(pop->isVisible());
        QCOMPARE(shownText(), QStringLiteral("early one"));
        // The first message's time counts from when it showed, at 200 ms, so a full tick from
        // there brings the second.
        clock->advance(kTick);
        QCOMPARE(textsOf(history), (QStringList{"early one", "early two"}));
    }

    void queueShowsOnePerTickAndFeedsHistory()
    {
        pop->RegisterMainFrame(frame, 800);
        HistoryRecorder history(pop);
        pop->ShowMsg(msg(1, QStringLiteral("first")));
        const QPoint pos = pop->pos();
        const QSize size = pop->size();
        QCOMPARE(size, QSize(327, 190));
        pop->ShowMsg(msg(0, QStringLiteral("second")));
        pop->ShowMsg(msg(1, QStringLiteral("third")));
        QVERIFY(pop->isVisible());
        QCOMPARE(shownText(), QStringLiteral("first"));
        QVERIFY(pop->NextButton()->isEnabled());
        QCOMPARE(pop->pos(), pos);   // later messages neither move
        QCOMPARE(pop->size(), size); // nor resize it
        // A message is recorded when it shows, not when it is queued: two more wait here and the
        // history holds one.
        QCOMPARE(textsOf(history), QStringList{"first"});

        // At 2999 ms "first" still stands; one millisecond more completes the tick and "second"
        // takes its place.
        clock->advance(kTick - 1);
        QCOMPARE(shownText(), QStringLiteral("first"));
        clock->advance(1);
        QCOMPARE(shownText(), QStringLiteral("second"));
        QVERIFY(pop->NextButton()->isEnabled());
        clock->advance(kTick);
        QCOMPARE(shownText(), QStringLiteral("third"));
        // Next is enabled only while something waits behind the message on screen, and "third" is
        // the last.
        QVERIFY(!pop->NextButton()->isEnabled());
        QVERIFY(pop->isVisible());
        clock->advance(kTick);
        QVERIFY(pop->isHidden());
        // Once the last message has had its time and the pop-up is hidden, no timer may keep
        // running.
        QCOMPARE(clock->armedTimers(), 0);
        QCOMPARE(textsOf(history), (QStringList{"first", "second", "third"}));
    }

    void nextAndClose()
    {
        pop->RegisterMainFrame(frame, 800); // the clock stands: only the buttons move it on
        HistoryRecorder history(pop);
        pop->ShowMsg(msg(1, QStringLiteral("a")));
        pop->ShowMsg(msg(1, QStringLiteral("b")));
        pop->NextButton()->click();
        QCOMPARE(shownText(), QStringLiteral("b"));
        QVERIFY(!pop->NextButton()->isEnabled());

        // "b" is on screen while these two wait. Close hides the pop-up and empties the queue at
        // once.
        pop->ShowMsg(msg(1, QStringLiteral("c")));
        pop->ShowMsg(msg(4, QString()));
        pop->CloseButton()->click();
        QVERIFY(pop->isHidden());
        QCOMPARE(pop->QueuedCount(), 0);
        // unseen ones reach the history too, oldest first, face alarm included
        QCOMPARE(textsOf(history), (QStringList{"a", "b", "c", ""}));
    }

    // Types 0 and 1 show no action button, while 2 and 3 show one with a text of their own. Type 1
    // comes last to prove that the button left by type 3 is hidden again.
    void typesSetIconAndAction()
    {
        pop->RegisterMainFrame(frame, 800);
        QSignalSpy task(pop, &PopInfo::show_task);

        pop->ShowMsg(msg(0, QStringLiteral("failed")));
        QVERIFY(pop->IconButton()->styleSheet().contains(QLatin1String("msg_alarm.png")));
        QVERIFY(pop->OpenButton()->isHidden());

        pop->ShowMsg(msg(2, QStringLiteral("written"), QString(), 2, QStringLiteral("/x/y.csv")));
        // The earlier message still has the screen and the clock stands, so Next is what brings
        // the new one up.
        pop->NextButton()->click();
        QVERIFY(pop->IconButton()->styleSheet().contains(QLatin1String("msg_info.png")));
        QVERIFY(!pop->OpenButton()->isHidden());
        QCOMPARE(pop->OpenButton()->text(), QStringLiteral("Open Folder"));
        pop->OpenButton()->click(); // no folder: the value names the task page
        QCOMPARE(task.count(), 1);
        // takeFirst also empties the spy, so the next signal is again the first entry.
        QCOMPARE(task.takeFirst().at(0).toInt(), 2);

        pop->ShowMsg(msg(3, QStringLiteral("download started"), QString(), 1));
        pop->NextButton()->click();
        QCOMPARE(pop->OpenButton()->text(), QStringLiteral("View Task"));
        pop->OpenButton()->click();
        QCOMPARE(task.takeFirst().at(0).toInt(), 1);

        pop->ShowMsg(msg(1, QStringLiteral("fine")));
        pop->NextButton()->click();
        QVERIFY(pop->OpenButton()->isHidden());
        pop->HistoryButton()->click(); // emits only; the pop-up stays
        QVERIFY(pop->isVisible());
    }

    // The pop-up's height is fixed: with its action button shown, the message
    // gives up lines to the button's row instead of lying under it.
    void actionButtonLaidOutAtOnce()
    {
        pop->RegisterMainFrame(frame, 800);
        pop->ShowMsg(msg(3, QStringLiteral("download started"), QString(), 1));
        QVERIFY(!pop->OpenButton()->isHidden());
        const QRect open = pop->OpenButton()->geometry();
        const QRect text = pop->MessageLabel()->geometry();
        // Passes when the two rectangles do not meet or share at most one pixel in width or
        // height, so touching edges are not taken for an overlap. The message prints both
        // rectangles, as the sizes depend on the font.
        QVERIFY2(!(open & text).isValid() || (open & text).width() <= 1
                     || (open & text).height() <= 1,
                 qPrintable(QStringLiteral("button %1,%2 %3x%4 over message %5,%6 %7x%8")
                                .arg(open.x())
                                .arg(open.y())
                                .arg(open.width())
                                .arg(open.height())
                                .arg(text.x())
                                .arg(text.y())
                                .arg(text.width())
                                .arg(text.height())));
        // Keeping the button clear of the text must not push it out of the frame.
        QVERIFY(pop->NormalFrame()->rect().contains(open));
    }

    void faceAlarmOpensTheFaceCard()
    {
        pop->RegisterMainFrame(frame, 800);
        HistoryRecorder history(pop);
        CFaceRecordLogInfo face;
        face.kind = 1;
        face.chnName = "Lobby";
        face.temperature = 38.2f;
        pop->ShowMsg(PopMsg(4, QString(), QString(), -1, QString(), face));
        // The face card has a size of its own, against 327x190 for a text message.
        QCOMPARE(pop->size(), QSize(267, 220));
        // The card is the face folder's, registered with the pop-up.
        auto* card = qobject_cast<FaceSnapInfoWdt*>(pop->FaceCard());
        QVERIFY(card);
        QCOMPARE(card->objectName(), QStringLiteral("widgetFace"));
        QCOMPARE(card->StyleKind(), 10);
        QCOMPARE(card->LineLabel(1)->text(), QStringLiteral("Lobby"));
        // The record above is given no name, so this line reads "Stranger".
        QLabel* name = card->LineLabel(3); // cut to its width, whole as tip
        QVERIFY(name->text() == QStringLiteral("Stranger")
                || name->toolTip() == QStringLiteral("Stranger"));
        QVERIFY(!pop->FaceCard()->isHidden());
        QVERIFY(pop->NormalFrame()->isHidden());
        QVERIFY(pop->StatusFrame()->isHidden());
        clock->advance(kTick);
        QVERIFY(pop->isHidden());
        // A face alarm that was shown is not recorded, whereas one still waiting at Close is, as
        // nextAndClose expects.
        QCOMPARE(history.count(), 0);
    }

    void batchResults()
    {
        pop->RegisterMainFrame(frame, 800);
        HistoryRecorder history(pop);
        std::list<CBatchTaskResult> none;
        // With true, even an empty list brings up the success message.
        pop->ShowBatchResult(none, true);
        QCOMPARE(shownText(), QStringLiteral("Operation succeeded."));

        std::list<CBatchTaskResult> allOk(3);
        pop->ShowBatchResult(allOk, false);
        // With false, three successes add nothing. The first message still has the screen, so a
        // new one would have made this 1.
        QCOMPARE(pop->QueuedCount(), 0);

        std::list<CBatchTaskResult> mixed(5);
        // Two of the five entries get a non-zero result and count as failed, so the text must name
        // both 3 and 2.
        auto it = mixed.begin();
        it->nResult = 7;
        (++it)->nResult = 9;
        pop->ShowBatchResult(mixed, true);
        pop->NextButton()->click();
        QVERIFY(shownText().contains(QLatin1String("3")));
        QVERIFY(shownText().contains(QLatin1String("2")));
        QVERIFY(pop->IconButton()->styleSheet().contains(QLatin1String("msg_alarm.png")));
        // Failures among successes make the whole message type 0, the one with the alarm icon.
        QCOMPARE(history.msgs.last().type, 0);
    }

    void placedAtLowerRightOfTheMainScreen()
    {
        pop->RegisterMainFrame(frame, 100000); // the cursor is never right of it
        pop->ShowMsg(msg(1, QStringLiteral("here")));
        const QRect a = frame->screen()->availableGeometry();
        // Both corners are counted as x + width - 1 and y + height - 1, so they meet exactly when
        // the pop-up sits flush in the corner.
        QCOMPARE(pop->frameGeometry().bottomRight(), a.bottomRight());
    }

    void placedOnTheScreenToTheRight()
    {
        const QRect a = frame->screen()->availableGeometry();
        QCursor::setPos(a.width() + 50, 10);
        if (QCursor::pos().x() != a.width() + 50)
            QSKIP("this platform does not move the cursor");
        pop->RegisterMainFrame(frame, a.width());
        pop->ShowMsg(msg(1, QStringLiteral("right")));
        // One screen width past the frame's own right edge: for an area from 0 to 1919 that is
        // 1919 + 1920 = 3839.
        QCOMPARE(pop->geometry().right(), a.right() + a.width());
        // Put back for the tests that follow, since the cursor's place decides which screen the
        // pop-up takes.
        QCursor::setPos(0, 0);
    }

    // Regression: a flood of messages kept every one waiting for its 3 s, so
    // the queue grew without bound and the last waited for most of an hour.
    void burstStaysBoundedAndOrdered()
    {
        pop->RegisterMainFrame(frame, 800);
        HistoryRecorder history(pop);
        // The clock stands during the loop, so no message leaves by its time running out and the
        // bound alone is tested.
        for (int i = 0; i < 1000; ++i)
            pop->ShowMsg(msg(1, QString::number(i)));
        QVERIFY(pop->QueuedCount() <= PopInfo::kMaxQueued);
        QVERIFY(pop->isVisible());
        // Each message is either recorded or still waiting, and the one on screen counts as
        // recorded. The queue is kept short by passing messages on to the history early, not by
        // losing them, while "0" stays on screen.
        QCOMPARE(history.count(), 1000 - pop->QueuedCount());
        QCOMPARE(shownText(), QStringLiteral("0"));
        // The last one shows within a tick per waiting message.
        clock->advance(qint64(kTick) * PopInfo::kMaxQueued);
        QCOMPARE(shownText(), QStringLiteral("999"));
        QCOMPARE(pop->QueuedCount(), 0);
        pop->CloseButton()->click();
        QStringList expected;
        for (int i = 0; i < 1000; ++i)
            expected << QString::number(i);
        QCOMPARE(textsOf(history), expected); // every one, in order
    }

    void messageTextIsShortened()
    {
        // 400 wide letters go well past kMaxTextWidth, so the constructor has to cut the text; the
        // cut one ends in the ellipsis U+2026 and still fits the limit with it.
        const QString longText(400, QLatin1Char('W'));
        const PopMsg m = msg(1, longText);
        QVERIFY(m.text.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(m.text)
                <= PopMsg::kMaxTextWidth);
        QCOMPARE(msg(1, QStringLiteral("short")).text, QStringLiteral("short"));
        // Parsing and printing again must give the same text. A non-empty time in another form
        // would parse to an invalid QTime, which prints as an empty string.
        QCOMPARE(m.time, QTime::fromString(m.time, QStringLiteral("hh:mm:ss"))
                             .toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(m.value, -1);
    }
};

HALVERN_TEST_MAIN(TestPopInfo)
#include "tst_pop_info.moc"
