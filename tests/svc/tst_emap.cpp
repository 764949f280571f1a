// The e-map in the library: maps nest through hot zones up to layer 6,
// deleting a zone takes its whole subtree, each map keeps its view, element
// links are checked, placed sources report their alarms until cleared, and the
// picture store keeps decoded copies of its own. Events 55, 56 and 60 come
// from a library thread.

#include "../../svc/src/alarm_hooks.h"
#include "batch_items.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_beans_emap.h"
#include "svc_codes.h"
#include "test_env.h"

#include <QImage>
#include <QtTest>

#include <list>

using HalvernTest::lib;

using HalvernTest::items;
using HalvernTest::results;

namespace {

CEmapPointBean zone(long long parent, long long picture, const std::string& name = "Floor")
{
    CEmapPointBean p;
    p.lParentId = parent;
    p.strName = name;
    p.nType = 1;
    p.lLinkId = picture;
    return p;
}

CEmapPointBean spot(long long map, long long link, int chnType, int x = 10, int y = -20)
{
    CEmapPointBean p;
    p.lParentId = map;
    p.strName = "Spot";
    p.nType = 0;
    p.lLinkId = link;
    p.nChnType = chnType;
    p.nX = x;
    p.nY = y;
    p.nColor = 2;
    return p;
}

QString writeImage(const QString& name, const char* format, QSize size = QSize(64, 48))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    const QString path = HalvernTest::dataDir() + name;
    if (!img.save(path, format))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int pictureCount()
{
    std::list<CEmapPic> pics;
    lib()->PicQueryElement(pics);
    return int(pics.size());
}

QStringList storedFiles()
{
    QStringList files;
    CCommonUtil::FindPicFilesInDir(CCommonUtil::GetPicTempDir(), files);
    return files;
}

} // namespace

class EmapTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesImport_data();
    void picturesImport();
    void copyOutlivesTheOriginal();
    void mapsNestUpToLayerSix();
    void elementsChangeAndAnnounce();
    void deletingAZoneTakesItsSubtree();
    void linksAreChecked();
    void placedSourcesReportAlarmsUntilCleared();
    void deletingAPictureTakesItsMaps();
    void previewUserKeepsViewsButCannotEdit();

private:
    long long newPicture(const QString& name = QStringLiteral("plan"));

    long long m_cam1 = -1;
    long long m_cam2 = -1;
    long long m_dev1 = -1;
};

void EmapTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = HalvernTest::firstChannelOf("Camera 01");
    m_cam2 = HalvernTest::firstChannelOf("Camera 02");
    m_dev1 = HalvernTest::deviceNamed("Camera 01");
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_dev1 > 0);
}

long long EmapTest::newPicture(const QString& name)
{
    CEmapPic pic;
    pic.strName = name;
    pic.strPath = writeImage(name + ".png", "PNG");
    if (lib()->PicAddElement(pic) != 0)
        return -1;
    return pic.lId;
}

void EmapTest::picturesImport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content"); // an image format, "text" or "padded"
    QTest::addColumn<int>("bytes");       // padded: the file's size
    QTest::addColumn<int>("nameChars");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("storedSuffix");
    QTest::newRow("jpeg") << "a.jpg"
                          << "JPEG" << 0 << 8 << 0 << "jpg";
    QTest::newRow("png named .jpg") << "b.jpg"
                                    << "PNG" << 0 << 8 << 0 << "png";
    QTest::newRow("bmp") << "c.bmp"
                         << "BMP" << 0 << 8 << 0 << "bmp";
    QTest::newRow("text named .jpg") << "d.jpg"
                                     << "text" << 0 << 8 << 5028 << "";
    QTest::newRow("20 MiB exactly") << "e.jpg"
                                    << "padded" << 20971520 << 8 << 0 << "jpg";
    QTest::newRow("one byte more") << "f.jpg"
                                   << "padded" << 20971521 << 8 << 2097 << "";
    QTest::newRow("64 characters") << "g.png"
                                   << "PNG" << 0 << 64 << 0 << "png";
    QTest::newRow("65 characters") << "h.png"
                                   << "PNG" << 0 << 65 << 2140 << "";
    QTest::newRow("empty name") << "i.png"
                                << "PNG" << 0 << 0 << 2139 << "";
}

void EmapTest::picturesImport()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(int, bytes);
    QFETCH(int, nameChars);
    QFETCH(int, expected);
    QFETCH(QString, storedSuffix);
    QString path;
    if (content == "text") {
        path = HalvernTest::dataDir() + file;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all\n");
    } else if (content == "padded") {
        path = writeImage(file, "JPEG", QSize(32, 32));
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(int(bytes - f.size()), '\0'));
        f.close();
        QCOMPARE(QFileInfo(path).size(), qint64(bytes));
    } else {
        path = writeImage(file, content.toLatin1().constData());
    }
    const int before = pictureCount();
    const QStringList filesBefore = storedFiles();
    CEmapPic pic;
    pic.strName = QString(nameChars, QLatin1Char('p'));
    pic.strPath = path;
    QCOMPARE(lib()->PicAddElement(pic), expected);
    if (expected != 0) {
        QCOMPARE(pictureCount(), before);
        QCOMPARE(storedFiles(), filesBefore);
        return;
    }
    QCOMPARE(pictureCount(), before + 1);
    QVERIFY(pic.lId > 0 && pic.lId < (1LL << 31));
    QCOMPARE(pic.strFileName, QStringLiteral("%1.%2").arg(pic.lId).arg(storedSuffix));
    QCOMPARE(QFileInfo(pic.strPath).fileName(), pic.strFileName);
    QVERIFY(pic.strPath != path);
    CEmapPic back;
    QCOMPARE(lib()->PicGetElement(pic.lId, back), 0);
    QCOMPARE(back.strName, pic.strName);
    QCOMPARE(back.strPath, pic.strPath);
    QVERIFY(!QImage(back.strPath).isNull());
}

void EmapTest::copyOutlivesTheOriginal()
{
    const QString original = writeImage("moving.bmp", "BMP", QSize(30, 20));
    CEmapPic pic;
    pic.strName = "moving";
    pic.strPath = original;
    QCOMPARE(lib()->PicAddElement(pic), 0);
    QVERIFY(QFile::remove(original));
    CEmapPic back;
    QCOMPARE(lib()->PicGetElement(pic.lId, back), 0);
    QCOMPARE(QImage(back.strPath).size(), QSize(30, 20));
}

void EmapTest::mapsNestUpToLayerSix()
{
    EventRecorder events(EVENT_GROUP_EMAP);
    const long long picture = newPicture();
    QVERIFY(picture > 0);
    long long parent = 0;
    QList<long long> maps;
    for (int layer = 0; layer <= 6; ++layer) {
        CEmapPointBean z = zone(parent, picture, "Layer " + std::to_string(layer));
        QCOMPARE(lib()->EmapAddElement(z), 0);
        QVERIFY(z.lId > 0 && z.lId < (1LL << 31));
        CEmapBean m;
        QCOMPARE(lib()->EmapGetElement(z.lId, m), 0);
        QCOMPARE(m.nLayer, layer);
        QCOMPARE(m.lLinkId, picture);
        maps << z.lId;
        parent = z.lId;
    }
    CEmapPointBean tooDeep = zone(maps.last(), picture);
    QCOMPARE(lib()->EmapAddElement(tooDeep), int(SvcErr::RANGE_EXCEEDED));
    CEmapPointBean onSix = spot(maps.last(), m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(onSix), 0);
    CEmapPointBean onFive = zone(maps[5], picture, "Second on five");
    QCOMPARE(lib()->EmapAddElement(onFive), 0);

    // The top-level maps in the order added, the root map first.
    std::list<CEmapPointBean> top;
    QCOMPARE(lib()->EmapGetHotZone(0, top), 0);
    QVERIFY(!top.empty());
    QCOMPARE(top.front().lId, maps.first());
    // Map 5 lists its zones first, then its spots.
    CEmapPointBean spotOnFive = spot(maps[5], m_cam2, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(spotOnFive), 0);
    CEmapBean five;
    QCOMPARE(lib()->EmapGetElement(maps[5], five), 0);
    QList<long long> order;
    for (const CEmapPointBean& p : five.listPoints)
        order << p.lId;
    QCOMPARE(order, (QList<long long>{maps[6], onFive.lId, spotOnFive.lId}));

    // Event 55 names the map whose elements changed, 0 for the top level.
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::EMAP_CHANGED, 0, 0, 0)));
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::EMAP_CHANGED, maps[5], 0, 0)));
    QVERIFY(events.allOffThread(QThread::currentThread()));

    // The parent must be a map; a spot never stands at the top level.
    CEmapPointBean orphan = spot(spotOnFive.lId, m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(orphan), int(SvcErr::NOT_FOUND));
    CEmapPointBean topSpot = spot(0, m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(topSpot), int(SvcErr::INVALID_PARAM));
    CEmapPointBean noPicture = zone(0, 999999);
    QCOMPARE(lib()->EmapAddElement(noPicture), int(SvcErr::NOT_FOUND));

    auto del = items({maps.first()});
    QCOMPARE(lib()->EmapDelHotZones(del), 0);
}

void EmapTest::elementsChangeAndAnnounce()
{
    const long long picture = newPicture();
    CEmapPointBean map = zone(0, picture, "Hall");
    QCOMPARE(lib()->EmapAddElement(map), 0);
    CEmapPointBean s = spot(map.lId, m_cam1, CHN_TYPE_VIDEO, 100, 200);
    QCOMPARE(lib()->EmapAddElement(s), 0);

    EventRecorder events(EVENT_GROUP_EMAP);
    s.nX = -300;
    s.nY = 40;
    s.nColor = 4;
    s.strName = "Door camera";
    QCOMPARE(lib()->EmapModifyElement(s), 0);
    CEmapPointBean back;
    QCOMPARE(lib()->EmapGetElement(s.lId, back), 0);
    QCOMPARE(back.nX, -300);
    QCOMPARE(back.nY, 40);
    QCOMPARE(back.nColor, 4);
    QCOMPARE(back.strName, std::string("Door camera"));
    QCOMPARE(back.nChnType, int(CHN_TYPE_VIDEO));
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::EMAP_CHANGED, map.lId, 0, 0)));

    CEmapPointBean bad = back;
    bad.strName = std::string(65, 'n');
    QCOMPARE(lib()->EmapModifyElement(bad), int(SvcErr::NAME_TOO_LONG));
    QCOMPARE(lib()->EmapGetElement(s.lId, back), 0);
    QCOMPARE(back.strName, std::string("Door camera"));

    // The view of each map comes back with it.
    QCOMPARE(lib()->EmapModifyMapPos(map.lId, 120, -7, 431), 0);
    CEmapBean m;
    QCOMPARE(lib()->EmapGetElement(map.lId, m), 0);
    QCOMPARE(m.nHPos, 120);
    QCOMPARE(m.nVPos, -7);
    QCOMPARE(m.nZoom, 431);
    QCOMPARE(lib()->EmapModifyMapPos(map.lId, 0, 0, 451), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->EmapModifyMapPos(s.lId, 0, 0, 400), int(SvcErr::NOT_FOUND));

    CEmapPointBean found;
    QCOMPARE(lib()->EmapGetRelatedPoint(m_cam1, found), 0);
    QCOMPARE(found.lId, s.lId);
    QCOMPARE(found.lParentId, map.lId);
    QCOMPARE(lib()->EmapGetRelatedPoint(m_cam2 + 1000, found), int(SvcErr::NOT_FOUND));

    auto del = items({map.lId});
    QCOMPARE(lib()->EmapDelHotZones(del), 0);
}

void EmapTest::deletingAZoneTakesItsSubtree()
{
    const long long picture = newPicture();
    CEmapPointBean root = zone(0, picture, "Site");
    QCOMPARE(lib()->EmapAddElement(root), 0);
    CEmapPointBean building = zone(root.lId, picture, "Building");
    QCOMPARE(lib()->EmapAddElement(building), 0);
    CEmapPointBean floor = zone(building.lId, picture, "Floor");
    QCOMPARE(lib()->EmapAddElement(floor), 0);
    CEmapPointBean cam = spot(floor.lId, m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(cam), 0);
    CEmapPointBean keep = spot(root.lId, m_cam2, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(keep), 0);

    // Spots and zones are deleted by their own operations only.
    auto wrongKind = items({building.lId, keep.lId});
    QCOMPARE(lib()->EmapDelHotPoints(wrongKind), 0);
    QCOMPARE(results(wrongKind), (QList<int>{8, 0}));
    CEmapPointBean gone;
    QCOMPARE(lib()->EmapGetElement(keep.lId, gone), int(SvcErr::NOT_FOUND));

    EventRecorder events(EVENT_GROUP_EMAP);
    auto del = items({building.lId, 999999});
    QCOMPARE(lib()->EmapDelHotZones(del), 0);
    QCOMPARE(results(del), (QList<int>{0, 8}));
    for (long long id : {building.lId, floor.lId, cam.lId})
        QCOMPARE(lib()->EmapGetElement(id, gone), int(SvcErr::NOT_FOUND));
    CEmapBean site;
    QCOMPARE(lib()->EmapGetElement(root.lId, site), 0);
    QVERIFY(site.listPoints.empty());
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::EMAP_CHANGED, root.lId, 0, 0)));
    // A map below the deleted zone went too.
    QTRY_COMPARE(events.count(SvcEvent::EMAP_RELOAD), 1);

    auto last = items({root.lId});
    QCOMPARE(lib()->EmapDelHotZones(last), 0);
    auto none = items({});
    QCOMPARE(lib()->EmapDelHotZones(none), int(SvcErr::INVALID_PARAM));
}

void EmapTest::linksAreChecked()
{
    const long long picture = newPicture();
    CEmapPointBean map = zone(0, picture, "Links");
    QCOMPARE(lib()->EmapAddElement(map), 0);
    CEmapPointBean camera = spot(map.lId, m_cam1, CHN_TYPE_VIDEO);
    CEmapPointBean device = spot(map.lId, m_dev1, CHN_TYPE_DEVICE);
    CEmapPointBean lost = spot(map.lId, m_cam2 + 5000, CHN_TYPE_VIDEO);
    for (CEmapPointBean* p : {&camera, &device, &lost})
        QCOMPARE(lib()->EmapAddElement(*p), 0);
    QCOMPARE(lib()->EmapCheckLinkChannel(camera), 1);
    QCOMPARE(lib()->EmapCheckLinkChannel(device), 1);
    QCOMPARE(lib()->EmapCheckLinkChannel(lost), 0);
    QCOMPARE(lib()->EmapCheckLinkChannel(map), 1);
    // The element stays stored all the same.
    CEmapPointBean back;
    QCOMPARE(lib()->EmapGetElement(lost.lId, back), 0);

    auto del = items({map.lId});
    QCOMPARE(lib()->EmapDelHotZones(del), 0);
}

void EmapTest::placedSourcesReportAlarmsUntilCleared()
{
    const long long picture = newPicture();
    CEmapPointBean map = zone(0, picture, "Alarms");
    QCOMPARE(lib()->EmapAddElement(map), 0);

    // Alarms from before a spot was placed are history, not open alarms.
    QCOMPARE(svc::raiseAlarm(1, m_cam1, 1), 0);
    CEmapPointBean camera = spot(map.lId, m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(camera), 0);
    CEmapPointBean device = spot(map.lId, m_dev1, CHN_TYPE_DEVICE);
    QCOMPARE(lib()->EmapAddElement(device), 0);
    std::list<long long> open;
    QCOMPARE(lib()->EmapGetRelatedAlarm(camera.lId, open), 0);
    QVERIFY(open.empty());

    EventRecorder events(EVENT_GROUP_EMAP);
    long long first = 0;
    long long second = 0;
    QCOMPARE(svc::raiseAlarm(1, m_cam1, 1, 0, &first), 0);
    QCOMPARE(svc::raiseAlarm(1, m_cam1, 2, 0, &second), 0);
    QTRY_COMPARE(events.count(SvcEvent::EMAP_ALARM_STATE), 2);
    QVERIFY(events.allOffThread(QThread::currentThread()));
    QCOMPARE(lib()->EmapGetRelatedAlarm(camera.lId, open), 0);
    QCOMPARE(open, (std::list<long long>{first, second}));
    // The device's spot carries the alarms of its channels too.
    QCOMPARE(lib()->EmapGetRelatedAlarm(device.lId, open), 0);
    QCOMPARE(open, (std::list<long long>{first, second}));
    CAlarmBean alarm;
    QCOMPARE(lib()->AlarmGetElement(open.back(), alarm), 0);
    QCOMPARE(alarm.sourceId, m_cam1);

    // An alarm of a source on no map changes no map.
    events.clear();
    QCOMPARE(svc::raiseAlarm(1, m_cam2, 1), 0);
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(SvcEvent::EMAP_ALARM_STATE), 0);

    QCOMPARE(lib()->EmapClearAlarm(camera.lId), 0);
    QTRY_COMPARE(events.count(SvcEvent::EMAP_ALARM_STATE), 1);
    QCOMPARE(lib()->EmapGetRelatedAlarm(camera.lId, open), 0);
    QVERIFY(open.empty());
    QCOMPARE(lib()->EmapGetRelatedAlarm(device.lId, open), 0);
    QCOMPARE(int(open.size()), 2);
    QCOMPARE(lib()->EmapClearAlarm(999999), int(SvcErr::NOT_FOUND));

    auto del = items({map.lId});
    QCOMPARE(lib()->EmapDelHotZones(del), 0);
}

void EmapTest::deletingAPictureTakesItsMaps()
{
    const long long shown = newPicture(QStringLiteral("shown"));
    const long long other = newPicture(QStringLiteral("other"));
    CEmapPointBean top = zone(0, other, "Top");
    QCOMPARE(lib()->EmapAddElement(top), 0);
    CEmapPointBean child = zone(top.lId, shown, "Child");
    QCOMPARE(lib()->EmapAddElement(child), 0);
    CEmapPointBean grandChild = zone(child.lId, other, "Grandchild");
    QCOMPARE(lib()->EmapAddElement(grandChild), 0);
    CEmapPic pic;
    QCOMPARE(lib()->PicGetElement(shown, pic), 0);
    QVERIFY(QFile::exists(pic.strPath));

    EventRecorder events(EVENT_GROUP_EMAP);
    auto del = items({shown, 999999});
    QCOMPARE(lib()->PicDelElements(del), 0);
    QCOMPARE(results(del), (QList<int>{0, 8}));
    QVERIFY(!QFile::exists(pic.strPath));
    CEmapPointBean gone;
    QCOMPARE(lib()->EmapGetElement(child.lId, gone), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->EmapGetElement(grandChild.lId, gone), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->EmapGetElement(top.lId, gone), 0);
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::EMAP_CHANGED, top.lId, 0, 0)));
    QTRY_COMPARE(events.count(SvcEvent::EMAP_RELOAD), 1);

    auto last = items({top.lId});
    QCOMPARE(lib()->EmapDelHotZones(last), 0);
}

void EmapTest::previewUserKeepsViewsButCannotEdit()
{
    const long long picture = newPicture();
    CEmapPointBean map = zone(0, picture, "Viewer's");
    QCOMPARE(lib()->EmapAddElement(map), 0);
    CEmapPointBean camera = spot(map.lId, m_cam1, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(camera), 0);

    CUserBean u;
    u.name = "mapviewer";
    u.password = "Viewer-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {SvcRight::EMAP_PREVIEW};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("mapviewer", "Viewer-Pw-1", 0), 0);

    CEmapPointBean another = spot(map.lId, m_cam2, CHN_TYPE_VIDEO);
    QCOMPARE(lib()->EmapAddElement(another), int(SvcErr::NO_PERMISSION));
    camera.nX = 5;
    QCOMPARE(lib()->EmapModifyElement(camera), int(SvcErr::NO_PERMISSION));
    auto del = items({camera.lId});
    QCOMPARE(lib()->EmapDelHotPoints(del), int(SvcErr::NO_PERMISSION));
    auto delPic = items({picture});
    QCOMPARE(lib()->PicDelElements(delPic), int(SvcErr::NO_PERMISSION));
    CEmapPic pic;
    pic.strName = "mine";
    pic.strPath = writeImage("viewer.png", "PNG");
    QCOMPARE(lib()->PicAddElement(pic), int(SvcErr::NO_PERMISSION));
    // Viewing keeps the view and clears alarms.
    QCOMPARE(lib()->EmapModifyMapPos(map.lId, 1, 2, 410), 0);
    QCOMPARE(lib()->EmapClearAlarm(camera.lId), 0);

    QCOMPARE(lib()->SessionLogout(), 0);
    std::list<CEmapPointBean> top;
    QVERIFY(lib()->EmapGetHotZone(0, top) != 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    auto cleanup = items({map.lId});
    QCOMPARE(lib()->EmapDelHotZones(cleanup), 0);
}

HALVERN_TEST_MAIN(EmapTest)
#include "tst_emap.moc"
