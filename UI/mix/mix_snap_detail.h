#pragma once

// The details of a live snapshot: the scene picture the library resolves on
// demand beside one of three attribute blocks (face and person, non-motor
// vehicle, motor vehicle). Previous and Next ask the live view for the
// neighbouring snapshot of the kind shown; the live view fills it again.

#include "dialogs/dialog_ex.h"
#include "texts/mix_detection_texts.h"

class PictureEnlarge;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class MixDetectLiveFormSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kNoKind = 255;
    static constexpr int kFaceRows = 7;

    explicit MixDetectLiveFormSnapDetail(QWidget* parent = nullptr);
    ~MixDetectLiveFormSnapDetail() override;

    void SetSnapInfo(const MixDetectionSnapInfo& snap, bool hasPrevious, bool hasNext);
    void SetPersonInfo(const CStructPersonInfo& person, bool hasPrevious, bool hasNext);
    void SetFaceInfo(const CStructFaceInfo& face, bool hasPrevious, bool hasNext);
    void SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& vehicle, bool hasPrevious,
                                bool hasNext);
    void SetMotorVehicleInfo(const CStructVehicleInfo& vehicle, bool hasPrevious, bool hasNext);

    int KindShown() const { return m_kind; }
    PictureEnlarge* Scene() const { return m_scene; }
    // The value field of a row of a block, found by its object name.
    QString Field(const char* name) const;
    bool IsFieldShown(const char* name) const;
    QString FaceRowTitle(int row) const;

signals:
    void show_pre(MIXDETECTION_TYPE_E kind);
    void show_next(MIXDETECTION_TYPE_E kind);

private slots:
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void on_btnCancel_clicked();

private:
    void ShowBlock(QFrame* block);
    void ShowSmall(QLabel* label, const QByteArray& bytes, const char* placeholder);
    void SetSourceAndTime(const QString& source, int time);
    void SetNav(bool hasPrevious, bool hasNext);
    void SetFaceRow(int row, const QString& title, const QString& value);
    void SetText(const char* name, const QString& value);

    int m_kind = kNoKind;
    PictureEnlarge* m_scene = nullptr;
    QFrame* m_faceBlock = nullptr;
    QFrame* m_nonMotorBlock = nullptr;
    QFrame* m_vehicleBlock = nullptr;
    QLabel* m_blockTitle = nullptr;
    QLabel* m_facePic = nullptr;
    QLabel* m_personPic = nullptr;
    QLabel* m_nonMotorPic = nullptr;
    QLabel* m_vehiclePic = nullptr;
    QLabel* m_platePic = nullptr;
    QLabel* m_faceTitles[kFaceRows] = {};
    QLineEdit* m_faceValues[kFaceRows] = {};
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
};
