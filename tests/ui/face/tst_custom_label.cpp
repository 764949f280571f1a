#include "test_env.h"

#include "imports/custom_label.h"
#include "widgets/custom_btn.h"

#include <QGraphicsOpacityEffect>
#include <QtTest>

#include <vector>

namespace {

void sendEnter(QWidget* w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

CPicFile samplePicture()
{
    CPicFile pic;
    pic.path = QStringLiteral("/snap/2026/face-17.jpg");
    pic.bytes = QByteArray("\xff\xd8jpeg-bytes", 12);
    pic.id = "pic-17";
    return pic;
}

// What a click handed to the owner, through either signal.
struct OwnerRequests
{
    std::vector<CPicFile> pictures;
    std::vector<CFaceInfo> persons;

    void Watch(CustomLabel* label)
    {
        QObject::connect(
            label,
            static_cast<void (CustomLabel::*)(CPicFile&)>(&CustomLabel::sigBtnAddFaceToLibClick),
            [this](CPicFile& p) { pictures.push_back(p); });
        QObject::connect(
            label,
            static_cast<void (CustomLabel::*)(CFaceInfo&)>(&CustomLabel::sigBtnAddFaceToLibClick),
            [this](CFaceInfo& f) { persons.push_back(f); });
    }
};

} // namespace

// The snapshot label: its hover bar by source type and where its add button
// sends the request.
class TestCustomLabel : public QObject
{
    Q_OBJECT

private slots:
    void builtHidden()
    {
        CustomLabel label;
        auto* bar = HalvernTest::child<QWidget>(&label, "AddFaceToLibWdt");
        auto* btn = HalvernTest::child<CustomBtn>(&label, "PicAddSnapToLibBtn");
        QVERIFY(bar->isHidden());
        QCOMPARE(btn->parentWidget(), bar);
        QCOMPARE(btn->toolTip(), QStringLiteral("Add To Face Lib"));
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(bar->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.5);
        QVERIFY(label.PicFile().path.isEmpty() && label.PicFile().bytes.isEmpty());
    }

    void barAlongBottomEdge()
    {
        CustomLabel label;
        label.resize(141, 140);
        auto* bar = HalvernTest::child<QWidget>(&label, "AddFaceToLibWdt");
        auto* btn = HalvernTest::child<CustomBtn>(&label, "PicAddSnapToLibBtn");
        btn->resize(24, 21);
        label.SetSourceType(3);
        sendEnter(&label);
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->geometry(), QRect(0, 110, 141, 30));
        QCOMPARE(btn->pos(), QPoint((141 - 24) / 2, (30 - 21) / 2));
        sendLeave(&label);
        QVERIFY(bar->isHidden());

        // A label that grew since: the next enter follows its size.
        label.resize(100, 102);
        sendEnter(&label);
        QCOMPARE(bar->geometry(), QRect(0, 72, 100, 30));
    }

    void enterOnlyResizesForOtherSources()
    {
        CustomLabel label;
        label.resize(200, 150);
        auto* bar = HalvernTest::child<QWidget>(&label, "AddFaceToLibWdt");
        const QPoint before = bar->pos();
        label.SetSourceType(1);
        sendEnter(&label);
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->size(), QSize(200, 30));
        QCOMPARE(bar->pos(), before);
    }

    void barBySourceType_data()
    {
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<bool>("showsOnEnter");
        QTest::addColumn<bool>("hidesOnLeave");
        const struct
        {
            int type;
            bool shows;
            bool hides;
        } rows[] = {
            {0, false, false},  {1, false, false}, {2, true, true},   {3, true, true},
            {4, false, false},  {5, false, true},  {6, false, true},  {7, false, false},
            {8, true, true},    {9, true, true},   {10, false, true}, {11, false, false},
            {-1, false, false},
        };
        for (const auto& r : rows)
            QTest::addRow("type %d", r.type) << r.type << r.shows << r.hides;
    }

    // Leave is tested from a bar left up by an earlier source type 3, as when
    // the owner changes the record under the pointer.
    void barBySourceType()
    {
        QFETCH(int, sourceType);
        QFETCH(bool, showsOnEnter);
        QFETCH(bool, hidesOnLeave);
        CustomLabel label;
        label.resize(120, 120);
        auto* bar = HalvernTest::child<QWidget>(&label, "AddFaceToLibWdt");

        label.SetSourceType(sourceType);
        sendEnter(&label);
        QCOMPARE(!bar->isHidden(), showsOnEnter);

        label.SetSourceType(3);
        sendEnter(&label);
        label.SetSourceType(sourceType);
        sendLeave(&label);
        QCOMPARE(bar->isHidden(), hidesOnLeave);
    }

    void clickHandedToOwner_data()
    {
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<bool>("access");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("persons");
        QTest::newRow("face 9") << 9 << false << 1 << 0;
        QTest::newRow("face 8") << 8 << false << 1 << 0;
        QTest::newRow("access 8") << 8 << true << 0 << 1;
        QTest::newRow("access 9") << 9 << true << 0 << 1;
        QTest::newRow("face 1") << 1 << false << 0 << 0;
        QTest::newRow("face 10") << 10 << false << 0 << 0;
    }

    void clickHandedToOwner()
    {
        QFETCH(int, sourceType);
        QFETCH(bool, access);
        QFETCH(int, pictures);
        QFETCH(int, persons);
        CustomLabel label;
        OwnerRequests got;
        got.Watch(&label);
        label.SetSourceType(sourceType);
        label.SetAccessMode(access);
        label.SetPicFile(samplePicture());

        HalvernTest::child<CustomBtn>(&label, "PicAddSnapToLibBtn")->click();
        QCOMPARE(int(got.pictures.size()), pictures);
        QCOMPARE(int(got.persons.size()), persons);
        if (pictures)
            QVERIFY(got.pictures.front() == samplePicture());
        if (persons) {
            const CFaceInfo& p = got.persons.front();
            QVERIFY(p.picture == samplePicture());
            CFaceInfo expected;
            expected.picture = samplePicture();
            QVERIFY(p == expected);
        }
    }
};

HALVERN_TEST_MAIN(TestCustomLabel)
#include "tst_custom_label.moc"
