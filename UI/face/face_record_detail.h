#pragma once

// The details panels of the face record pages: the scene picture with the
// face framed and the record's fields, the alarm page's with the matched
// person's data and custom attributes.

#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QPixmap>
#include <QWidget>

class PictureEnlarge;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace FaceRecordFields {

// A display-only field with its label in one row of a details grid.
QLineEdit* AddField(QWidget* parent, QGridLayout* grid, int row, const char* labelName,
                    const QString& text, const char* fieldName);

// "Unknown" for an unmeasured temperature, else one decimal and the sign of
// the configured unit ("36.5℃", "97.7℉").
QString TemperatureText(float celsius, const CPreventionParam& prevention);
// Converts a shown temperature to the other unit; a text without a unit sign
// ("Unknown") stays.
void ConvertTemperature(QLineEdit* field, bool celsius);
// "Mask", "No mask" or "Unknown".
QString MaskText(int mask);
// Shows a record's scene picture at width x height (height 0: the width's
// share of the picture's aspect) with its face framed, and the framed full
// picture to enlarge; the default face picture when there is none.
void ShowScene(PictureEnlarge* viewer, const CFaceRecordLogInfo& record, int width, int height);

} // namespace FaceRecordFields

class FaceRecordDetail : public QWidget
{
    Q_OBJECT
public:
    explicit FaceRecordDetail(QWidget* parent = nullptr);

    void SetRecord(const CFaceRecordLogInfo& record);
    void SetTemperatureUnit(bool celsius);

    PictureEnlarge* Viewer() const { return m_viewer; }
    QFrame* PersonFrame() const { return m_person; }
    QLineEdit* Field(const char* name) const;
    QLabel* PropertyLabel(int n) const;

private:
    PictureEnlarge* m_viewer;
    QFrame* m_person;
};
