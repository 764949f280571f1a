#pragma once

#include "dialogs/dialog_ex.h"
#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QSet>

namespace Ui {
class FaceAddToLibDialog;
}

class FaceAddToLibSnapInfo;
class FaceConfigSelLib;

// Turns a face snapshot into a new person of one or more face libraries: a
// person page, then a page of libraries to check; OK adds the person, with
// the snapshot as face picture, to every checked library.
class FaceAddToLibDialog : public DialogEx
{
    Q_OBJECT

public:
    FaceAddToLibDialog(const CPicFile& snapshot, QWidget* parent = nullptr);
    ~FaceAddToLibDialog() override;

    FaceAddToLibSnapInfo* PersonPage() const { return m_personPage; }
    const CPicFile& Snapshot() const { return m_snapshot; }
    FaceConfigSelLib* LibraryPage() const { return m_libPage; }

public slots:
    void slotBtnPreClicked();
    void slotBtnNextClicked();
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

private:
    Ui::FaceAddToLibDialog* ui = nullptr;
    CPicFile m_snapshot;
    CFaceInfo m_face;
    QSet<qint64> m_doneLibs;
    FaceAddToLibSnapInfo* m_personPage = nullptr;
    FaceConfigSelLib* m_libPage = nullptr;
};
