// Realtime pass monitoring: the pass card, the pass details, the playing
// registry of screen 16, and the page that turns the terminals' passes into
// the ten latest cards, paced pop-ups and alarm mails.

#include "access/access_live_chn_panel.h"
#include "access/access_live_form.h"
#include "access/access_pass_feed.h"
#include "access/access_record_detail.h"
#include "access/access_snap_info_show.h"
#include "access_lib/access_form.h"
#include "access_test_site.h"
#include "fake_clock.h"
#include "imports/custom_label.h"
#include "skin_switch.h"
#include "texts/access_pass_texts.h"
#include "video/live_video_manager.h"
#include "video/playing_windows.h"
#include "video/video_play.h"
#include "widgets/pic_table_widget.h"
#include "widgets/picture_full_screen.h"

#include "../../../svc/src/face_capture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace AccessTest;

namespace {

// Stores the prevention settings that the cards, the details and the feed work from. Unit 1 is
// Celsius and 0 is Fahrenheit, and the threshold is text in that same unit, such as 37.3 or 99.1.
// A failed QCOMPARE in here returns from this helper only; the calling test is marked failed but
// runs on.
void setPrevention(int unit, const QString& threshold, int mask, int temperature, int popup,
                   int mail)
{
    CPreventionParam p;
    p.temperatureUnit = unit;
    p.threshold = threshold;
    p.maskDetection = mask;
    p.temperatureDetection = temperature;
    p.popupWindow = popup;
    p.sendMail = mail;
    QCOMPARE(HalvernTest::lib()->SetSysConfig(203, &p), 0);
}

// Builds a pass that gets a card but raises no alarm under the settings of init(): 36.5 degrees is
// below 37.3 and mask 2 means a mask is worn. Match 2 is a stranger, 1 a known person. Time and
// snapshot id follow from the id, so pass(1) carries "snap-1", which the letter test relies on.
CFaceRecordLogInfo pass(COMMON_ID id, float temperature = 36.5f, int mask = 2, int match = 2)
{
    CFaceRecordLogInfo r;
    r.id = id;
    r.time = 1700000000 + int(id);
    r.flags = SvcFaceRecords::kPassLive | SvcFaceRecords::kPassRecord;
    r.temperature = temperature;
    r.mask = mask;
    r.match = match;
    r.chnId = 77;
    r.chnName = "Door Controller";
    r.snapshot.bytes = jpeg(60, 80, 0);
    r.snapshot.id = "snap-" + std::to_string(id);
    return r;
}

// Reads the ids from the top row down, which is oldest pass first. The cast is unchecked, so the
// list may hold only CustomListWidgetItem rows.
QList<COMMON_ID> idsOf(const QListWidget* list)
{
    QList<COMMON_ID> ids;
    for (int i = 0; i < list->count(); ++i)
        ids << static_cast<CustomListWidgetItem*>(list->item(i))->GetRecord().id;
    return ids;
}

QString bodyOf(const CEmailLetter& letter)
{
    return QString::fromStdString(letter.body);
}

} // namespace

// Tests the monitoring parts from the inside out: texts, card, details, playing registry, then the
// page and its feed. Most tests hand made-up passes straight to HandlePass or Receive; two have
// the service capture one, to cover the way through the terminal as well. The service, the admin
// session and the stored prevention settings are shared by all tests. init() restores the settings
// before each of them, but a test that changes the session has to log the admin in again itself.
class AccessLiveFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void passTexts();
    void cardTemperature_data();
    void cardTemperature();
    void cardPerson();
    void cardPressesAndUnitSwitch();
    void detailPictures();
    void detailFields();
    void registry();
    void pageLayoutButtons();
    void passesBecomeCardsWithoutTab();
    void liveVideoPlaysTheTerminalCamera();
    void elevenPassesKeepTen();
    void alarms_data();
    void alarms();
    void popupsPacedMailsEach();
    void popupsNeedTheRight();
    void feedAlarmsWithoutPageAndPageShowsItsPasses();
    void letters_data();
    void letters();
    void detailSteppingWraps();
    void cleanupTestCase();

private:
    // A user with the pass records right only.
    void loginWatchman();

    // The site's only access terminal, set by initTestCase.
    long long m_door = -1;
};

void AccessLiveFormTest::initTestCase()
{
    // The cards elide their texts to their widths in the skins' font.
    HalvernTest::useSkinFontSize();
    // Signals carry these types under their typedef names. Registering the names lets QSignalSpy
    // record such arguments and queued connections pass them on.
    qRegisterMetaType<qlonglong>("COMMON_ID");
    qRegisterMetaType<qlonglong>("CHN_ID");
    // Several tests expect an exact number of cards, so a pass they did not cause themselves would
    // make them fail.
    HalvernTest::writeSite(
        {{"Recorders", 0}, {"Cameras", 1}, {"FaceCaptureMs", 0}, {"AccessPassMs", 0}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    // Exactly one terminal is required, so that the first id in the list is sure to be the right
    // one.
    QCOMPARE(int(ids.size()), 1);
    m_door = ids.front();
    CUserBean u;
    u.name = "watchman";
    u.password = "Watch-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    // This single right is too little for the monitoring tab and for alarm pop-ups, which is what
    // the tests logging in as this user depend on.
    u.menuRights = {40};
    QCOMPARE(HalvernTest::lib()->UserAddElement(u), 0);
}

// Leaves the watchman logged in. Every caller must log out and call loginAdmin() at its end, or
// the tests after it run with his few rights.
void AccessLiveFormTest::loginWatchman()
{
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogin("watchman", "Watch-Pw-123", 0), 0);
}

// Qt Test calls this before every test function and every data row. It sets Celsius, 37.3, both
// detections and pop-ups on, mails off, so settings changed by one test don't reach the next.
void AccessLiveFormTest::init()
{
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 0);
}

void AccessLiveFormTest::passTexts()
{
    QList<int> columns;
    PassRecordColumns(false, columns);
    QCOMPARE(columns, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Emptied so that the count of 10 below is that of the second call alone.
    columns.clear();
    PassRecordColumns(true, columns);
    QCOMPARE(columns.size(), 10);
    QCOMPARE(PassRecordColumnTitle(6, true), QString::fromUtf8("Temperature(\u2103)"));
    QCOMPARE(PassRecordColumnTitle(6, false), QString::fromUtf8("Temperature(\u2109)"));
    // With ten columns, 0 to 9 are valid; an index just past either end gives an empty title.
    QCOMPARE(PassRecordColumnTitle(10, true), QString());
    QCOMPARE(PassRecordColumnTitle(-1, true), QString());
    QCOMPARE(MaskTypeText(2), QStringLiteral("Mask"));
    QCOMPARE(MaskTypeText(1), QStringLiteral("No Mask"));
    // Every value other than 1 and 2 reads as unknown, including 3, which is above the known ones.
    QCOMPARE(MaskTypeText(0), QStringLiteral("Unknown"));
    QCOMPARE(MaskTypeText(3), QStringLiteral("Unknown"));
}

void AccessLiveFormTest::cardTemperature_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("unitShown");
    QTest::addColumn<bool>("red");
    // A temperature of 0 means that none was taken: no number, no unit sign and no red.
    QTest::newRow("unmeasured") << 1 << 0.0f << "" << false << false;
    QTest::newRow("whole degrees") << 1 << 37.0f << "37" << true << false;
    // 36.6 * 1.8 + 32 = 97.88, which is cut to 97.8; rounding would give 97.9.
    QTest::newRow("fahrenheit cut, not rounded") << 0 << 36.6f << "97.8" << true << false;
    // The threshold itself already counts as too high, so 37.3 is red and 37.2 is not.
    QTest::newRow("at the threshold") << 1 << 37.3f << "37.3" << true << true;
    QTest::newRow("below the threshold") << 1 << 37.2f << "37.2" << true << false;
}

void AccessLiveFormTest::cardTemperature()
{
    QFETCH(int, unit);
    QFETCH(float, celsius);
    QFETCH(QString, shown);
    QFETCH(bool, unitShown);
    QFETCH(bool, red);
    // The settings go in before the card is filled, as they decide the unit and the red. The
    // threshold has to change along with the unit: 37.3 read as Fahrenheit would turn every normal
    // temperature red.
    setPrevention(unit, unit == 1 ? QStringLiteral("37.3") : QStringLiteral("99.1"), 1, 1, 1, 0);
    AccessSnapInfoShow card;
    CFaceRecordLogInfo r = pass(1, celsius);
    card.SetSnapInfo(&r, false);
    QCOMPARE(card.TemperatureLabel()->text(), shown);
    QLabel* sign = unit == 1 ? card.CelsiusLabel() : card.FahrenheitLabel();
    // The card is never shown, so the sign is tested for being hidden itself and not for being
    // visible.
    QCOMPARE(!sign->isHidden(), unitShown);
    QCOMPARE(card.TemperatureLabel()->styleSheet().contains(QLatin1String("#F06178")), red);
}

// Goes through the combinations of match, source bits and stored photo that decide which picture
// type, name, library and stranger tag a card shows. The libraries are cleared first, so that
// "Staff" is the only one there.
void AccessLiveFormTest::cardPerson()
{
    clearLibraries(m_door);
    const long long lib = addLibrary(m_door, QStringLiteral("Staff"));
    QVERIFY(lib > 0);
    struct Case
    {
        int match;
        int flags;
        bool personPicture;
        int kind;
        QString name;
        QString library;
        bool tag;
    };
    const QList<Case> cases = {
        {1, 2, true, 1, "Ann", "Staff", false},
        {1, 2, false, 8, "Ann", "Staff", false},
        {2, 2, false, 8, "Unknown", "Not Found", true},
        // A stranger without source bits keeps the card's first state.
        {2, 0, false, 3, "", "", true},
    };
    for (const Case& c : cases) {
        AccessSnapInfoShow card;
        CFaceRecordLogInfo r = pass(5, 36.5f, 2, c.match);
        r.flags = c.flags;
        // Set for the strangers as well, to prove that the card ignores a name when the pass has
        // no match.
        r.person.name = "Ann";
        r.person.libId = lib;
        if (c.personPicture)
            r.person.picture.bytes = jpeg(40, 50, 0);
        card.SetSnapInfo(&r, false);
        QCOMPARE(card.SnapLabel()->SourceType(), c.kind);
        QCOMPARE(card.NameLabel()->text(), c.name);
        QCOMPARE(card.LibraryLabel()->text(), c.library);
        QCOMPARE(!card.StrangerTag()->isHidden(), c.tag);
        // The same card filled again with true shows type 1 in every case, whatever type the first
        // call chose.
        card.SetSnapInfo(&r, true);
        QCOMPARE(card.SnapLabel()->SourceType(), 1);
    }
    // A library the terminal no longer has.
    AccessSnapInfoShow card;
    CFaceRecordLogInfo r = pass(6, 36.5f, 2, 1);
    // A matched person whose library id leads nowhere reads "Unknown", which is a different text
    // from the "Not Found" of a stranger.
    r.person.libId = lib + 999;
    card.SetSnapInfo(&r, false);
    QCOMPARE(card.LibraryLabel()->text(), QStringLiteral("Unknown"));
}

void AccessLiveFormTest::cardPressesAndUnitSwitch()
{
    AccessSnapInfoShow card;
    CFaceRecordLogInfo r = pass(42, 36.6f);
    r.chnId = 1234;
    card.SetSnapInfo(&r, false);
    QSignalSpy detail(&card, &AccessSnapInfoShow::sigShowSnapDetail);
    QSignalSpy play(&card, &AccessSnapInfoShow::sigPlayLive);
    QSignalSpy select(&card, &AccessSnapInfoShow::sigSelChn);
    // Either mouse button on the picture opens the details, hence two signals for the two presses.
    QTest::mousePress(card.PictureFrame(), Qt::RightButton);
    QTest::mousePress(card.PictureFrame(), Qt::LeftButton);
    QCOMPARE(detail.count(), 2);
    QCOMPARE(detail.at(0).at(0).value<COMMON_ID>(), COMMON_ID(42));
    QTest::mouseClick(card.LiveButton(), Qt::LeftButton);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).value<CHN_ID>(), CHN_ID(1234));
    QCOMPARE(play.at(0).at(1).toInt(), 0);
    // Asking for live video also selects the channel, once per click. The two presses on the
    // picture before it selected nothing.
    QCOMPARE(select.count(), 1);

    QCOMPARE(card.TemperatureLabel()->text(), QStringLiteral("36.6"));
    card.SwitchTempUnit(false);
    // The switch rounds: 36.6 is 97.88 in Fahrenheit and becomes 97.9. SetSnapInfo cuts the same
    // value to 97.8, as cardTemperature shows, so the two ways to a Fahrenheit card can differ by
    // a tenth.
    QCOMPARE(card.TemperatureLabel()->text(), QStringLiteral("97.9"));
    QVERIFY(card.CelsiusLabel()->isHidden());
    // Asking for the unit already shown must change nothing. Converting a second time would turn
    // 97.9 into 208.2.
    card.SwitchTempUnit(false);
    QCOMPARE(card.TemperatureLabel()->text(), QStringLiteral("97.9"));
    // The way back gives the first text again: (97.9 - 32) / 1.8 = 36.61, shown as 36.6.
    card.SwitchTempUnit(true);
    QCOMPARE(card.TemperatureLabel()->text(), QStringLiteral("36.6"));

    AccessSnapInfoShow cold;
    CFaceRecordLogInfo unmeasured = pass(43, 0.0f);
    cold.SetSnapInfo(&unmeasured, false);
    // An unmeasured card stays blank on a switch; converting its 0 would show 32 degrees for a
    // passer who was never measured.
    cold.SwitchTempUnit(false);
    QCOMPARE(cold.TemperatureLabel()->text(), QString());
    QVERIFY(cold.FahrenheitLabel()->isHidden());
}

void AccessLiveFormTest::detailPictures()
{
    AccessRecordDetail dlg;
    // No snapshot: the face is cut out of the scene before the frame is drawn.
    QImage scene(400, 200, QImage::Format_RGB32);
    scene.fill(Qt::white);
    for (int y = 50; y < 150; ++y)
        for (int x = 100; x < 200; ++x)
            scene.setPixel(x, y, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // PNG keeps the pixels exactly; the lossy JPEG could shift the colours compared below.
    scene.save(&buf, "PNG");
    CFaceRecordLogInfo r = pass(1);
    r.snapshot.bytes.clear();
    r.scene.bytes = bytes;
    // The face box is in ten-thousandths of the scene. 2500 of 400 is x 100, 2500 of 200 is y 50,
    // the width is 100 and 5000 of 200 is a height of 100, which is exactly the blue square
    // painted above.
    r.faceLeft = 2500;
    r.faceTop = 2500;
    r.faceWidth = 2500;
    r.faceHeight = 5000;
    dlg.SetRecordInfo(r, AccessRecordDetail::FromRecord);
    QVERIFY(!dlg.OriginalButton()->isHidden());
    const QImage cut = dlg.SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
    // A point close to the corner of the cut must still be blue. A red one would mean that the
    // frame was drawn before the face was cut out.
    QCOMPARE(cut.pixelColor(2, 2), QColor(0, 0, 255));
    // The same corner in the scene is red, so the frame lies on the edge of the face box.
    QCOMPARE(dlg.ScenePicture().toImage().pixelColor(100, 50), QColor(255, 0, 0));
    QTest::mouseClick(dlg.OriginalButton(), Qt::LeftButton);
    QVERIFY(dlg.Viewer()->isVisible());
    dlg.Viewer()->hide();

    // The same dialog is used again after a good scene, so the button must be hidden anew when the
    // bytes can't be decoded.
    CFaceRecordLogInfo broken = pass(2);
    broken.scene.bytes = QByteArray("not a picture");
    dlg.SetRecordInfo(broken, AccessRecordDetail::FromRecord);
    QVERIFY(dlg.OriginalButton()->isHidden());
}

void AccessLiveFormTest::detailFields()
{
    setPrevention(0, QStringLiteral("99.1"), 1, 1, 1, 0);
    AccessRecordDetail dlg;
    CFaceRecordLogInfo r = pass(1, 36.6f, 1, 2);
    // A stranger's record may still carry a person's data; none of it may show, so all four
    // identity fields read "Unknown".
    r.person.name = "Ghost";
    r.person.remarks = QStringLiteral("left over");
    dlg.SetRecordInfo(r, AccessRecordDetail::FromRecord);
    for (const char* f : {"oName", "oPersonCode", "oIDNo", "oICNumberEdit"})
        QCOMPARE(dlg.Field(f)->text(), QStringLiteral("Unknown"));
    QCOMPARE(dlg.Field("oMaskEdit")->text(), QStringLiteral("No Mask"));
    // Cut as on the card: 36.6 degrees is 97.88 and shows as 97.8.
    QCOMPARE(dlg.Field("oTemperatureEdit")->text(), QStringLiteral("97.8"));
    QVERIFY(!dlg.FahrenheitCaption()->isHidden());
    QVERIFY(dlg.CelsiusCaption()->isHidden());
    QCOMPARE(dlg.Field("cameraName")->text(), QStringLiteral("Door Controller"));
    QCOMPARE(dlg.SnapLabel()->SourceType(), 3);

    // A matched passer: the library photo of the stored member and its remarks.
    clearLibraries(m_door);
    const long long lib = addLibrary(m_door, QStringLiteral("Staff"));
    std::list<CFaceInfo> persons{person(QStringLiteral("7"), "Bea")};
    persons.front().remarks = QStringLiteral("night shift");
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib, persons, results), 0);
    const long long id = results.front().lId;
    // The record names the member by id and library but carries neither remarks nor a person
    // photo, so both must be fetched from the library when the details are shown.
    CFaceRecordLogInfo known = pass(3, 36.5f, 2, 1);
    known.person.id = id;
    known.person.libId = lib;
    known.person.name = "Bea";
    known.person.number = QStringLiteral("7");
    // A copy is handed over, so that known is still unfilled when it is used again after the
    // member is gone.
    CFaceRecordLogInfo shown = known;
    dlg.SetRecordInfo(shown, AccessRecordDetail::FromRecord);
    QCOMPARE(dlg.Field("oName")->text(), QStringLiteral("Bea"));
    QCOMPARE(dlg.Field("oRemark")->text(), QStringLiteral("night shift"));
    QCOMPARE(dlg.SnapLabel()->SourceType(), 1);
    // Its member gone: the placeholder photo and the add button.
    clearLibraries(m_door);
    dlg.SetRecordInfo(known, AccessRecordDetail::FromRecord);
    QCOMPARE(dlg.SnapLabel()->SourceType(), 3);
    // Also shows that the "night shift" of the previous record doesn't linger in the field.
    QCOMPARE(dlg.Field("oRemark")->text(), QString());
}

void AccessLiveFormTest::registry()
{
    PlayingWindows& reg = PlayingWindowsOf(PlayingPage::Access);
    // The registry is shared by the whole program, so repaints are counted from here and not from
    // zero.
    const int start = reg.RepaintCount();
    // These window handles are mere keys and belong to no real window.
    AccessLiveAddPlayingWnd(10, N_HWND(0x501));
    AccessLiveAddPlayingWnd(10, N_HWND(0x502));
    QVERIFY(AccessLiveIsPlayingChn(10));
    AccessLiveAddPlayingWnd(10, N_HWND(0x501));
    AccessLiveRemovePlayingWnd(N_HWND(0x999));
    // One repaint for four calls: channel 10 starting to play needs it, while a second pane on it,
    // the same pair again and the removal of an unknown window do not.
    QCOMPARE(reg.RepaintCount(), start + 1);
    // One pane switches to another channel: the first keeps its other pane.
    AccessLiveRemovePlayingWnd(N_HWND(0x501));
    AccessLiveAddPlayingWnd(11, N_HWND(0x501));
    QVERIFY(AccessLiveIsPlayingChn(10));
    QVERIFY(AccessLiveIsPlayingChn(11));
    // A channel counts as playing until its last pane is gone. Removing both also leaves the
    // registry without entries from this test.
    AccessLiveRemovePlayingWnd(N_HWND(0x502));
    AccessLiveRemovePlayingWnd(N_HWND(0x501));
    QVERIFY(!AccessLiveIsPlayingChn(10));
    QVERIFY(!AccessLiveIsPlayingChn(11));
}

void AccessLiveFormTest::pageLayoutButtons()
{
    AccessLiveForm page;
    page.resize(1200, 700);
    page.show();
    QCOMPARE(page.Grid()->Layout(), VIDEO_LAYOUT_E(2));
    QCOMPARE(page.PassList()->count(), 0);
    QTest::mouseClick(page.Button("btnScreen4"), Qt::LeftButton);
    QCOMPARE(page.Grid()->Layout(), VIDEO_LAYOUT_E(3));
    QTest::mouseClick(page.Button("btnClosePanel"), Qt::LeftButton);
    // Closing the panels leaves the layout chosen before as it was.
    QCOMPARE(page.Grid()->Layout(), VIDEO_LAYOUT_E(3));
    QTest::mouseClick(page.Button("btnScreen1"), Qt::LeftButton);
    QCOMPARE(page.Grid()->Layout(), VIDEO_LAYOUT_E(0));

    QTest::mouseClick(page.HideButton(), Qt::LeftButton);
    QVERIFY(page.LeftColumn()->isHidden());
    QTest::mouseClick(page.HideButton(), Qt::LeftButton);
    QVERIFY(!page.LeftColumn()->isHidden());
    // A third press leaves the column hidden on purpose, so that ResetPage below has something to
    // bring back.
    QTest::mouseClick(page.HideButton(), Qt::LeftButton);

    // Escape only ever leaves full screen: pressed outside it, it must not switch it on.
    QTest::keyClick(&page, Qt::Key_Escape);
    QVERIFY(!page.IsFullScreen());
    QTest::mouseClick(page.Button("btnFullScreen"), Qt::LeftButton);
    QVERIFY(page.IsFullScreen());
    QCOMPARE(page.Button("btnFullScreen")->toolTip(), QStringLiteral("Exit Full Screen"));
    QTest::keyClick(&page, Qt::Key_Escape);
    QVERIFY(!page.IsFullScreen());
    QCOMPARE(page.Button("btnFullScreen")->toolTip(), QStringLiteral("Full Screen"));

    // Gives ResetPage a card to clear; the list was empty until here.
    page.HandlePass(pass(1));
    page.ResetPage();
    QVERIFY(!page.LeftColumn()->isHidden());
    QCOMPARE(page.PassList()->count(), 0);
    QCOMPARE(page.Grid()->Layout(), VIDEO_LAYOUT_E(2));
}

void AccessLiveFormTest::passesBecomeCardsWithoutTab()
{
    // A user without the monitoring right has no tab, but the passes still come.
    AccessForm module;
    module.RefreshPage();
    QVERIFY(module.Tabs()->indexOf(module.LivePage()) >= 0);
    loginWatchman();
    module.RefreshPage();
    // The tab is gone but the page itself lives on, and LivePage() still returns it. That is why
    // its list can fill up below. The tabs follow the session only through RefreshPage, so it must
    // be called after each login.
    QCOMPARE(module.Tabs()->indexOf(module.LivePage()), -1);
    svc::FaceCaptureSpec spec;
    spec.seed = 31;
    spec.stranger = 3;
    QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    // The pass travels through the service and arrives later, so the count is polled and not
    // compared at once.
    QTRY_COMPARE(module.LivePage()->PassList()->count(), 1);
    auto* card = qobject_cast<AccessSnapInfoShow*>(
        module.LivePage()->PassList()->itemWidget(module.LivePage()->PassList()->item(0)));
    QVERIFY(card);
    QCOMPARE(card->NameLabel()->text(), QStringLiteral("Unknown"));

    // A record without the live bit is freed without a card.
    CFaceRecordLogInfo hidden = pass(99);
    // Just the record bit, without the live bit that gives a pass its card.
    hidden.flags = SvcFaceRecords::kPassRecord;
    module.LivePage()->HandlePass(hidden);
    QCOMPARE(module.LivePage()->PassList()->count(), 1);
    // The admin has to be back before the next test, which doesn't log in itself.
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

// "View Live Video" on the card of a real pass plays the terminal's camera
// in the selected pane, with no error over it.
void AccessLiveFormTest::liveVideoPlaysTheTerminalCamera()
{
    AccessLiveForm page;
    page.resize(1200, 800);
    page.show();
    svc::FaceCaptureSpec spec;
    spec.seed = 57;
    spec.stranger = 1;
    QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    QTRY_COMPARE(page.PassList()->count(), 1);
    auto* card = qobject_cast<AccessSnapInfoShow*>(
        page.PassList()->itemWidget(page.PassList()->item(0)));
    QVERIFY(card);
    QTest::mouseClick(card->LiveButton(), Qt::LeftButton);
    VideoPlay* pane = page.Grid()->GetSelPaneWidget();
    QVERIFY(pane);
    // Playing starts in the background, so the state is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 2, 10000);
    CChannelBean played;
    // The pane's channel is looked up to prove that it is the terminal's video channel that plays.
    QCOMPARE(HalvernTest::lib()->GetChnInfo(pane->GetStatusInfo()->lChnId, played), 0);
    QCOMPARE(played.type, int(CHANNEL_TYPE_VIDEO));
    QCOMPARE(QString::fromStdString(played.name), QStringLiteral("Door Controller Camera"));
    QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlaying != 0, 10000);
    // The label's tooltip stays empty as long as there is no error text.
    QCOMPARE(pane->findChild<QLabel*>(QStringLiteral("VideoPlayLabel"))->toolTip(), QString());
}

void AccessLiveFormTest::elevenPassesKeepTen()
{
    AccessLiveForm page;
    for (int i = 1; i <= 11; ++i)
        page.HandlePass(pass(i));
    QCOMPARE(page.PassList()->count(), AccessLiveForm::kMaxCards);
    // The eleventh pass pushes out the oldest card, id 1, so ids 2 to 11 remain, with the newest
    // in the last row.
    QCOMPARE(idsOf(page.PassList()).first(), COMMON_ID(2));
    QCOMPARE(idsOf(page.PassList()).last(), COMMON_ID(11));
    // The selection follows the newest card: row 9 is the last of ten.
    QCOMPARE(page.PassList()->currentRow(), 9);
}

void AccessLiveFormTest::alarms_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<int>("maskOn");
    QTest::addColumn<int>("temperatureOn");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("alarm");
    QTest::newRow("exactly the threshold") << 1 << "37.3" << 0 << 1 << 37.3f << 2 << true;
    QTest::newRow("below") << 1 << "37.3" << 0 << 1 << 37.2f << 2 << false;
    // The measured Celsius value is converted before it is compared: 37.3 * 1.8 + 32 = 99.14,
    // which is above 99.1.
    QTest::newRow("fahrenheit 99.14 over 99.1") << 0 << "99.1" << 0 << 1 << 37.3f << 2 << true;
    QTest::newRow("temperature off") << 1 << "37.3" << 0 << 0 << 39.0f << 2 << false;
    QTest::newRow("no mask") << 1 << "37.3" << 1 << 0 << 36.0f << 1 << true;
    QTest::newRow("no mask, detection off") << 1 << "37.3" << 0 << 0 << 36.0f << 1 << false;
    // Converted blindly, 0 would be 32 degrees Fahrenheit and above the threshold of 30. A missing
    // measurement must therefore be sorted out before the comparison.
    QTest::newRow("unmeasured under a low threshold") << 0 << "30" << 0 << 1 << 0.0f << 2 << false;
}

void AccessLiveFormTest::alarms()
{
    QFETCH(int, unit);
    QFETCH(QString, threshold);
    QFETCH(int, maskOn);
    QFETCH(int, temperatureOn);
    QFETCH(float, celsius);
    QFETCH(int, mask);
    QFETCH(bool, alarm);
    CPreventionParam p;
    p.temperatureUnit = unit;
    p.threshold = threshold;
    p.maskDetection = maskOn;
    p.temperatureDetection = temperatureOn;
    // The check takes the settings as an argument, so these rows work without storing them in the
    // service.
    QCOMPARE(AccessPassFeed::IsPassAlarm(pass(1, celsius, mask), p), alarm);
}

void AccessLiveFormTest::popupsPacedMailsEach()
{
    // Time moves only through advance(), so the gaps between the passes are exact and the test
    // needn't wait.
    HalvernTest::FakeClock clock;
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 1);
    QWidget host;
    resetPop(&host);
    AccessLiveForm page;
    page.HandlePass(pass(1, 38.0f));
    clock.advance(1000);
    page.HandlePass(pass(2, 38.0f));
    // The second alarm comes 1000 ms after the first and gets no pop-up of its own, but its mail
    // is queued all the same.
    QCOMPARE(page.PopupsRaised(), 1);
    QCOMPARE(page.LettersQueued(), 2);
    clock.advance(2100);
    page.HandlePass(pass(3, 38.0f));
    // 3100 ms after the first pop-up the next one is allowed, so the pause between two lies above
    // 1000 ms and is no longer than 3100.
    QCOMPARE(page.PopupsRaised(), 2);
    QCOMPARE(page.LettersQueued(), 3);
    // No fever and a mask worn: the pass gets its card but no letter.
    page.HandlePass(pass(4, 36.0f));
    QCOMPARE(page.LettersQueued(), 3);
}

// Before the page is made, the feed alone raises the alarms of the passes
// and keeps them; the page made then shows them, newest on top, and raises
// no alarm again.
void AccessLiveFormTest::feedAlarmsWithoutPageAndPageShowsItsPasses()
{
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 1);
    QWidget host;
    resetPop(&host);
    // Declared before the page, which is given a pointer to it, so the feed is destroyed after the
    // page.
    AccessPassFeed feed;
    feed.Receive(AccessPassFeed::PassEvent(pass(1, 38.0f)));
    feed.Receive(AccessPassFeed::PassEvent(pass(2, 36.0f)));
    CFaceRecordLogInfo other = pass(3);
    other.flags = SvcFaceRecords::kPassRecord;
    feed.Receive(AccessPassFeed::PassEvent(other));
    QCOMPARE(feed.PopupsRaised(), 1);
    QCOMPARE(feed.LettersQueued(), 1);
    // Pass 2 is kept although it raised no alarm; pass 3 lacks the live bit and is neither kept
    // nor checked.
    QCOMPARE(feed.Kept().size(), 2);

    AccessLiveForm page(nullptr, &feed);
    // The list's last row is its newest card.
    QCOMPARE(idsOf(page.PassList()), (QList<COMMON_ID>{1, 2}));
    // Still the one letter from before the page existed: showing the kept passes doesn't run them
    // through the alarm check again.
    QCOMPARE(page.LettersQueued(), 1);
    page.HandlePass(pass(4, 38.0f));
    QCOMPARE(idsOf(page.PassList()), (QList<COMMON_ID>{1, 2, 4}));
    // A pass given to the page is counted by the feed as well, so alarms are raised in one place
    // whichever way a pass comes in.
    QCOMPARE(feed.LettersQueued(), 2);
    // The page emptied for a new session leaves nothing to show again.
    page.ResetPage();
    QVERIFY(feed.Kept().isEmpty());
}

// The right holds back nothing but the pop-up; the card and the alarm letter come for any user.
void AccessLiveFormTest::popupsNeedTheRight()
{
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 1);
    loginWatchman();
    QWidget host;
    resetPop(&host);
    AccessLiveForm page;
    page.HandlePass(pass(1, 39.0f));
    QCOMPARE(page.PassList()->count(), 1);
    QCOMPARE(page.PopupsRaised(), 0);
    QCOMPARE(page.LettersQueued(), 1);
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void AccessLiveFormTest::letters_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    // 37.3 degrees is 99.14 in Fahrenheit and is cut to 99.1, as on the cards.
    QTest::newRow("fahrenheit") << 0 << 37.3f << 1 << "Ann"
                                << QStringList{"Name: Ann",
                                               QString::fromUtf8("Temperature: 99.1(\u2109)")};
    QTest::newRow("celsius cut") << 1 << 37.35f << 1 << "Ann"
                                 << QStringList{QString::fromUtf8("Temperature: 37.3(\u2103)")};
    // The name given in this row must not reach the letter, since the pass has no match.
    QTest::newRow("stranger") << 1 << 38.0f << 2 << "Ann"
                              << QStringList{"Name: Unknown", "No.: Unknown", "ID No.: Unknown",
                                             "IC Card No.: Unknown"};
    QTest::newRow("unmeasured") << 0 << 0.0f << 2 << "" << QStringList{"Temperature: Unknown"};
    // The body is HTML, with its lines joined by <br>, so markup characters in a name have to be
    // escaped or they would change the letter.
    QTest::newRow("markup in a name") << 1 << 38.0f << 1 << "<i>Bo & Co</i>"
                                      << QStringList{"Name: &lt;i&gt;Bo &amp; Co&lt;/i&gt;"};
}

void AccessLiveFormTest::letters()
{
    QFETCH(int, unit);
    QFETCH(float, celsius);
    QFETCH(int, match);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    CPreventionParam p;
    p.temperatureUnit = unit;
    CFaceRecordLogInfo r = pass(1, celsius, 1, match);
    r.person.name = name.toStdString();
    r.person.picture.id = "person-pic";
    const CEmailLetter letter = PassAlarmLetter(r, p);
    QCOMPARE(letter.subject, std::string("Alarm Mail"));
    QCOMPARE(letter.snapPicId, std::string("snap-1"));
    QCOMPARE(letter.personPicId, std::string("person-pic"));
    const QStringList body = bodyOf(letter).split(QStringLiteral("<br>"));
    // The number of lines is fixed: data that is missing reads "Unknown" and its line is not left
    // out.
    QCOMPARE(body.size(), 8);
    QCOMPARE(body.at(6), QStringLiteral("Mask Type: No Mask"));
    for (const QString& line : lines)
        QVERIFY2(body.contains(line), qPrintable(bodyOf(letter)));
}

// Previous and Next walk the cards in a ring. Opened on the newest of three, Next wraps round to
// id 1, Previous goes back to 3 and then on to 2.
void AccessLiveFormTest::detailSteppingWraps()
{
    AccessLiveForm page;
    page.resize(1400, 900);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int i = 1; i <= 3; ++i)
        page.HandlePass(pass(i));
    // Row 2 is the last of the three and so holds the newest pass.
    auto* newest = qobject_cast<AccessSnapInfoShow*>(
        page.PassList()->itemWidget(page.PassList()->item(2)));
    QTest::mousePress(newest->PictureFrame(), Qt::LeftButton);
    QVERIFY(page.Detail()->isVisible());
    QCOMPARE(page.Detail()->RecordId(), COMMON_ID(3));
    QTest::mouseClick(page.Detail()->NextButton(), Qt::LeftButton);
    QCOMPARE(page.Detail()->RecordId(), COMMON_ID(1));
    QTest::mouseClick(page.Detail()->PreviousButton(), Qt::LeftButton);
    QCOMPARE(page.Detail()->RecordId(), COMMON_ID(3));
    QTest::mouseClick(page.Detail()->PreviousButton(), Qt::LeftButton);
    QCOMPARE(page.Detail()->RecordId(), COMMON_ID(2));
    page.Detail()->hide();
}

// The service is stopped first and its instance deleted afterwards; HalvernTest::lib() is not to
// be used after this.
void AccessLiveFormTest::cleanupTestCase()
{
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(AccessLiveFormTest)
#include "tst_access_live_form.moc"
