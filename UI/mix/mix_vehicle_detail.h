#pragma once

// A side panel with one stored motor-vehicle record: the vehicle photo (or,
// without one, the plate number as a caption), the scene picture and the
// record's texts. The vehicle search shows it beside its cards for the card
// the operator clicks.

#include "svc_behaviour.h"

#include <QPixmap>
#include <QWidget>

class PictureEnlarge;
class QFrame;
class QLabel;

class MixDectectionVehDetail : public QWidget
{
    Q_OBJECT
public:
    explicit MixDectectionVehDetail(QWidget* parent = nullptr);
    ~MixDectectionVehDetail() override;

    void SetMotorVehicleInfo(const CStructVehicleRecordLogInfo& record);
    // Empties pictures and values; the photo section keeps its caption.
    void ClearInfo();

    PictureEnlarge* Scene() const { return m_scene; }
    PictureEnlarge* Photo() const { return m_photo; }
    QLabel* PhotoCaption() const { return m_caption; }
    QFrame* PhotoSection() const { return m_photoSection; }
    // A value label by its object name ("oNum", ...).
    QString Value(const char* name) const;

private:
    QLabel* ValueLabel(const char* name) const;

    QFrame* m_photoSection = nullptr;
    QLabel* m_caption = nullptr;
    PictureEnlarge* m_photo = nullptr;
    PictureEnlarge* m_scene = nullptr;
    QPixmap m_photoPixmap;
};
