// The playback page's download dialog: its tabs by playback type, the rows
// of each tab and the download each checked row starts (channel, source,
// type, span, speed), the empty-selection and bad-span messages, and the
// speed kept in the recording settings.

#include "task/record_download.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "test_env.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"

#include <QHeaderView>

#include "service_manager.h"
#include "svc_errors.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// One start as the dialog handed it to its starter. The enum arguments are kept as plain int, so
// that QCOMPARE can set them against integer tables such as the one in
// fileRowsDownloadInRowOrder().
struct Call
{
    CHN_ID channel;
    int source;
    int type;
    int start;
    int end;
    int speed;
};

// The downloads a dialog asked for, in order.
struct Calls
{
    // The starter keeps a pointer to this object, so a Calls must stay in scope, and must not be
    // copied in place of the attached one, until the last OnDownBtnClicked() of its dialog.
    void attach(RecordDownload& dlg)
    {
        dlg.SetStarter(
            [this](CHN_ID c, tagRecordSrc s, tagRecordType t, int b, int e, tagDownloadSpeed v) {
                // Recorded before the answer is given, so a refused start is in the list as well.
                // That is how a device attempt and the centre attempt that follows it can both be
                // counted.
                list.append({c, int(s), int(t), b, e, int(v)});
                // 0 means the start was accepted. A start on another source than the device is
                // accepted whatever deviceAnswer holds.
                return s == SVC_RECORD_SRC_DEVICE ? deviceAnswer : 0;
            });
    }
    QList<Call> list;
    int deviceAnswer = 0; // what a start on the device source answers
};

// Collects the pop-up texts announced during its own lifetime. PopInfo is one object for the whole
// program, so a case creates this just before the step under test and lets the scope end before
// the next one.
struct Notices
{
    Notices()
    {
        conn = QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                                [this](PopMsg& m) { texts << m.text; });
    }
    ~Notices()
    {
        // The lambda holds this and PopInfo lives on, so the connection has to go first; a later
        // message would otherwise be written into a destroyed list.
        QObject::disconnect(conn);
        // Closes the pop-up, so that it does not stay up into the next case.
        PopInfo::GetInstance()->CloseButton()->click();
    }
    QStringList texts;
    // The lambda was connected without a receiver object, so this handle is the way to take just
    // that connection down again.
    QMetaObject::Connection conn;
};

// Channel and source stay as constructed. The downloads are still expected with the right ones, so
// the dialog has to take them from the map keys the record is stored under.
CRecordBean rec(int begin, int end, int type)
{
    CRecordBean r;
    r.begin = begin;
    r.end = end;
    r.type = type;
    return r;
}

// Base time in seconds since the epoch; the spans below are small offsets from it. It fits a
// 32-bit int, and it falls in another year than the one typed in typedDigitsEditTheTimes(), so
// that typing is a real change.
const int kT = 1780000000;

} // namespace

// The records, tags and locks are filled once in initTestCase() and only read afterwards; each
// case builds its own dialogs from them. Most cases replace the real start with a recording lambda
// and then compare what arrived there. Two things outlive a case: the pop-up, which Notices
// closes, and the recording settings, where speedIsKept() leaves the normal speed behind.
class RecordDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsByPlaybackType_data();
    void tabsByPlaybackType();
    void fileRowsDownloadInRowOrder();
    void tagDownloadsAroundTheTag();
    void lockDownloadsItsSpan();
    void timeRowsUseTheDeviceSource();
    void timeRowsOfACameraWithoutStorageUseTheCentre();
    void nothingCheckedIsReported();
    void refusedStartIsReported();
    void speedIsKept();
    void headerBoxChecksEveryRow_data();
    void headerBoxChecksEveryRow();
    void typedDigitsEditTheTimes();

private:
    RecordDownload* make(int type);

    // Channel, then source, then the records in list order. A QMap iterates by ascending key,
    // which is the row order the file tab is checked for.
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_records;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
    // The marked span of the playback pane, from which the time tab fills its first row.
    CRecordBean m_current;
    // Plain widget registered with PopInfo as its main frame, so that messages can appear without
    // the real main window.
    QWidget m_mainFrame;
};

// The service is started and the user logged in before any dialog exists, since the speed setting
// and the refused start go through the service.
void RecordDownloadTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    PopInfo::GetInstance()->RegisterMainFrame(&m_mainFrame, 1920);
    // Channel 7 has device and centre recordings; channel 3 one of the centre.
    m_records[7][RECORD_SRC_DEVICE].push_back(rec(kT + 100, kT + 200, 1));
    // Stored after the device record but expected before it: the centre source is 1 and the device
    // source 2, so a row order taken from insertion would fail.
    m_records[7][RECORD_SRC_CENTER].push_back(rec(kT, kT + 60, 0));
    m_records[7][RECORD_SRC_CENTER].push_back(rec(kT + 60, kT + 90, 11));
    // Channel 3 is added last and still has to give row 0.
    m_records[3][RECORD_SRC_CENTER].push_back(rec(kT + 500, kT + 600, 0));
    CPlaybackTagInfo tag;
    tag.nTime = kT;
    tag.strName = "gate";
    m_tags[7].push_back(tag);
    CPlaybackLockInfo lock;
    lock.nBegin = kT + 10;
    lock.nEnd = kT + 70;
    lock.strRemarks = "keep";
    // The lock sits on channel 3 while the current channel is 7, so lockDownloadsItsSpan() can
    // tell which of the two the dialog uses.
    m_locks[3].push_back(lock);
    m_current.chnId = 7;
    m_current.begin = kT;
    m_current.end = kT + 300;
    m_current.type = 1;
    // Set to the centre on purpose of contrast: a time row asks the device first, so it cannot
    // have taken its source from here.
    m_current.src = SVC_RECORD_SRC_CENTER;
}

// The caller owns the dialog; the cases hold it in a QScopedPointer.
RecordDownload* RecordDownloadTest::make(int type)
{
    return new RecordDownload(m_records, m_current, m_tags, m_locks, type);
}

// The column "shown" lists the visible tab buttons and "checked" the pressed one, with -1 for
// none. "rows" counts the rows of the current page: the file tab has 4, three records of channel 7
// and one of channel 3.
void RecordDownloadTest::tabsByPlaybackType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("rows");
    QTest::newRow("all types") << 0 << QList<int>{0, 1} << 0 << 4;
    QTest::newRow("tags") << 100 << QList<int>{2} << 2 << 1;
    QTest::newRow("locks") << 200 << QList<int>{3} << 3 << 1;
    QTest::newRow("events") << 1000 << QList<int>{0} << 0 << 4;
    QTest::newRow("vca") << 3000 << QList<int>{0} << 0 << 4;
    // A type without tabs of its own shows all four buttons, presses none and leaves the file
    // table empty, although there are records.
    QTest::newRow("other") << 2000 << QList<int>{0, 1, 2, 3} << -1 << 0;
}

void RecordDownloadTest::tabsByPlaybackType()
{
    QFETCH(int, type);
    QFETCH(QList<int>, shown);
    QFETCH(int, checked);
    QFETCH(int, rows);
    QScopedPointer<RecordDownload> dlg(make(type));
    // isVisible() is false for the children of a window that is not shown, so the buttons can be
    // checked only after this.
    dlg->show();
    for (int page = 0; page < 4; ++page) {
        auto* button = dlg->TabButton(RecordDownload::Page(page));
        QCOMPARE(button->isVisible(), shown.contains(page));
        QCOMPARE(button->isChecked(), page == checked);
    }
    // With no button pressed, page 0 is still the current one.
    QCOMPARE(dlg->CurrentPage(), checked < 0 ? 0 : checked);
    const int page = checked < 0 ? 0 : checked;
    QCOMPARE(dlg->Table(RecordDownload::Page(page))->rowCount(), rows);
    if (type == 0) {
        // The time tab starts with one row holding the marked span.
        CustomTableWdt* time = dlg->Table(RecordDownload::PAGE_TIME);
        QCOMPARE(time->rowCount(), 1);
        auto* start = qobject_cast<CustomDateTimeEdit*>(time->GetCellWidget(0, 1));
        QVERIFY(start);
        // toSecsSinceEpoch() returns a qint64, and QCOMPARE wants the same type on both sides.
        QCOMPARE(start->dateTime().toSecsSinceEpoch(), qint64(kT));
    }
}

void RecordDownloadTest::fileRowsDownloadInRowOrder()
{
    QScopedPointer<RecordDownload> dlg(make(0));
    Calls calls;
    calls.attach(*dlg);
    CustomTableWdt* table = dlg->Table(RecordDownload::PAGE_FILE);
    // Channels ascending, then sources ascending, then list order.
    QCOMPARE(table->rowCount(), 4);
    // Row 0, the record of channel 3, is left unchecked, so the three starts must be those of
    // channel 7 and none may slip in from an unchecked row.
    for (int row = 0; row < 4; ++row)
        table->SetRowChecked(row, row != 0);
    dlg->OnDownBtnClicked();
    // The dialog closes as accepted once a row has been started.
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(calls.list.size(), 3);
    // Channel, source, type, start and end. The spans arrive exactly as stored, without a margin
    // or a change to device time, and the type is the record's own, such as 11 for the second.
    const int expected[3][5] = {
        {7, 1, 0, kT, kT + 60}, {7, 1, 11, kT + 60, kT + 90}, {7, 2, 1, kT + 100, kT + 200}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(calls.list[i].channel, CHN_ID(expected[i][0]));
        QCOMPARE(calls.list[i].source, expected[i][1]);
        QCOMPARE(calls.list[i].type, expected[i][2]);
        QCOMPARE(calls.list[i].start, expected[i][3]);
        QCOMPARE(calls.list[i].end, expected[i][4]);
    }
}

// A tag is a single moment, so the span is built around it: 30 seconds on either side by default,
// which makes kT - 30 to kT + 30. A tag has no record type or source, hence all types from the
// centre.
void RecordDownloadTest::tagDownloadsAroundTheTag()
{
    QScopedPointer<RecordDownload> dlg(make(100));
    Calls calls;
    calls.attach(*dlg);
    CustomTableWdt* table = dlg->Table(RecordDownload::PAGE_TAG);
    QCOMPARE(table->rowCount(), 1);
    table->SetRowChecked(0, true);
    dlg->OnDownBtnClicked();
    QCOMPARE(calls.list.size(), 1);
    QCOMPARE(calls.list[0].channel, CHN_ID(7));
    QCOMPARE(calls.list[0].source, int(SVC_RECORD_SRC_CENTER));
    QCOMPARE(calls.list[0].type, int(RECORD_TYPE_ALL));
    QCOMPARE(calls.list[0].start, kT - 30);
    QCOMPARE(calls.list[0].end, kT + 30);

    // The seconds editors take three digits and clamp to 5..600.
    QScopedPointer<RecordDownload> other(make(100));
    Calls more;
    more.attach(*other);
    CustomTableWdt* tags = other->Table(RecordDownload::PAGE_TAG);
    auto* before = qobject_cast<QLineEdit*>(tags->GetCellWidget(0, RecordDownload::TAG_BEFORE));
    auto* after = qobject_cast<QLineEdit*>(tags->GetCellWidget(0, RecordDownload::TAG_AFTER));
    QVERIFY(before && after);
    // Emptied first so that all three places are free: of 1234 the editor then keeps 123 and drops
    // the 4.
    before->clear();
    QTest::keyClicks(before, QStringLiteral("1234"));
    QCOMPARE(before->text(), QStringLiteral("123"));
    {
        // Each value moved into the range is said, and the pop-up closed
        // again for the cases after this one.
        Notices notices;
        // setText() does not emit editingFinished(), the moment at which the range is applied, so
        // the signal is sent by hand after each text.
        before->setText(QStringLiteral("2"));
        emit before->editingFinished();
        after->setText(QStringLiteral("900"));
        emit after->editingFinished();
        // The message need not be up when the signal returns, so this lets events run until one is
        // there. Just the first text is compared; the one for 900 may still be waiting its turn.
        QTRY_VERIFY(!notices.texts.isEmpty());
        QCOMPARE(notices.texts.first(),
                 QStringLiteral("2 is outside the range 5 to 600; 5 is used instead."));
    }
    tags->SetRowChecked(0, true);
    other->OnDownBtnClicked();
    QCOMPARE(more.list.size(), 1);
    // The typed 2 counts as 5 and the typed 900 as 600, so the clamped values reach the download
    // and not just the message.
    QCOMPARE(more.list[0].start, kT - 5);
    QCOMPARE(more.list[0].end, kT + 600);
}

// The lock's own limits are used without a margin, kT + 10 to kT + 70, and its channel comes from
// the key it is stored under.
void RecordDownloadTest::lockDownloadsItsSpan()
{
    QScopedPointer<RecordDownload> dlg(make(200));
    Calls calls;
    calls.attach(*dlg);
    dlg->Table(RecordDownload::PAGE_LOCK)->SetRowChecked(0, true);
    dlg->OnDownBtnClicked();
    QCOMPARE(calls.list.size(), 1);
    QCOMPARE(calls.list[0].channel, CHN_ID(3));
    QCOMPARE(calls.list[0].source, int(SVC_RECORD_SRC_CENTER));
    QCOMPARE(calls.list[0].type, int(RECORD_TYPE_ALL));
    QCOMPARE(calls.list[0].start, kT + 10);
    QCOMPARE(calls.list[0].end, kT + 70);
}

void RecordDownloadTest::timeRowsUseTheDeviceSource()
{
    QScopedPointer<RecordDownload> dlg(make(0));
    Calls calls;
    calls.attach(*dlg);
    emit dlg->TabButton(RecordDownload::PAGE_TIME)->click();
    QCOMPARE(dlg->CurrentPage(), int(RecordDownload::PAGE_TIME));
    CustomTableWdt* table = dlg->Table(RecordDownload::PAGE_TIME);
    // Adds a second row, so that a good row stands before a bad one.
    dlg->OnAddTimeRow();
    QCOMPARE(table->rowCount(), 2);
    // The second row's span is turned round: the walk stops there.
    auto* start = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(1, 1));
    start->setDateTime(QDateTime::fromSecsSinceEpoch(kT + 400));
    table->SetRowChecked(0, true);
    table->SetRowChecked(1, true);
    Notices notices;
    dlg->OnDownBtnClicked();
    // Row 0 was started before the walk reached the bad row, and that start is not taken back.
    QCOMPARE(calls.list.size(), 1);
    QCOMPARE(calls.list[0].channel, CHN_ID(7));
    QCOMPARE(calls.list[0].source, int(SVC_RECORD_SRC_DEVICE));
    // The type comes from the marked recording, whose type is 1.
    QCOMPARE(calls.list[0].type, 1);
    // The editors show local time while the download takes the device's, so the start is converted
    // for channel 7.
    QCOMPARE(calls.list[0].start, LocalToDevTime(7, QDateTime::fromSecsSinceEpoch(kT), 0));
    QCOMPARE(notices.texts,
             QStringList{QStringLiteral("The start time should be earlier than the end time.")});
    // One started row is enough to accept the dialog, even though the next one was reported.
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

// A camera whose own storage is not reached answers so; what the centre
// kept of it is downloaded instead, and no refusal is reported.
void RecordDownloadTest::timeRowsOfACameraWithoutStorageUseTheCentre()
{
    QScopedPointer<RecordDownload> dlg(make(0));
    Calls calls;
    // Makes the recorded device start answer that it is not supported, which is the answer that
    // leads to the centre.
    calls.deviceAnswer = SvcErr::NOT_SUPPORTED;
    calls.attach(*dlg);
    emit dlg->TabButton(RecordDownload::PAGE_TIME)->click();
    dlg->Table(RecordDownload::PAGE_TIME)->SetRowChecked(0, true);
    Notices notices;
    dlg->OnDownBtnClicked();
    // Both attempts come from the one checked row: the device first, then the centre.
    QCOMPARE(calls.list.size(), 2);
    QCOMPARE(calls.list[0].source, int(SVC_RECORD_SRC_DEVICE));
    QCOMPARE(calls.list[1].source, int(SVC_RECORD_SRC_CENTER));
    // The second attempt repeats the span already converted for the first; converting it again
    // would shift it wherever device and local time differ.
    QCOMPARE(calls.list[1].start, calls.list[0].start);
    QCOMPARE(calls.list[1].end, calls.list[0].end);
    QCOMPARE(notices.texts, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
}

void RecordDownloadTest::nothingCheckedIsReported()
{
    // Type 0 has rows but none checked, type 2000 has an empty table and no pressed tab. Both must
    // end in the same message.
    for (int type : {0, 2000}) {
        QScopedPointer<RecordDownload> dlg(make(type));
        Calls calls;
        calls.attach(*dlg);
        Notices notices;
        dlg->OnDownBtnClicked();
        QCOMPARE(calls.list.size(), 0);
        QCOMPARE(notices.texts, QStringList{QStringLiteral("Please select at least one item.")});
        // Rejected is also the result a dialog starts with, so this shows that it was never
        // accepted.
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    // Deleting the only time row leaves nothing to download.
    QScopedPointer<RecordDownload> dlg(make(0));
    emit dlg->TabButton(RecordDownload::PAGE_TIME)->click();
    dlg->show();
    CustomTableWdt* table = dlg->Table(RecordDownload::PAGE_TIME);
    // Checked before it is deleted, so the message below proves that the check went away with the
    // row.
    table->SetRowChecked(0, true);
    auto* del = table->cellWidget(0, 3)->findChild<QPushButton*>(QStringLiteral("btnTimeDelete"));
    QVERIFY(del);
    del->click();
    // The row is gone when click() returns; no event loop runs in between.
    QCOMPARE(table->rowCount(), 0);
    Notices notices;
    dlg->OnDownBtnClicked();
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Please select at least one item.")});
}

// A start the library refuses queued nothing: its reason is shown and it
// does not count as started, so with nothing else started the dialog stays.
void RecordDownloadTest::refusedStartIsReported()
{
    // A pane without a channel hands over channel -1; the library refuses it.
    CRecordBean none = m_current;
    none.chnId = -1;
    // No starter is set on this dialog, so its start goes to the library itself.
    RecordDownload dlg(m_records, none, m_tags, m_locks, 0);
    dlg.show();
    dlg.TabButton(RecordDownload::PAGE_TIME)->click();
    dlg.Table(RecordDownload::PAGE_TIME)->SetRowChecked(0, true);
    // The library is asked directly for the same channel, source and type, so the expected text
    // follows from its own answer instead of a code written down here. Being refused, this call
    // leaves no task behind.
    const int rc = CServiceManager::GetInstance()->AvRecordStartDownload(
        -1, SVC_RECORD_SRC_DEVICE, tagRecordType(none.type), kT, kT + 300, DOWNLOAD_SPEED_HIGH);
    QVERIFY(rc != 0);
    {
        Notices notices;
        // Presses the real button instead of calling the slot, so its connection is covered too.
        dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrText(rc)});
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // One refused row among started ones: reported, the others stand.
    QScopedPointer<RecordDownload> mixed(make(0));
    QList<CHN_ID> asked;
    // Refuses channel 3, which is the first row, and accepts the three rows of channel 7 after it.
    mixed->SetStarter([&asked](CHN_ID c, tagRecordSrc, tagRecordType, int, int, tagDownloadSpeed) {
        asked << c;
        return c == 3 ? int(SvcErr::NO_PERMISSION) : 0;
    });
    CustomTableWdt* table = mixed->Table(RecordDownload::PAGE_FILE);
    for (int row = 0; row < table->rowCount(); ++row)
        table->SetRowChecked(row, true);
    Notices notices;
    mixed->OnDownBtnClicked();
    // All four rows were asked: a refusal does not stop the walk, unlike a span that is turned
    // round on the time tab.
    QCOMPARE(asked, (QList<CHN_ID>{3, 7, 7, 7}));
    QCOMPARE(notices.texts,
             QStringList{TxtErrCode::GetInstance()->GetErrText(SvcErr::NO_PERMISSION)});
    QCOMPARE(mixed->result(), int(QDialog::Accepted));
}

void RecordDownloadTest::speedIsKept()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CRecordParam param;
    QCOMPARE(svc->GetSysConfig(SysConfigId::RECORD, &param), 0);
    // param keeps the complete settings as stored here and serves as the reference at the end.
    param.downloadSpeed = DOWNLOAD_SPEED_TOP;
    QCOMPARE(svc->SetSysConfig(SysConfigId::RECORD, &param), 0);

    // Built after the setting is stored, so that the dialog finds the top speed there.
    QScopedPointer<RecordDownload> dlg(make(100));
    Calls calls;
    calls.attach(*dlg);
    // The stored top speed checks the hidden button and is used as it is.
    QCOMPARE(dlg->GetDownloadSpeed(), int(DOWNLOAD_SPEED_TOP));
    // The low button stands for the normal speed, which both the start and the settings must then
    // carry.
    dlg->findChild<QRadioButton*>(QStringLiteral("radio_low"))->setChecked(true);
    dlg->Table(RecordDownload::PAGE_TAG)->SetRowChecked(0, true);
    dlg->OnDownBtnClicked();
    QCOMPARE(calls.list.size(), 1);
    QCOMPARE(calls.list[0].speed, int(DOWNLOAD_SPEED_NORMAL));
    CRecordParam stored;
    QCOMPARE(svc->GetSysConfig(SysConfigId::RECORD, &stored), 0);
    QCOMPARE(stored.downloadSpeed, int(DOWNLOAD_SPEED_NORMAL));
    // Only the speed changed.
    stored.downloadSpeed = param.downloadSpeed;
    // With the speed put back, the whole struct must equal the earlier one; a dialog that wrote a
    // fresh struct with just the speed in it would fail here.
    QVERIFY(stored == param);
}

// The check column's heading was the check mark's UTF-8 bytes read as
// Latin-1 ("â[") instead of the header's box.
void RecordDownloadTest::headerBoxChecksEveryRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::newRow("files") << 0 << int(RecordDownload::PAGE_FILE);
    QTest::newRow("tags") << 100 << int(RecordDownload::PAGE_TAG);
    QTest::newRow("locks") << 200 << int(RecordDownload::PAGE_LOCK);
}

void RecordDownloadTest::headerBoxChecksEveryRow()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QScopedPointer<RecordDownload> dlg(make(type));
    dlg->show();
    // The header has its final section sizes only once the window is laid out and exposed, and the
    // click position is computed from them.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
    CustomTableWdt* table = dlg->Table(RecordDownload::Page(page));
    QVERIFY(table->rowCount() > 0);
    // The heading must have no text, as the box stands in its place.
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString());
    QHeaderView* header = table->horizontalHeader();
    // The middle of the check column in the viewport's coordinates; sectionViewportPosition()
    // takes scrolling into account.
    const QPoint box(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                     header->height() / 2);
    // A header view is a scroll area and receives its mouse events through the viewport, so a
    // click sent to the header itself would not do.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY2(table->IsRowChecked(row), qPrintable(QString::number(row)));
}

// Regression: the By Time fields ignored typed digits (only Up and Down
// changed them): the click that opens the calendar left the keys to it.
void RecordDownloadTest::typedDigitsEditTheTimes()
{
    QScopedPointer<RecordDownload> dlg(make(0));
    dlg->show();
    // Keyboard focus exists only in an active window; without this and the wait below,
    // focusWidget() could be null.
    QApplication::setActiveWindow(dlg.data());
    QVERIFY(QTest::qWaitForWindowActive(dlg.data()));
    dlg->TabButton(RecordDownload::PAGE_TIME)->click();
    CustomTableWdt* table = dlg->Table(RecordDownload::PAGE_TIME);
    auto* start = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(0, 1));
    QVERIFY(start && start->isVisible());
    const QDateTime before = start->dateTime();
    // Clicked in the year, as a user clicks into the text.
    QWidget* hit = start->childAt(QPoint(12, start->height() / 2));
    // childAt() gives null where no child lies under the point; the editor itself is clicked then.
    QWidget* clicked = hit ? hit : start;
    // The point is given in the editor's coordinates and has to be converted for the child that
    // receives the click.
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier,
                      clicked->mapFrom(start, QPoint(12, start->height() / 2)));
    // Lets the calendar open before the first key, since that is the situation being checked.
    QCoreApplication::processEvents();
    // Typed where the keyboard is.
    const auto type = [](const QString& keys) {
        // The receiver is looked up again for each character, because a key may move the focus or
        // close the pop-up.
        for (const QChar c : keys) {
            // An open pop-up takes the keyboard before the window under it, and inside it the
            // widget with the focus comes first. Without a pop-up the application's focus widget
            // is used.
            QWidget* to = QApplication::activePopupWidget();
            if (to && to->focusWidget())
                to = to->focusWidget();
            if (!to)
                to = QApplication::focusWidget();
            // In a lambda a failed QVERIFY records the failure but returns from the lambda only;
            // the case itself goes on.
            QVERIFY(to);
            QTest::keyClick(to, c.toLatin1());
        }
    };
    type(QStringLiteral("2025"));
    QCOMPARE(start->date().year(), 2025);
    // Typing the year must leave the time and the month as they were.
    QCOMPARE(start->time(), before.time());
    QCOMPARE(start->date().month(), before.date().month());
    // A click into the minutes, and typed minutes.
    QLineEdit* text = start->findChild<QLineEdit*>();
    QVERIFY(text);
    int x = 0;
    // Walks along the text pixel by pixel until the cursor would land at position 15, which has to
    // lie inside the minutes. The number depends on the display format and must change with it.
    while (x < text->width() && text->cursorPositionAt(QPoint(x, text->height() / 2)) != 15)
        ++x;
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
    QCoreApplication::processEvents();
    type(QStringLiteral("07"));
    // Both digits arrived: 0 and 7 together make minute 7, with the year typed earlier and the
    // hour unchanged.
    QCOMPARE(start->time().minute(), 7);
    QCOMPARE(start->date().year(), 2025);
    QCOMPARE(start->time().hour(), before.time().hour());
}

HALVERN_TEST_MAIN(RecordDownloadTest)

#include "tst_record_download.moc"
