#pragma once

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QPixmap>
#include <QWidget>

namespace Ui {
class FaceAddToLibSnapInfo;
}

class QLabel;
class QLineEdit;

// The person page of the add-snapshot dialog: the snapshot beside the
// person's data (name, gender, birth, identity document, places) and the
// enabled custom attributes, placed two to a row below the fixed fields.
class FaceAddToLibSnapInfo : public QWidget
{
    Q_OBJECT

public:
    FaceAddToLibSnapInfo(const CPicFile& snapshot, QWidget* parent = nullptr);
    ~FaceAddToLibSnapInfo() override;

    // Fills face from the page; false (with a warning shown) when a required
    // field is empty.
    bool GetFaceInfo(CFaceInfo& face);

    // The picture as the page shows it: 158 wide when wider than the frame,
    // else 188 high; an empty picture stays as it is.
    static QPixmap ScalePicture(const QPixmap& picture, int labelHeight);

private:
    void PlaceCustomAttributes();
    QLabel* AttrLabel(int number) const;
    QLineEdit* AttrEdit(int number) const;

    Ui::FaceAddToLibSnapInfo* ui = nullptr;
    CPicFile m_snapshot;
};
