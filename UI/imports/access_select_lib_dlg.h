#pragma once

// The dialog in which the operator checks face libraries of the access
// terminals. Choosing callers read the checked libraries afterwards; adding
// callers hand it the persons collected in the person dialog, and OK adds
// them to every checked library, while "Previous" returns to that dialog.

#include "dialogs/dialog_ex.h"

#include "svc_beans_face.h"

#include <QList>

#include <list>

class AccessFaceLibList;

namespace Ui {
class AccessSelectLibDlg;
}

class AccessSelectLibDlg : public DialogEx
{
    Q_OBJECT
public:
    AccessSelectLibDlg(qint64 libId, bool addPersons, QWidget* parent = nullptr);
    ~AccessSelectLibDlg() override;

    void AddFaceInfo(const CFaceInfo& person);
    void GetSelectedLibs(QList<qint64>& out) const;
    void SetTreeStyleMode(int mode);
    AccessFaceLibList* LibList() const;

signals:
    void sigBtnPreClicked(CFaceInfo& person);

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();
    void slotTreeRefreshed();
    void slotCheckChanged();
    void slotBtnPreClicked();

private:
    // With no library checked: offers to create one on the terminals that
    // hold none (those the operator checked, or all when none holds one) and
    // checks what was made. False when nothing can be used.
    bool OfferNewLibraries(QList<qint64>& libs);

    Ui::AccessSelectLibDlg* ui = nullptr;
    QList<qint64> m_libIds;
    bool m_bAddPersons = false;
    std::list<CFaceInfo> m_persons;
};
