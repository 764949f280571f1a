// Bursts of captures into the face live page: the lists show the latest
// records in order, each card with its own pictures, and the rows on show are
// filled again rather than a card made for each capture.

#include "face/face_live_form.h"
#include "face/face_record_text.h"
#include "face/face_snap_info_wdt.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/pic_table_widget.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <algorithm>

namespace {

QByteArray faceBurstJpeg(const QColor& colour)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Record i of a burst: matches and misses by turns, every third also a
// snapshot, two a second, each with pictures of colours of its own.
CFaceRecordLogInfo faceBurstRecord(int i)
{
    CFaceRecordLogInfo r;
    r.id = i;
    r.kind = i % 2 == 0 ? FaceRecordText::kMatchAlarm : FaceRecordText::kNotMatchAlarm;
    r.snapFlag = i % 3 == 0 ? 1 : 0;
    r.chnId = 5;
    r.chnName = "Gate " + std::to_string(i);
    r.time = 1000 + i / 2;
    r.similarity = 90;
    r.snapshot.id = "snap-" + std::to_string(i);
    r.snapshot.bytes = faceBurstJpeg(QColor::fromHsv(i * 37 % 360, 255, 220));
    if (r.kind == FaceRecordText::kMatchAlarm)
        r.person.picture.bytes = faceBurstJpeg(QColor::fromHsv((i * 37 + 180) % 360, 255, 120));
    return r;
}

QList<COMMON_ID> faceBurstIds(const QListWidget* list)
{
    QList<COMMON_ID> ids;
    for (int i = 0; i < list->count(); ++i)
        ids << static_cast<CustomListWidgetItem*>(list->item(i))->GetRecord().id;
    return ids;
}

QRgb faceBurstCentre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

QRgb faceBurstExpected(const QByteArray& bytes)
{
    const QImage image = FaceSnapInfoWdt::DecodePicture(bytes, FaceSnapInfoWdt::PictureSize(0))
                             .convertToFormat(QImage::Format_RGB32);
    return image.pixel(image.width() / 2, image.height() / 2);
}

// Counts the widgets made inside a list's viewport: the cards.
class FaceBurstCardCount : public QObject
{
public:
    using QObject::QObject;
    int made = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++made;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class FaceLiveBurstTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void burstsShowTheLatestInOrderWithTheirPictures();
    void cleanupTestCase();

private:
    // Hands records to the page as the library thread does, faster than the
    // page takes them.
    static void deliver(FaceLiveForm& page, int from, int to);
    static void checkCards(const QListWidget* list);
};

void FaceLiveBurstTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"FaceCaptureMs", 0}});
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void FaceLiveBurstTest::cleanupTestCase()
{
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
}

void FaceLiveBurstTest::deliver(FaceLiveForm& page, int from, int to)
{
    auto* bridge = page.findChild<ObserverBridgeBase*>(QString(), Qt::FindDirectChildrenOnly);
    auto* observer = dynamic_cast<IObserver<CEventBean>*>(bridge);
    QVERIFY(observer);
    for (int i = from; i <= to; ++i) {
        auto* record = new CFaceRecordLogInfo(faceBurstRecord(i));
        CEventBean e(SvcEvent::FACE_RECORD, 0, reinterpret_cast<long long>(record), 0);
        observer->Update(&e);
    }
}

void FaceLiveBurstTest::checkCards(const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row) {
        const CFaceRecordLogInfo& r =
            static_cast<CustomListWidgetItem*>(list->item(row))->GetRecord();
        auto* card = qobject_cast<FaceSnapInfoWdt*>(list->itemWidget(list->item(row)));
        QVERIFY(card);
        auto* face = card->findChild<QLabel*>(QStringLiteral("snapLabel"));
        QVERIFY(face);
        QCOMPARE(faceBurstCentre(face->pixmap(Qt::ReturnByValue)),
                 faceBurstExpected(r.snapshot.bytes));
        if (!r.snapFlag && r.kind == FaceRecordText::kMatchAlarm) {
            auto* library = card->findChild<QLabel*>(QStringLiteral("picLabel"));
            QVERIFY(library);
            QCOMPARE(faceBurstCentre(library->pixmap(Qt::ReturnByValue)),
                     faceBurstExpected(r.person.picture.bytes));
        }
        // A row filled again for another record shows that record's lines.
        QCOMPARE(card->LineLabel(1)->property("wholeText").toString(),
                 QString::fromStdString(r.chnName));
    }
}

void FaceLiveBurstTest::burstsShowTheLatestInOrderWithTheirPictures()
{
    FaceLiveForm page;
    page.resize(1600, 900);
    page.show();
    FaceBurstCardCount strip;
    page.SnapList()->viewport()->installEventFilter(&strip);

    // What the lists show of records 1 to last: the latest 20 snapshots, and
    // the latest 20 alarms by time, a miss before a match of the same second.
    auto expected = [](int last) {
        QList<COMMON_ID> snaps;
        QList<CFaceRecordLogInfo> alarms;
        for (int i = last; i >= 1; --i) {
            const CFaceRecordLogInfo r = faceBurstRecord(i);
            if (r.snapFlag && snaps.size() < FaceLiveForm::kMaxCards)
                snaps << r.id;
            alarms << r;
        }
        std::stable_sort(alarms.begin(), alarms.end(),
                         [](const CFaceRecordLogInfo& a, const CFaceRecordLogInfo& b) {
                             if (a.time != b.time)
                                 return a.time > b.time;
                             return a.kind == FaceRecordText::kNotMatchAlarm
                                    && b.kind != FaceRecordText::kNotMatchAlarm;
                         });
        QList<COMMON_ID> all;
        for (int i = 0; i < alarms.size() && all.size() < FaceLiveForm::kMaxCards; ++i)
            all << alarms[i].id;
        return qMakePair(snaps, all);
    };

    // The first burst fills the empty lists, the next one fills the rows on
    // show again; the last brings fewer new records than rows.
    int from = 1;
    for (int last : {30, 300, 310}) {
        deliver(page, from, last);
        from = last + 1;
        const auto shown = expected(last);
        QTRY_COMPARE(faceBurstIds(page.SnapList()), shown.first);
        QTRY_COMPARE(faceBurstIds(page.AllList()), shown.second);
        checkCards(page.SnapList());
        checkCards(page.AllList());
    }
    // 103 snapshots came: the strip made a card for each of its rows and a
    // few for the newest records of a refresh, and filled its rows again.
    QVERIFY2(strip.made >= FaceLiveForm::kMaxCards && strip.made <= 2 * FaceLiveForm::kMaxCards,
             qPrintable(QString::number(strip.made)));
    // Every record reached the page's records, not only those with cards.
    QCOMPARE(page.SnapRecords().last().id, COMMON_ID(309));
    QCOMPARE(page.MatchRecords().last().id, COMMON_ID(310));
}

HALVERN_TEST_MAIN(FaceLiveBurstTest)
#include "tst_face_live_burst.moc"
