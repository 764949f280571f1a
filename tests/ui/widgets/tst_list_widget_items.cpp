// Record-carrying list items of the live pages and the plate recognition
// record they keep: the item's copy and the record's pictures stay apart from
// the record they were made from.
#include "test_env.h"

#include "widgets/pic_table_widget.h"

#include <QListWidget>
#include <QtTest>

namespace {

// The bytes come as a QByteArray built with an explicit length, so the picture is compared by its
// full content, not up to a zero byte.
CPicFile Picture(const char* path, const QByteArray& bytes)
{
    CPicFile pic;
    pic.path = path;
    pic.bytes = bytes;
    return pic;
}

CVehicleRecordLogInfo VehicleRecord()
{
    CVehicleRecordLogInfo r;
    r.bPassing = true;
    r.nAlarmType = 1;
    r.lRecordId = 77;
    r.nSnapTime = 1700000000;
    r.strChnName = "Gate \xe5\x8d\x97";
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // "A12345" would be read as part of the last escape.
    r.strPlateNo = "\xe4\xba\xac"
                   "A12345";
    r.fSpeed = 60.5f;
    // The length counts two leading bytes and five letters. No split is needed, as p is not a hex
    // digit; "face" in FaceRecord starts with one and is split.
    r.picPlate = Picture("plate.jpg", QByteArray("\xff\xd8plate", 7));
    r.picBig = Picture("scene.jpg", QByteArray("\xff\xd8scene", 7));
    return r;
}

CFaceRecordLogInfo FaceRecord()
{
    CFaceRecordLogInfo r;
    r.id = 77;
    r.chnName = "Gate";
    r.snapshot = Picture("face.jpg", QByteArray("\xff\xd8"
                                                "face",
                                                6));
    return r;
}

} // namespace

class TestListWidgetItems : public QObject
{
    Q_OBJECT

private slots:
    void vehicleRecordCopyIsIndependent()
    {
        const CVehicleRecordLogInfo original = VehicleRecord();
        CVehicleRecordLogInfo copy = original;
        QCOMPARE(copy.picPlate, original.picPlate);
        QCOMPARE(copy.picBig, original.picBig);

        // QByteArray shares its buffer between copies until one is written to; data() on the copy
        // must detach it. Index 2 is the p after the two leading bytes.
        copy.picPlate.bytes.data()[2] = 'P'; // write in place through the copy
        copy.picBig.bytes.append("more");
        copy.picBig.path = "other.jpg";
        // The first character of the plate takes three bytes in UTF-8, so index 3 is the letter A.
        copy.strPlateNo[3] = 'B';
        QCOMPARE(original.picPlate.bytes, QByteArray("\xff\xd8plate", 7));
        QCOMPARE(original.picBig.bytes, QByteArray("\xff\xd8scene", 7));
        QCOMPARE(original.picBig.path, QString("scene.jpg"));
        QCOMPARE(original.strPlateNo, std::string("\xe4\xba\xac"
                                                  "A12345"));

        // Assignment to an existing record is a separate path from copy construction, so it is
        // checked on its own.
        CVehicleRecordLogInfo assigned;
        assigned = original;
        assigned.picPlate.Clear();
        QCOMPARE(original.picPlate.path, QString("plate.jpg"));
        QCOMPARE(original.picPlate.bytes.size(), 7);
    }

    // Both items join the list as plain items and keep what they were given
    // when the records they were made from change afterwards.
    void itemsJoinListAndKeepOwnCopy()
    {
        QListWidget list;
        CVehicleRecordLogInfo vehicle = VehicleRecord();
        CFaceRecordLogInfo face = FaceRecord();
        // Building an item with the list as parent appends it, and the list deletes it in the end,
        // so nothing here frees the items.
        auto* vehicleItem = new CustomVehicleListWidgetItem(&list, vehicle);
        auto* faceItem = new CustomListWidgetItem(&list, face);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0), vehicleItem);
        QCOMPARE(list.item(1), faceItem);
        QCOMPARE(vehicleItem->type(), int(QListWidgetItem::Type));
        QCOMPARE(faceItem->type(), int(QListWidgetItem::Type));

        // The source records are changed only after the items exist, so an item that merely
        // referred to its record would show 78 or the altered bytes.
        vehicle.lRecordId = 78;
        vehicle.picBig.bytes.data()[0] = 'x';
        vehicle.picPlate.path = "other.jpg";
        face.id = 78;
        face.snapshot.bytes.data()[0] = 'x';

        const CVehicleRecordLogInfo& kept = vehicleItem->GetRecord();
        QCOMPARE(kept.lRecordId, COMMON_ID(77));
        // The comparison uses a freshly built record, because the local one has been altered
        // above.
        QCOMPARE(kept.picBig, VehicleRecord().picBig);
        QCOMPARE(kept.picPlate, VehicleRecord().picPlate);
        QCOMPARE(kept.strPlateNo, VehicleRecord().strPlateNo);
        QCOMPARE(faceItem->GetRecord().id, COMMON_ID(77));
        QCOMPARE(faceItem->GetRecord().snapshot, FaceRecord().snapshot);
    }
};

HALVERN_TEST_MAIN(TestListWidgetItems)
#include "tst_list_widget_items.moc"
