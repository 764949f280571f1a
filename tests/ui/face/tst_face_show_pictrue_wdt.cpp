// The face picture card: the picture's fit and in-use badge, the name cut to
// its label, the ID line, the check box and buttons the card is made with,
// and the frame's looks under the pointer and when selected.

#include "face_site.h"
#include "imports/face_show_pictrue_wdt.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace FaceTest;

// The tests build their own cards. The constructor takes the key, whether there is a check box,
// whether there are buttons, and whether the ID line shows the person's number instead of the ID;
// the last argument stays 0 here. slot_OnFaceInfoEdit then fills the card and may be called again
// on the same card.
class FaceShowPictrueWdtTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFit_data();
    void pictureFit();
    void placeholderCarriesTheBadge();
    void nameAndIdLines();
    void madeWithoutCheckBoxOrButtons();
    void buttonsReportTheKey();
    void frameLooks();
    void cleanupTestCase();

private:
    // The frame is found by object name. If that name changes, findChild returns null and the call
    // after it crashes.
    static QString frameStyle(const FaceShowPictrueWdt& card)
    {
        return card.findChild<QFrame*>(QStringLiteral("picFrame"))->styleSheet();
    }
};

void FaceShowPictrueWdtTest::initTestCase()
{
    QVERIFY(startSite());
}

void FaceShowPictrueWdtTest::pictureFit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    // The picture keeps its proportions inside 158 by 158: for 320 by 240 the height is 240 * 158
    // / 320 = 118.5, shown as 118. The portrait row is the same with the sides swapped.
    QTest::newRow("landscape") << QSize(320, 240) << QSize(158, 118);
    QTest::newRow("portrait") << QSize(240, 320) << QSize(118, 158);
}

void FaceShowPictrueWdtTest::pictureFit()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    CFaceInfo face;
    face.picture.bytes = jpeg(picture.width(), picture.height());
    FaceShowPictrueWdt card(1, true, true, false, 0);
    card.slot_OnFaceInfoEdit(face);
    QCOMPARE(card.PictureLabel()->pixmap(Qt::ReturnByValue).size(), shown);
    QVERIFY(!card.ShowsPlaceholder());
}

void FaceShowPictrueWdtTest::placeholderCarriesTheBadge()
{
    // No picture is set, so both cards fall back to the placeholder; the in-use mark is the one
    // difference in what they are given.
    CFaceInfo face;
    FaceShowPictrueWdt plain(1, true, true, false, 0);
    plain.slot_OnFaceInfoEdit(face);
    QVERIFY(plain.ShowsPlaceholder());
    face.inUse = 1;
    FaceShowPictrueWdt watched(2, true, true, false, 0);
    watched.slot_OnFaceInfoEdit(face);
    const QImage a = plain.PictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    const QImage b = watched.PictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!a.isNull());
    // Equal sizes are needed first, since the corners below are cut out relative to each image's
    // own edges.
    QCOMPARE(a.size(), b.size());
    // The badge sits in the lower right corner only.
    QCOMPARE(a.copy(0, 0, 20, 20), b.copy(0, 0, 20, 20));
    QVERIFY(a.copy(a.width() - 25, a.height() - 25, 24, 24)
            != b.copy(b.width() - 25, b.height() - 25, 24, 24));
}

void FaceShowPictrueWdtTest::nameAndIdLines()
{
    FaceShowPictrueWdt card(1, true, true, false, 0);
    CFaceInfo face;
    face.name = "Bartholomew Montgomery-Smythe";
    face.idNo = "110101";
    card.slot_OnFaceInfoEdit(face);
    QVERIFY(card.NameLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(card.NameLabel()->toolTip(), QStringLiteral("Bartholomew Montgomery-Smythe"));
    QCOMPARE(card.IdLabel()->text(), QStringLiteral("110101"));

    // Refilling the same card with a name that fits must also drop the earlier tool tip.
    face.name = "Li";
    face.idNo.clear();
    card.slot_OnFaceInfoEdit(face);
    QCOMPARE(card.NameLabel()->text(), QStringLiteral("Li"));
    QVERIFY(card.NameLabel()->toolTip().isEmpty());
    QCOMPARE(card.IdLabel()->text(), QStringLiteral("110101")); // an empty ID keeps the line

    // With the number line switched on, a missing number shows a placeholder text, whereas an
    // empty ID leaves the old text standing.
    FaceShowPictrueWdt numbered(2, true, true, true, 0);
    numbered.slot_OnFaceInfoEdit(face);
    QCOMPARE(numbered.IdLabel()->text(), QStringLiteral("<No.>"));
    face.number = QStringLiteral("A-7");
    numbered.slot_OnFaceInfoEdit(face);
    QCOMPARE(numbered.IdLabel()->text(), QStringLiteral("A-7"));
}

void FaceShowPictrueWdtTest::madeWithoutCheckBoxOrButtons()
{
    FaceShowPictrueWdt card(1, false, false, false, 0);
    // Without a check box the getter returns null, so callers have to test it. The buttons exist
    // in either case and are just hidden.
    QVERIFY(!card.GetCheckBox());
    QVERIFY(card.EditButton()->isHidden());
    QVERIFY(card.DeleteButton()->isHidden());
    FaceShowPictrueWdt full(1, true, true, false, 0);
    QVERIFY(full.GetCheckBox());
    // isHidden tells whether a widget was hidden explicitly. isVisible would be false for both
    // cards, as neither is ever shown.
    QVERIFY(!full.EditButton()->isHidden());
}

void FaceShowPictrueWdtTest::buttonsReportTheKey()
{
    // The key is 7 * 2^32 + 9 = 30064771081. Cut to 32 bits it would arrive as 9, so this shows
    // that the signals carry the full width.
    const COMMON_ID key = (COMMON_ID(7) << 32) | 9;
    FaceShowPictrueWdt card(key, true, true, false, 0);
    QSignalSpy edited(&card, &FaceShowPictrueWdt::sig_editFaceInfo);
    QSignalSpy deleted(&card, &FaceShowPictrueWdt::sig_delFaceShowPictrue);
    QSignalSpy checked(&card, &FaceShowPictrueWdt::checkStateChanged);
    QTest::mouseClick(card.EditButton(), Qt::LeftButton);
    QTest::mouseClick(card.DeleteButton(), Qt::LeftButton);
    card.GetCheckBox()->click();
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.first().first().toLongLong(), key);
    QCOMPARE(deleted.first().first().toLongLong(), key);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(card.GetKey(), key);
}

void FaceShowPictrueWdtTest::frameLooks()
{
    StyleSheet* styles = StyleSheet::GetInstance();
    // If the skin gives equal texts for these looks, the comparisons below could not tell them
    // apart, so the test is skipped.
    if (styles->GetStyle(562) == styles->GetStyle(564)
        || styles->GetStyle(562) == styles->GetStyle(563))
        QSKIP("the skin gives the card's looks no styles of their own");
    FaceShowPictrueWdt card(1, true, true, false, 0);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCOMPARE(frameStyle(card), styles->GetStyle(562));
    // The events are sent directly, so the result does not depend on where the real pointer is.
    QApplication::sendEvent(&card, &enter);
    QCOMPARE(frameStyle(card), styles->GetStyle(563));
    QApplication::sendEvent(&card, &leave);
    QCOMPARE(frameStyle(card), styles->GetStyle(562));
    card.SetChecked(true);
    // Passing the pointer over a selected card must end in the selected look 564, not in the
    // normal one.
    QApplication::sendEvent(&card, &enter);
    QApplication::sendEvent(&card, &leave);
    QCOMPARE(frameStyle(card), styles->GetStyle(564));
    QVERIFY(!card.GetCheckBox()->isChecked()); // the highlight is not the check mark
}

void FaceShowPictrueWdtTest::cleanupTestCase()
{
    stopSite();
}

HALVERN_TEST_MAIN(FaceShowPictrueWdtTest)
#include "tst_face_show_pictrue_wdt.moc"
