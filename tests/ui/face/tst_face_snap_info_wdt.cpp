/*
 * Fills the face card with made-up records in its different style kinds and display modes, then
 * reads back texts, hidden rows, pictures, sizes and border colours. The card takes attribute,
 * temperature, mask and skin settings from the service's system configuration, so tests store
 * their settings before they fill a card. init runs before each test row, makes sure an
 * administrator is logged in and puts the attribute and prevention settings back to their
 * defaults; the skin is put back by the test that changes it. The last test shuts the service down
 * after its rows, which init copes with by starting it again.
 */
#include "frame_walk.h"
#include "library_events.h"
#include "page_walk.h"
#include "skin_switch.h"
#include "test_env.h"

#include "face/face_snap_info_wdt.h"
#include "imports/custom_label.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"

#include <QBuffer>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <vector>

namespace {

// Encodes a single-colour picture as PNG. PNG is lossless, so the colour survives decoding and can
// be compared exactly.
QByteArray pngBytes(QColor colour, QSize size = QSize(60, 80))
{
    QPixmap pix(size);
    pix.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    pix.save(&buf, "PNG");
    return bytes;
}

// The standard record that tests vary. The time is built from local time, so the card shows
// 14:03:07 in whatever zone the test runs. Snapshot and person picture get different colours to
// keep them apart.
CFaceRecordLogInfo record(int kind, bool snapFlag = false)
{
    CFaceRecordLogInfo r;
    r.id = 41;
    r.kind = kind;
    r.snapFlag = snapFlag ? 1 : 0;
    r.time = QDateTime(QDate(2026, 5, 6), QTime(14, 3, 7)).toSecsSinceEpoch();
    r.chnName = "Gate 1";
    r.similarity = 87;
    r.temperature = 36.6f;
    r.mask = 2;
    r.snapshot.path = QStringLiteral("/snap/41.png");
    r.snapshot.bytes = pngBytes(Qt::red);
    r.snapshot.id = "snap-41";
    r.person.name = "Li Na";
    r.person.picture.bytes = pngBytes(Qt::blue);
    return r;
}

// Starts from a fresh parameter with everything on and clears the listed flags; an empty list thus
// restores the default. The whole record is replaced, so earlier calls leave nothing behind. Call
// it before the card is filled, because the card reads the settings then.
void setAttributes(const QList<int>& off)
{
    CAttributeParam a;
    for (int i : off)
        a.flags[size_t(i)] = 0;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::ATTRIBUTE, &a), 0);
}

// A line's text as the operator can read it: cut texts carry the whole text
// as their tool-tip.
QString whole(QLabel* label)
{
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

// Lines 1 to 4 against their texts, "-" standing for a hidden line.
void compareLines(FaceSnapInfoWdt& card, const QStringList& texts)
{
    // Needs exactly four texts, as at() asserts on a missing entry. A mismatch ends this helper,
    // not the calling test, which then runs on with the failure recorded.
    for (int line = 1; line <= 4; ++line) {
        const QString want = texts.at(line - 1);
        QLabel* l = card.LineLabel(line);
        if (want == "-")
            QVERIFY2(l->isHidden(), qPrintable(QString::number(line)));
        else
            QCOMPARE(whole(l), want);
    }
}

// Frame and label are found by object name, so renaming them in the form breaks these helpers.
QFrame* picFrame(FaceSnapInfoWdt& card)
{
    return HalvernTest::child<QFrame>(&card, "picFrame");
}

CustomLabel* snapLabel(FaceSnapInfoWdt& card)
{
    return HalvernTest::child<CustomLabel>(&card, "snapLabel");
}

QString style(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

// sendEvent delivers at once, so the event may live on the stack and its effect is visible when
// the call returns.
void sendEvent(QWidget* w, QEvent::Type type)
{
    QEvent e(type);
    QApplication::sendEvent(w, &e);
}

// The colour a frame's border is drawn in: its left edge, half-way down.
QRgb borderOf(QWidget* frame)
{
    // Reading a drawn pixel tests what is really painted, not just which style text is set.
    // Half-way down stays clear of the corners.
    const QImage image = frame->grab().toImage();
    return image.pixel(0, image.height() / 2);
}

// The border colour that one look of the skin gives a card's frame.
QRgb borderBy(int styleId, QSize size)
{
    // The reference gets the real frame's object name, so that a rule selecting by that name
    // applies to it too, and the same size, so that the same pixel is compared.
    QFrame reference;
    reference.setObjectName(QStringLiteral("picFrame"));
    reference.setStyleSheet(style(styleId));
    reference.resize(size);
    return borderOf(&reference);
}

} // namespace

// The face card: what each display mode shows, where the lines go, how the
// card hides rows and shrinks, its pictures and its looks.
class TestFaceSnapInfoWdt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The records below are the system configuration's: an administrator
        // writes them (a test may have ended the library before this one).
        CServiceManager* svc = CServiceManager::GetInstance();
        // Starting and logging in are skipped while a session is open; after accessPassLibraryLine
        // has ended the library both are needed again.
        if (svc->SessionGetLoginStatus() != 1) {
            QCOMPARE(svc->StartupService(), 0);
            QCOMPARE(HalvernTest::loginAdmin(), 0);
        }
        setAttributes({});
        CPreventionParam p;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
    }

    void newCard()
    {
        FaceSnapInfoWdt card;
        // A new card starts as kind 9, and so does the source type of its snapshot label.
        QCOMPARE(card.StyleKind(), 9);
        QCOMPARE(snapLabel(card)->SourceType(), 9);
        QCOMPARE(card.LineIcon(1)->objectName(), QStringLiteral("FaceSnapInfoWdtChanel"));
        QCOMPARE(card.LineIcon(4)->objectName(), QStringLiteral("FaceSnapInfoWdtLib"));
        QCOMPARE(card.LineLabel(2)->objectName(), QStringLiteral("CommonPropertyLabelColor"));
        QCOMPARE(card.LineLabel(3)->property("enPane").toString(), QStringLiteral("card"));
    }

    void liveMatchCard()
    {
        FaceSnapInfoWdt card;
        // The second argument is the display mode; 0 is the live list.
        card.SetSnapInfo(record(0), 0);
        QCOMPARE(card.LineLabel(1)->text(), QStringLiteral("Gate 1"));
        QCOMPARE(card.LineLabel(3)->text(), QStringLiteral("Li Na"));
        QCOMPARE(card.LineLabel(2)->text(), QStringLiteral("14:03:07"));
        // A match names no library: the text is empty and the icon hidden, yet the row stays
        // because the time shares it, so no line counts as hidden.
        QCOMPARE(card.LineLabel(4)->text(), QString());
        QVERIFY(card.LineIcon(4)->isHidden());
        QCOMPARE(card.LineIcon(3)->objectName(), QStringLiteral("FaceSnapInfoWdtName"));
        QCOMPARE(card.LineIcon(2)->objectName(), QStringLiteral("FaceSnapInfoWdtTime"));
        QVERIFY(!card.Badge()->isHidden());
        QCOMPARE(card.Badge()->pos(), QPoint(111, 50));
        QCOMPARE(card.Badge()->text(), QStringLiteral("87%"));
        QCOMPARE(card.GetHiddenLineCount(), 0);
        // On a live card the snapshot label's source type follows the record: 7 for a match, 8 for
        // a stranger, 9 for a snapshot.
        QCOMPARE(snapLabel(card)->SourceType(), 7);
        QVERIFY(!HalvernTest::child<QFrame>(&card, "frameRight")->isHidden());
        QCOMPARE(HalvernTest::child<QLabel>(&card, "label_Temperature")->text(),
                 QStringLiteral("36.6"));
        QCOMPARE(HalvernTest::child<QLabel>(&card, "label_Mask")->text(), QStringLiteral("Mask"));
    }

    void matchLines_data()
    {
        QTest::addColumn<QList<int>>("off");
        QTest::addColumn<QStringList>("texts"); // lines 1 to 4, "-" hidden
        QTest::addColumn<int>("hidden");
        QTest::addColumn<bool>("badge");
        QTest::newRow("name off") << QList<int>{1} << QStringList{"Gate 1", "", "14:03:07", ""} << 0
                                  << true;
        QTest::newRow("only time")
            << QList<int>{0, 1, 3} << QStringList{"14:03:07", "-", "", "-"} << 1 << true;
        QTest::newRow("channel and name")
            << QList<int>{2, 3} << QStringList{"Gate 1", "-", "Li Na", "-"} << 1 << true;
        // Flags 0 to 3 empty both text rows, giving 2; flag 4 takes the similarity badge away. The
        // marks keep their row.
        QTest::newRow("nothing, similarity off")
            << QList<int>{0, 1, 2, 3, 4} << QStringList{"-", "-", "-", "-"} << 2 << false;
        // Flags 5 and 6 together remove the row of marks, which counts as one hidden row while the
        // four lines stay.
        QTest::newRow("no temperature or mask")
            << QList<int>{5, 6} << QStringList{"Gate 1", "14:03:07", "Li Na", ""} << 1 << true;
    }

    void matchLines()
    {
        QFETCH(QList<int>, off);
        QFETCH(QStringList, texts);
        QFETCH(int, hidden);
        QFETCH(bool, badge);
        setAttributes(off);
        FaceSnapInfoWdt card;
        card.SetSnapInfo(record(0), 0);
        compareLines(card, texts);
        QCOMPARE(card.GetHiddenLineCount(), hidden);
        QCOMPARE(!card.Badge()->isHidden(), badge);
        // The frames around the marks stay as long as at least one of temperature and mask is on.
        const bool marks = !off.contains(5) || !off.contains(6);
        QCOMPARE(!HalvernTest::child<QFrame>(&card, "frame_Mask")->isHidden(), marks);
        QCOMPARE(!HalvernTest::child<QLabel>(&card, "label_blank")->isHidden(), marks);
    }

    void liveNotMatchCard()
    {
        FaceSnapInfoWdt card;
        card.SetSnapInfo(record(1), 0);
        QCOMPARE(snapLabel(card)->SourceType(), 8);
        QCOMPARE(card.LineLabel(1)->text(), QStringLiteral("Gate 1"));
        QCOMPARE(card.LineLabel(2)->text(), QStringLiteral("14:03:07"));
        // Read through whole() because the word may be cut to the narrow column.
        QCOMPARE(whole(card.LineLabel(3)), QStringLiteral("Stranger"));
        QCOMPARE(card.LineLabel(3)->property("enPane").toString(), QStringLiteral("stranger"));
        QVERIFY(card.LineIcon(4)->isHidden());
        QVERIFY(card.Badge()->isHidden());
        QCOMPARE(card.GetHiddenLineCount(), 0);

        // The same card refilled with a snapshot: the stranger look goes.
        card.SetSnapInfo(record(0, true), 0);
        QCOMPARE(card.LineLabel(3)->property("enPane").toString(), QStringLiteral("card"));
        QVERIFY(HalvernTest::child<QFrame>(&card, "frameRight")->isHidden());

        // Flags 7 to 10 are the not-match set. Two text rows and the row of marks are gone, hence
        // 3. The settings are stored before the new card is filled.
        setAttributes({7, 8, 9, 10});
        FaceSnapInfoWdt bare;
        bare.SetSnapInfo(record(1), 0);
        QCOMPARE(bare.GetHiddenLineCount(), 3);
        for (int line = 1; line <= 4; ++line)
            QVERIFY(bare.LineLabel(line)->isHidden());
        QVERIFY(HalvernTest::child<QFrame>(&bare, "frame_Temperature")->isHidden());
    }

    // The not-match card: the lines fill the first column, the name heads the
    // second, and rows left empty are hidden and counted.
    void notMatchLines_data()
    {
        QTest::addColumn<QList<int>>("off");
        QTest::addColumn<QStringList>("texts"); // lines 1 to 4, "-" hidden
        QTest::addColumn<int>("hidden");
        QTest::newRow("channel and time")
            << QList<int>{} << QStringList{"Gate 1", "14:03:07", "Stranger", ""} << 0;
        QTest::newRow("time off") << QList<int>{8} << QStringList{"Gate 1", "-", "Stranger", "-"}
                                  << 1;
        QTest::newRow("channel off")
            << QList<int>{7} << QStringList{"14:03:07", "-", "Stranger", "-"} << 1;
        // The name has no flag of its own in this group: with channel and time both off "Stranger"
        // disappears too, and both rows count.
        QTest::newRow("nothing") << QList<int>{7, 8} << QStringList{"-", "-", "-", "-"} << 2;
    }

    void notMatchLines()
    {
        QFETCH(QList<int>, off);
        QFETCH(QStringList, texts);
        QFETCH(int, hidden);
        setAttributes(off);
        FaceSnapInfoWdt card;
        card.SetSnapInfo(record(1), 0);
        compareLines(card, texts);
        QVERIFY(card.LineIcon(4)->isHidden());
        QCOMPARE(card.GetHiddenLineCount(), hidden);
    }

    void notMatchRecordPageCard()
    {
        FaceSnapInfoWdt card;
        // The style kind is set before the fill, as in the other tests, because it determines the
        // card's sizes. Kind 2 with mode 3 is the not-match record page.
        card.SetStyleKind(2);
        card.SetSnapInfo(record(1), 3);
        QCOMPARE(card.size(), QSize(190, 230));
        QCOMPARE(snapLabel(card)->size(), QSize(140, 140));
        // The 60 by 80 picture is stretched to the square label; its proportions are not kept
        // here.
        QCOMPARE(snapLabel(card)->pixmap(Qt::ReturnByValue).size(), QSize(140, 140));
        QVERIFY(HalvernTest::child<QFrame>(&card, "frameRight")->isHidden());
        QCOMPARE(snapLabel(card)->SourceType(), 2);
        QCOMPARE(card.LineLabel(1)->text(), QStringLiteral("Gate 1"));
        // Record pages: date and time, elided to the fixed column.
        QCOMPARE(whole(card.LineLabel(2)), QStringLiteral("2026-05-06 14:03:07"));

        // Compacting takes 34 pixels off the height, 230 to 196, and leaves the width at 190. The
        // height limits of both frames must shrink along, or they would no longer fit the card.
        card.CompactLines(2, 3);
        QCOMPARE(card.size(), QSize(190, 196));
        QCOMPARE(HalvernTest::child<QFrame>(&card, "frameLeft")->maximumHeight(), 182);
        QCOMPARE(picFrame(card)->maximumHeight(), 186);
    }

    void snapshotOffersTheAddBar()
    {
        FaceSnapInfoWdt card;
        // The signal hands over a reference, so copies are collected to be compared after the slot
        // has returned.
        std::vector<CPicFile> asked;
        connect(&card, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick,
                [&asked](CPicFile& p) { asked.push_back(p); });
        // The snapshot flag outranks the kind: kind 1 gives source type 9 here, not the 8 of a
        // stranger.
        const CFaceRecordLogInfo snap = record(1, true);
        card.SetSnapInfo(snap, 0);
        QCOMPARE(snapLabel(card)->SourceType(), 9);
        HalvernTest::child<CustomBtn>(&card, "PicAddSnapToLibBtn")->click();
        QCOMPARE(int(asked.size()), 1);
        // What is offered to the library must be the record's own snapshot file.
        QVERIFY(asked.front() == snap.snapshot);

        card.SetSnapInfo(record(0), 0);
        QCOMPARE(snapLabel(card)->SourceType(), 7); // no bar for a match
        // The same card is now a match; moving the pointer onto the picture must not bring up the
        // bar it offered before.
        card.resize(239, 200);
        sendEvent(snapLabel(card), QEvent::Enter);
        QVERIFY(HalvernTest::child<QWidget>(&card, "AddFaceToLibWdt")->isHidden());
    }

    void brokenSnapshot_data()
    {
        // The last column is the id of the style entry that names the placeholder picture. Kind 9
        // uses 599; the pop-up and the match page use 600.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("unknownId"); // 0: the label stays empty
        QTest::newRow("live list") << 9 << 0 << 599;
        QTest::newRow("pop-up") << 10 << 4 << 600;
        QTest::newRow("match page") << 1 << 2 << 600;
        QTest::newRow("pass-through page") << 3 << 1 << 0;
        QTest::newRow("not-match page") << 2 << 3 << 0;
    }

    void brokenSnapshot()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, unknownId);
        // Modes 1 and 3 get the snapshot flag, so that the record is one their pages show.
        CFaceRecordLogInfo r = record(0, mode == 1 || mode == 3);
        r.snapshot.bytes = QByteArray("not a picture");
        FaceSnapInfoWdt card;
        card.SetStyleKind(kind);
        card.SetSnapInfo(r, mode);
        const QPixmap shown = snapLabel(card)->pixmap(Qt::ReturnByValue);
        if (!unknownId) {
            // These two pages show nothing at all for a picture that cannot be decoded.
            QVERIFY(shown.isNull());
            return;
        }
        QVERIFY(!shown.isNull());
        // The expected picture goes through the same scaling steps as the card's: 100 by 102, then
        // 120 by 122 on the match page. Scaling once to the final size could give other pixels and
        // fail the exact comparison.
        QPixmap unknown = QPixmap(style(unknownId)).scaled(100, 102);
        if (mode == 2) // the match page grows the picture after the fill
            unknown = unknown.scaled(120, 122);
        const QImage want = unknown.toImage();
        QVERIFY(!want.isNull());
        // QImage treats images of different formats as unequal, so the shown one is converted
        // first.
        QCOMPARE(shown.toImage().convertToFormat(want.format()), want);
    }

    void matchPageGrows()
    {
        FaceSnapInfoWdt card;
        card.SetStyleKind(1);
        // A match on the match page enlarges the card: both pictures go to 120 by 122, from the
        // 100 by 102 they are first filled with, and the frame and badge position follow.
        card.SetSnapInfo(record(0), 2);
        QCOMPARE(card.size(), QSize(289, 220));
        QCOMPARE(snapLabel(card)->size(), QSize(120, 122));
        QCOMPARE(snapLabel(card)->pixmap(Qt::ReturnByValue).size(), QSize(120, 122));
        QCOMPARE(HalvernTest::child<QLabel>(&card, "picLabel")->size(), QSize(120, 122));
        QCOMPARE(picFrame(card)->size(), QSize(272, 210));
        QCOMPARE(card.Badge()->pos(), QPoint(118, 55));
        QCOMPARE(snapLabel(card)->SourceType(), 7);

        FaceSnapInfoWdt other;
        other.SetStyleKind(1);
        // A record that is no match on the same page gets source type 1 instead of 7.
        other.SetSnapInfo(record(2), 2);
        QCOMPARE(snapLabel(other)->SourceType(), 1);
    }

    // A match page's card that a grid laid out while it showed a snapshot
    // grows to the match card's size all the same on its first match: it
    // grew from the grid's size, and a narrow grid left its library column,
    // the name of the person in it, cut off by the card's edge.
    void matchCardGrowsFromItsOwnSize_data()
    {
        // One width lies below the match card's 289 pixels and one above it, so growing from the
        // grid's size would give a wrong result in either direction.
        QTest::addColumn<int>("gridWidth");
        QTest::newRow("narrow grid") << 200;
        QTest::newRow("wide grid") << 800;
    }

    void matchCardGrowsFromItsOwnSize()
    {
        QFETCH(int, gridWidth);
        QWidget area;
        area.setStyleSheet(HalvernTest::skinSheet(QStringLiteral("style_white.qss")));
        auto* grid = new QGridLayout(&area);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* card = new FaceSnapInfoWdt(&area);
        card->SetStyleKind(1);
        grid->addWidget(card, 0, 0);
        // The first fill is a snapshot, which leaves the card free to be stretched by the grid.
        card->SetSnapInfo(record(0, true), 2);
        area.setFixedWidth(gridWidth);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        grid->activate();
        // Confirms the starting point: without the grid having resized the card, the rest would
        // prove nothing.
        QCOMPARE(card->width(), gridWidth);

        CFaceRecordLogInfo match = record(0);
        match.person.name = "Alexandra Zhang-Whitfield";
        card->SetSnapInfo(match, 2);
        // The page's scroll area fits its grid to the cards.
        area.setFixedWidth(400);
        // Lays out at once instead of waiting for the posted layout event. The area is 400 wide,
        // yet the card must keep its 289 by 220.
        grid->activate();
        QCOMPARE(card->size(), QSize(289, 220));
        QVERIFY(card->rect().contains(picFrame(*card)->geometry()));
        QLabel* name = card->LineLabel(3);
        QCOMPARE(whole(name), QString::fromStdString(match.person.name));
        // The card keeps the list's size: a name longer than its field is
        // cut there with the whole name in its tool tip, as the walks allow
        // on this card and nowhere else.
        const QString cut = HalvernTest::cutLabel(name);
        // allowedOut returns the cuts that are not permitted, so an empty list means this cut is
        // accepted.
        QVERIFY2(cut.isEmpty() || HalvernTest::FrameWalk::allowedOut({cut}).isEmpty(),
                 qPrintable(cut));
    }

    void unknownKindLeavesTheCard()
    {
        FaceSnapInfoWdt card;
        card.SetSnapInfo(record(0), 0);
        // Kind 3 without the snapshot flag is not one the live list fills from, so the call must
        // leave the card exactly as it was: the old channel on a used card, blanks on a new one.
        CFaceRecordLogInfo odd = record(3);
        odd.chnName = "Other";
        card.SetSnapInfo(odd, 0);
        QCOMPARE(card.LineLabel(1)->text(), QStringLiteral("Gate 1"));

        FaceSnapInfoWdt empty;
        empty.SetSnapInfo(odd, 0);
        QCOMPARE(empty.LineLabel(1)->text(), QString());
        QVERIFY(snapLabel(empty)->pixmap(Qt::ReturnByValue).isNull());
    }

    void selectedFrameStays()
    {
        QWidget page;
        auto* card = new FaceSnapInfoWdt(&page);
        card->SetStyleKind(1);
        card->SetSnapInfo(record(4, true), 1);
        page.show();
        QFrame* frame = picFrame(*card);
        // Styles 562, 563 and 564 are the normal, hover and selected looks; the references are
        // drawn at the frame's size and compared by border colour.
        const QRgb normal = borderBy(562, frame->size());
        const QRgb hover = borderBy(563, frame->size());
        const QRgb selected = borderBy(564, frame->size());
        // The three colours must differ, or the checks below could pass without telling the looks
        // apart.
        QVERIFY(normal != selected && hover != selected && normal != hover);
        QCOMPARE(borderOf(frame), normal);
        card->SetSelected(true);
        QCOMPARE(borderOf(frame), selected);
        sendEvent(card, QEvent::Enter);
        // Hover covers the selected look while the pointer is on the card, and leaving must return
        // to selected, not to normal.
        QCOMPARE(borderOf(frame), hover);
        sendEvent(card, QEvent::Leave);
        QCOMPARE(borderOf(frame), selected);
        // Hiding and showing the page must not reset a selected card.
        page.hide();
        page.show();
        QCOMPARE(borderOf(frame), selected);
        card->SetSelected(false);
        QCOMPARE(borderOf(frame), normal);

        // A skin change re-applies the looks on the GUI thread.
        card->SetSelected(true);
        // The sheet is emptied so that a re-application can be seen: event 133 must leave it
        // empty, and 134 brings the look back, selection included.
        frame->setStyleSheet(QString());
        HalvernTest::deliverEvent(card, CEventBean(133));
        QCOMPARE(frame->styleSheet(), QString());
        HalvernTest::deliverEvent(card, CEventBean(134));
        QCOMPARE(borderOf(frame), selected);

        // Cards of other kinds have no hover look.
        FaceSnapInfoWdt live;
        // The text is a marker that is no valid style; if the card applied a look on hover, it
        // would be overwritten.
        picFrame(live)->setStyleSheet(QStringLiteral("x"));
        sendEvent(&live, QEvent::Enter);
        sendEvent(&live, QEvent::Leave);
        QCOMPARE(picFrame(live)->styleSheet(), QStringLiteral("x"));
    }

    // A record page refills its cards with the pictures decoded and the
    // settings read once for the page: the card shows the new record by
    // those settings and keeps its look.
    void refilledCardShowsTheNewRecord()
    {
        QWidget page;
        auto* card = new FaceSnapInfoWdt(&page);
        card->SetStyleKind(1);
        page.show();
        // The pictures are decoded to the size that kind 1 shows, before the card gets them.
        const QSize size = FaceSnapInfoWdt::PictureSize(1);
        FaceCardSettings settings = FaceCardSettings::Read();
        const CFaceRecordLogInfo first = record(4, true);
        // This overload takes finished images and settings, so the card needs neither the stored
        // configuration nor the raw bytes. The null image stands for a missing person picture.
        card->SetSnapInfo(first, 1, FaceSnapInfoWdt::DecodePicture(first.snapshot.bytes, size),
                          QImage(), settings);
        card->SetSelected(true);
        const QRgb selected = borderBy(564, picFrame(*card)->size());
        QCOMPARE(borderOf(picFrame(*card)), selected);

        CFaceRecordLogInfo second = record(4, true);
        second.chnName = "Gate 2";
        // An hour later, so the line must change from 14:03:07 to 15:03:07.
        second.time += 3600;
        second.snapshot.bytes = pngBytes(Qt::green);
        card->SetSnapInfo(second, 1, FaceSnapInfoWdt::DecodePicture(second.snapshot.bytes, size),
                          QImage(), settings);
        QCOMPARE(borderOf(picFrame(*card)), selected);
        QCOMPARE(card->LineLabel(1)->text(), QStringLiteral("Gate 2"));
        QCOMPARE(whole(card->LineLabel(2)), QStringLiteral("2026-05-06 15:03:07"));
        const QImage shown = snapLabel(*card)->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), size);
        // Samples a point inside the picture; an evenly green picture stays green when scaled.
        QCOMPARE(QColor(shown.pixel(70, 70)), QColor(Qt::green));

        // The page's settings, not the stored ones, say which lines show:
        // without the channel the time moves up to the first line.
        settings.attributes.flags[11] = 0;
        // The record still carries picture bytes, but the image passed is null. The label must end
        // up empty, which shows that the card does not fall back to decoding them.
        card->SetSnapInfo(first, 1, QImage(), QImage(), settings);
        QCOMPARE(whole(card->LineLabel(1)), QStringLiteral("2026-05-06 14:03:07"));
        QVERIFY(card->LineLabel(2)->isHidden());
        QVERIFY(snapLabel(*card)->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(borderOf(picFrame(*card)), selected);
    }

    void popupKindFollowsTheSkin_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("pane");
        QTest::newRow("white") << 0 << "detail";
        QTest::newRow("black") << 1 << "card";
    }

    void popupKindFollowsTheSkin()
    {
        QFETCH(int, skin);
        // The skin is stored before SetStyleKind, since kind 10 picks its look from the stored
        // skin when it is set.
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &skin), 0);
        FaceSnapInfoWdt card;
        card.SetStyleKind(10);
        QTEST(card.LineLabel(1)->property("enPane").toString(), "pane");
        QTEST(card.LineIcon(4)->property("enPane").toString(), "pane");
        card.SetStyleKind(42); // unknown kinds change nothing
        QCOMPARE(card.StyleKind(), 10);
        // init does not reset the skin, so the white one is put back for the tests that follow.
        int white = 0;
        CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &white);
    }

    void popupFill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("snapFlag");
        QTest::addColumn<QStringList>("texts"); // lines 1 to 4, "-" hidden
        QTest::addColumn<bool>("badge");
        QTest::newRow("match") << 0 << false << QStringList{"Gate 1", "14:03:07", "Li Na", ""}
                               << true;
        QTest::newRow("stranger") << 1 << false << QStringList{"Gate 1", "14:03:07", "Stranger", ""}
                                  << false;
        QTest::newRow("no name") << 4 << false << QStringList{"Gate 1", "14:03:07", "", ""}
                                 << false;
        QTest::newRow("snapshot") << 1 << true << QStringList{"Gate 1", "14:03:07", "-", ""}
                                  << false;
    }

    // Record 204 does not reach the pop-up's card.
    void popupFill()
    {
        QFETCH(int, kind);
        QFETCH(bool, snapFlag);
        QFETCH(QStringList, texts);
        // Switches off the 15 flags, 0 to 14; the pop-up must still show its lines, the marks and,
        // for a match, the badge.
        setAttributes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        FaceSnapInfoWdt card;
        card.SetStyleKind(10);
        card.SetSnapInfo(record(kind, snapFlag), 4);
        QCOMPARE(snapLabel(card)->SourceType(), 10);
        for (int line = 1; line <= 4; ++line) {
            const QString want = texts.at(line - 1);
            if (want == "-")
                QVERIFY(card.LineLabel(line)->isHidden());
            else
                QCOMPARE(whole(card.LineLabel(line)), want);
        }
        QTEST(!card.Badge()->isHidden(), "badge");
        // The position is checked just for the match, the one kind in these rows that shows the
        // badge.
        if (kind == 0)
            QCOMPARE(card.Badge()->pos(), QPoint(108, 45));
        QVERIFY(!HalvernTest::child<QFrame>(&card, "frameRight")->isHidden());
        QVERIFY(!HalvernTest::child<QFrame>(&card, "frame_Mask")->isHidden());
    }

    void detailFill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("snapFlag");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<QStringList>("texts"); // lines 1 to 4
        QTest::addColumn<bool>("badge");
        QTest::addColumn<bool>("libraryColumn");
        // In the detail fill the source types are 4 for a match, 5 for a stranger or a person
        // without a name and 6 for a plain snapshot.
        QTest::newRow("match") << 0 << false << 4 << QStringList{"Gate 1", "14:03:07", "Li Na", ""}
                               << true << true;
        QTest::newRow("stranger") << 1 << false << 5
                                  << QStringList{"Gate 1", "14:03:07", "Stranger", ""} << false
                                  << true;
        QTest::newRow("no name") << 4 << false << 5 << QStringList{"Gate 1", "14:03:07", "", ""}
                                 << false << true;
        // A snapshot of a match is shown as the snapshot, then filled again as the match.
        QTest::newRow("snapshot of a match")
            << 0 << true << 4 << QStringList{"Gate 1", "14:03:07", "", ""} << true << true;
        QTest::newRow("plain snapshot")
            << 4 << true << 6 << QStringList{"Gate 1", "14:03:07"} << false << false;
        // Nothing is filled: the card stays as it was made.
        QTest::newRow("unknown kind") << 9 << false << 9 << QStringList{} << false << true;
    }

    void detailFill()
    {
        QFETCH(int, kind);
        QFETCH(bool, snapFlag);
        QFETCH(QStringList, texts);
        QFETCH(bool, libraryColumn);
        FaceSnapInfoWdt card;
        card.SetStyleKind(6);
        card.SetDetailInfo(record(kind, snapFlag));
        QTEST(snapLabel(card)->SourceType(), "sourceType");
        for (int line = 1; line <= texts.size(); ++line)
            QCOMPARE(whole(card.LineLabel(line)), texts.at(line - 1));
        QTEST(!card.Badge()->isHidden(), "badge");
        if (!card.Badge()->isHidden()) {
            // The badge's place depends on the layout: (98, 45) here, against (111, 50) in the
            // live list and (108, 45) in the pop-up.
            QCOMPARE(card.Badge()->pos(), QPoint(98, 45));
            QCOMPARE(card.Badge()->text(), QStringLiteral("87%"));
        }
        QCOMPARE(!HalvernTest::child<QFrame>(&card, "frameRight")->isHidden(), libraryColumn);
    }

    void temperatureUnitOnShow()
    {
        CPreventionParam p;
        // Unit 0 is Fahrenheit, and the threshold is given in it. The record keeps Celsius: 37.5
        // becomes 99.5, which reaches the threshold, so value and sign take the abnormal style
        // 603.
        p.temperatureUnit = 0;
        p.threshold = QStringLiteral("99.5");
        p.temperatureDetection = 1;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        CFaceRecordLogInfo r = record(0);
        r.temperature = 37.5f;
        FaceSnapInfoWdt card;
        card.SetSnapInfo(r, 0);
        auto* value = HalvernTest::child<QLabel>(&card, "label_Temperature");
        auto* c = HalvernTest::child<QLabel>(&card, "label_C");
        auto* f = HalvernTest::child<QLabel>(&card, "label_F");
        QCOMPARE(value->text(), QStringLiteral("99.5"));
        QVERIFY(c->isHidden() && !f->isHidden());
        QCOMPARE(value->styleSheet(), style(603));
        QCOMPARE(f->styleSheet(), style(603));

        card.SetTemperatureUnit(true);
        QCOMPARE(value->text(), QStringLiteral("37.5"));
        QVERIFY(!c->isHidden() && f->isHidden());
        // Asking for the unit already shown must do nothing. Converting 37.5 a second time would
        // give (37.5 - 32) * 5 / 9, shown as 3.1.
        card.SetTemperatureUnit(true);
        QCOMPARE(value->text(), QStringLiteral("37.5"));
        card.SetTemperatureUnit(false);
        QCOMPARE(value->text(), QStringLiteral("99.5"));
    }

    // The mask and temperature marks share the 100 pixels under the face.
    // Beside a measured temperature either mask text reads whole, in either
    // language and skin (halves of the row cut "No mask" to "No m…"). A
    // record page's small card says "Unknown" for a temperature not taken,
    // and in English two such words are wider than the row the form fixes:
    // there a mark is cut with its whole text in its tool tip, as the walks
    // allow on this card.
    void marksReadWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<bool>("fits");
        // Two languages, two skins and five cases give 20 rows; language and sheet go into the row
        // name so that a failure can be traced.
        for (const char* language : {"Eng", "Chs"})
            for (const char* sheet : {"style_white.qss", "style_black.qss"}) {
                const QByteArray row = QByteArray(language) + ' ' + sheet;
                const bool chinese = QByteArray(language) == "Chs";
                QTest::newRow(row + " live no mask")
                    << language << sheet << 0 << 1 << 36.7f << true;
                QTest::newRow(row + " live mask hot")
                    << language << sheet << 0 << 2 << 38.9f << true;
                QTest::newRow(row + " page no mask")
                    << language << sheet << 2 << 1 << 37.1f << true;
                QTest::newRow(row + " page mask unknown")
                    << language << sheet << 2 << 2 << 0.0f << true;
                // Mask 0 and temperature 0.0 both read as unknown, the widest pair. It is required
                // to fit in Chinese but may be cut in English.
                QTest::newRow(row + " page all unknown")
                    << language << sheet << 2 << 0 << 0.0f << chinese;
            }
    }

    void marksReadWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, sheet);
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(float, temperature);
        QFETCH(bool, fits);
        CPreventionParam p;
        // Both detections are on and the unit is Celsius, which is why the C sign is among the
        // labels checked below.
        p.maskDetection = 1;
        p.temperatureDetection = 1;
        p.temperatureUnit = 1;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        // Installed before the card is made, so that its texts are created in this language.
        installTranslation(language);
        QWidget area;
        area.setStyleSheet(HalvernTest::skinSheet(sheet));
        auto* layout = new QGridLayout(&area);
        auto* card = new FaceSnapInfoWdt(&area);
        layout->addWidget(card, 0, 0);
        CFaceRecordLogInfo r = record(0);
        r.mask = mask;
        r.temperature = temperature;
        card->SetSnapInfo(r, mode);
        area.show();
        // The result is kept and checked later: a failing QVERIFY would leave the test here,
        // before English is installed again, and later tests would run in the wrong language.
        const bool exposed = QTest::qWaitForWindowExposed(&area);
        auto* maskLabel = HalvernTest::child<QLabel>(card, "label_Mask");
        auto* value = HalvernTest::child<QLabel>(card, "label_Temperature");
        // Read while the row's language is still installed. The check below looks at the first
        // character: below 0x80 it is taken as English, otherwise as Chinese.
        const QString maskText = whole(maskLabel);
        installTranslation(QStringLiteral("Eng"));
        QVERIFY(exposed);
        // The Chinese row shows the Chinese text.
        QVERIFY2((language == QLatin1String("Eng")) == (maskText.at(0).unicode() < 0x80),
                 qPrintable(maskText));
        QVERIFY(!whole(value).isEmpty());
        for (QLabel* l : {maskLabel, value, HalvernTest::child<QLabel>(card, "label_C")}) {
            const QString cut = HalvernTest::cutLabel(l);
            if (fits)
                QVERIFY2(cut.isEmpty(), qPrintable(cut));
            else
                QVERIFY2(cut.isEmpty() || HalvernTest::FrameWalk::allowedOut({cut}).isEmpty(),
                         qPrintable(cut));
        }
        // Side by side under the face, inside its column.
        const QRect column = HalvernTest::child<QWidget>(card, "snapLabel")->geometry();
        // The mask comes first and the temperature after it. QRect::right() is the last column
        // inside, so right below left means that the two do not overlap.
        const QRect m = HalvernTest::child<QWidget>(card, "frame_Mask")->geometry();
        const QRect t = HalvernTest::child<QWidget>(card, "frame_Temperature")->geometry();
        QVERIFY2(
            m.left() >= column.left() && t.right() <= column.right() && m.right() < t.left(),
            qPrintable(
                QStringLiteral("%1 + %2 in %3").arg(m.width()).arg(t.width()).arg(column.width())));
    }

    void longChannelIsCut()
    {
        CFaceRecordLogInfo r = record(0);
        // 200 wide letters cannot fit the line, whatever the font.
        r.chnName = std::string(200, 'W');
        FaceSnapInfoWdt card;
        card.SetSnapInfo(r, 0);
        QLabel* l = card.LineLabel(1);
        QVERIFY(l->text().endsWith(QChar(0x2026)));
        QVERIFY(l->text().size() < 200);
        QCOMPARE(l->toolTip(), QString::fromStdString(r.chnName));
    }

    // An access pass names the access library the person was recognised in;
    // the card left that line empty.
    void accessPassLibraryLine_data()
    {
        // The number goes into the record's match field: 1 for a recognised person, 0 for an
        // unrecognised one.
        QTest::addColumn<int>("recognised");
        QTest::addColumn<bool>("knownLibrary");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("library");
        QTest::newRow("recognised") << 1 << true << "Li Na"
                                    << "Night Shift";
        // The person is still named although the library's id leads nowhere. In the next row the
        // library exists but is not named, because nobody was recognised.
        QTest::newRow("library gone") << 1 << false << "Li Na"
                                      << "Not Found";
        QTest::newRow("not recognised") << 0 << true << "Unknown"
                                        << "Not Found";
    }

    void accessPassLibraryLine()
    {
        QFETCH(int, recognised);
        QFETCH(bool, knownLibrary);
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> terminals;
        svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, terminals);
        // A terminal left in the configuration by an earlier row is used again; one is added just
        // when there is none.
        const long long terminal = terminals.empty()
                                       ? HalvernTest::addTerminal("Door 1", "10.9.0.5")
                                       : terminals.front();
        QVERIFY(terminal > 0);
        CFaceLibInfo lib;
        lib.name = QStringLiteral("Night Shift");
        lib.type = 3;
        // The call fills in lib.id, which the record needs below.
        QCOMPARE(svc->AccessAddLib(terminal, lib), 0);

        CFaceRecordLogInfo r = record(2);
        r.match = recognised;
        // Adding 1000 gives an id that belongs to no library in this test.
        r.person.libId = knownLibrary ? lib.id : lib.id + 1000;
        FaceSnapInfoWdt card;
        // Kind 10 with mode 4 is the pop-up, which shows its lines whatever the attribute flags
        // say.
        card.SetStyleKind(10);
        card.SetSnapInfo(r, 4);
        QTEST(whole(card.LineLabel(3)), "name");
        QTEST(whole(card.LineLabel(4)), "library");
        QVERIFY(!card.LineIcon(4)->isHidden());

        // Other kinds name no library, and the icon goes with the text.
        card.SetSnapInfo(record(0), 4);
        QCOMPARE(card.LineLabel(4)->text(), QString());
        QVERIFY(card.LineIcon(4)->isHidden());

        // The library is deleted while the session is still open, then the session, the service
        // and its instance are ended in that order. After DelInstance the svc pointer must not be
        // used; the next init fetches a new instance and logs in again.
        svc->AccessDeleteLib(lib.id, 1);
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestFaceSnapInfoWdt)
#include "tst_face_snap_info_wdt.moc"
