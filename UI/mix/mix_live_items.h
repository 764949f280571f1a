#pragma once

// The snapshots of the mixed-traffic live view: a face item of its face list
// (face and person side by side, age, gender, glasses) and the cell of its
// snapshot table (a person, a non-motor vehicle with its first rider, or a
// motor vehicle with its plate, in six title/value rows). Both only show
// what the record carries; nothing is fetched but the make's name.

#include "texts/mix_detection_texts.h"

#include <QWidget>

class ElidedLabel;
class PictureEnlarge;
class QLabel;

// The sizes a picture is shown at, in whole pixels (division truncates).
namespace MixPictureFit {
// The picture in a box of bound x bound: the longer side relative to the
// label's own proportions takes the bound. An empty size means "missing".
QSize Box(const QSize& picture, const QSize& label, int bound);
// The picture bound pixels high.
QSize Height(const QSize& picture, int bound);
// The picture scaled to exactly that size (fast, the size keeps the proportions).
QPixmap Scaled(const QImage& picture, const QSize& size);
// The placeholder drawn at 60 x 60.
QPixmap Placeholder(const QString& path);
// The scene a record refers to, fetched from the library, 614 wide; the
// placeholder, unscaled on grey, when there is none.
void ShowScene(PictureEnlarge* viewer, const CAlarmSnapshotPic& scene, const QString& placeholder);
// A vehicle's pictures in the details: the vehicle at exactly 140 x 180, the
// plate fitted into its label.
void ShowVehicle(QLabel* vehicle, QLabel* plate, const QByteArray& vehicleBytes,
                 const QByteArray& plateBytes);
} // namespace MixPictureFit

class MixDetectionLiveFormFaceInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionLiveFormFaceInfo(QWidget* parent = nullptr);

    void SetFaceInfo(const CStructFaceInfo& face);

    QLabel* FacePicture() const { return m_face; }
    QLabel* PersonPicture() const { return m_person; }

private:
    QLabel* m_face = nullptr;
    QLabel* m_person = nullptr;
    ElidedLabel* m_age = nullptr;
    ElidedLabel* m_gender = nullptr;
    ElidedLabel* m_glasses = nullptr;
};

class MixDetectionLiveFormInfo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 6;

    explicit MixDetectionLiveFormInfo(QWidget* parent = nullptr);

    // A person (kind 0) or a non-motor vehicle (kind 2); other kinds change nothing.
    void SetSnapInfo(const MixDetectionSnapInfo& snap);
    void SetPersonInfo(const CStructPersonInfo& person);
    void SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& vehicle);
    void SetMotorVehicleInfo(const CStructVehicleInfo& vehicle);

    QLabel* MainPicture() const { return m_main; }
    QLabel* SecondPicture() const { return m_second; }
    QString Title(int row) const;
    QString Value(int row) const;

private:
    void SetRows(const QStringList& titles);
    void SetValue(int row, const QString& value);
    void ShowMainByHeight(const QByteArray& bytes, const QString& placeholder);

    QLabel* m_main = nullptr;
    QLabel* m_second = nullptr;
    ElidedLabel* m_titles[kRows] = {};
    ElidedLabel* m_values[kRows] = {};
};
