#pragma once

#include "svc_beans_face.h"

#include <QList>
#include <QWidget>

namespace Ui {
class FaceConfigSelLib;
}

class FaceLibList;
class QButtonGroup;
class QListWidget;

// The choice of face libraries in the monitoring-task and add-to-library
// dialogs: the library tree with check boxes for any number of libraries and,
// unless built tree-only, a list of libraries with radio buttons for one. The
// list is built from the libraries read once at construction.
class FaceConfigSelLib : public QWidget
{
    Q_OBJECT

public:
    FaceConfigSelLib(bool treeOnly, QWidget* parent = nullptr);
    ~FaceConfigSelLib() override;

    // Replaces ids with the libraries checked in the tree.
    void GetSelectedLibIds(QList<qint64>& ids);
    // Rebuilds the single-choice list; a choice made before is dropped, except
    // that a fixed library comes back chosen.
    void FillLibraryList();
    // With an id above 0 the list holds only that library, chosen for good.
    void SetFixedLibrary(const qint64& libraryId);
    // Writes the chosen library's id into task.libId; unchanged when none is.
    void GetChosenLibrary(CFaceTaskInfo& task);
    void GetChosenLibraryMemberCount(int& count);

    FaceLibList* LibTree() const;
    QListWidget* LibraryList() const;

private:
    Ui::FaceConfigSelLib* ui = nullptr;
    QList<CFaceLibInfo> m_libs;
    qint64 m_fixedLibId = -1;
    QButtonGroup* m_group = nullptr;
    bool m_treeOnly = true;
};
