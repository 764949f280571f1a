#pragma once

// The details of a stored structured record, shared by the three record
// searches: the scene picture with camera and time beside the groups of the
// record's kind (face and person, person or non-motor vehicle, motor
// vehicle). Previous and Next ask the owner for the neighbouring record.

#include "dialogs/dialog_ex.h"

#include "svc_behaviour.h"

class PictureEnlarge;
class QFrame;
class QLabel;
class QPushButton;

class MixDetectionNoVehDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit MixDetectionNoVehDetail(QWidget* parent = nullptr);
    ~MixDetectionNoVehDetail() override;

    void SetFaceInfo(const CStructFaceRecordLogInfo& record, bool hasNext, bool hasPrevious);
    void SetNonMotorVehicleInfo(const CStructNoMotorVheicleRecordLogInfo& record, bool hasNext,
                                bool hasPrevious);
    void SetMotorVehicleInfo(const CStructVehicleRecordLogInfo& record, bool hasNext,
                             bool hasPrevious);

    PictureEnlarge* Scene() const { return m_scene; }
    QString Field(const char* name) const;
    bool IsFieldShown(const char* name) const;

signals:
    void sig_next();
    void sig_last();

private slots:
    void on_LastBtn_clicked();
    void on_NextBtn_clicked();
    void on_CloseBtn_clicked();

private:
    void ShowSmall(QLabel* label, const QByteArray& bytes);
    void SetText(const char* name, const QString& value);
    void SetPersonRows(const CStructPersonAttr& person);
    void SetRowShown(const char* name, bool shown);
    void SetCommon(const QString& source, int time, bool hasNext, bool hasPrevious);

    PictureEnlarge* m_scene = nullptr;
    QFrame* m_vehicleGroup = nullptr;
    QFrame* m_faceGroup = nullptr;
    QFrame* m_personGroup = nullptr;
    QLabel* m_facePic = nullptr;
    QLabel* m_personPic = nullptr;
    QLabel* m_vehiclePic = nullptr;
    QLabel* m_platePic = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_next = nullptr;
};
