#pragma once

// The details panel of the pass-through records page: the scene picture with
// the face framed, and the source, time, mask and temperature of the record.

#include "svc_beans_face.h"

#include <QWidget>

class PictureEnlarge;
class QLineEdit;

class FaceRecordPassingDetial : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordPassingDetial(QWidget* parent = nullptr);

    void SetRecord(const CFaceRecordLogInfo& record);
    void SetTemperatureUnit(bool celsius);

    PictureEnlarge* Viewer() const { return m_viewer; }
    QLineEdit* Field(const char* name) const;

private:
    PictureEnlarge* m_viewer;
};
