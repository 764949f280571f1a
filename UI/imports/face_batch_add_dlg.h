#pragma once

// Batch add: face pictures picked from disk become new persons of the chosen
// libraries. The operator completes each person in the member dialog; OK
// hands the persons to a worker on a thread of its own, which adds them to
// every target library and reports how many failed.

#include "dialogs/dialog_ex.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>

#include <list>
#include <memory>

class CustomCheck;
class CustomIconBtn;
class FaceLibMemberDlg;
class PicTableWidget;
class QPushButton;
class QThread;

using BatchResults = std::shared_ptr<const std::list<CBatchTaskResult>>;
Q_DECLARE_METATYPE(BatchResults)

// Adds batches on its own thread, one after the other. Each batch travels
// with its start request, so a second batch never overwrites one at work.
class FaceBatchAddThread : public QObject
{
    Q_OBJECT

public:
    // accessLibs: the target libraries are libraries of access terminals.
    explicit FaceBatchAddThread(QObject* parent = nullptr, bool accessLibs = false);
    ~FaceBatchAddThread() override;

    void Start(const QList<COMMON_ID>& libIds, const std::list<CFaceInfo>& persons);

signals:
    // Shared, so that a result whose dialog closed before it arrived is freed
    // with the dropped event.
    void face_add_result(BatchResults results);

private:
    void OnFaceBatchAdd(QList<COMMON_ID> libIds, std::list<CFaceInfo> persons);

    QThread* m_thread = nullptr;
    const bool m_accessLibs = false;
};

class FaceBatchAdddlg : public DialogEx
{
    Q_OBJECT

public:
    static constexpr int kMaxFacesWhileMonitored = 16;

    explicit FaceBatchAdddlg(QWidget* parent = nullptr);
    ~FaceBatchAdddlg() override;

    // The dialog of an access library's persons builds on this one.
    FaceBatchAdddlg(QWidget* parent, bool accessLibs);

    // The libraries that receive the next batch; empties the dialog.
    void SetTargetLibs(QList<COMMON_ID>& libIds);
    // Takes picked picture files as new faces; refused ones are reported.
    void AddPictureFiles(const QStringList& paths);

    int FaceCount() const { return m_faces.size(); }
    CFaceInfo& Face(int position) { return m_faces[position].second; }
    PicTableWidget* Grid() const { return m_grid; }
    CustomCheck* SelectAll() const { return m_allChk; }
    QPushButton* DeleteButton() const;
    QPushButton* OkButton() const { return m_btnOK; }
    FaceLibMemberDlg* MemberDialog() const { return m_memberDlg; }
    FaceBatchAddThread* Worker() const { return m_worker; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& memberIds, QList<COMMON_ID>& libIds);

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void slot_OndelFaceShowPictrue(COMMON_ID key);
    void slot_OnEditFaceInfo(COMMON_ID key);
    void slot_OnFaceInfoEdit(CFaceInfo& face);
    void slot_OnEditNext();
    void OnShowAddResult(BatchResults results);

private:
protected:
    // A person the worker may take: a face person needs a name and an ID No.
    virtual bool IsComplete(const CFaceInfo& face) const;
    // Whether at most kMaxFacesWhileMonitored faces may be added at a time.
    virtual bool LimitApplies() const;
    // Opens the person dialog on the face at m_editIndex (modal).
    virtual void OpenMemberDialog();
    // Loads the face at m_editIndex into the open person dialog.
    virtual void LoadIntoMemberDialog();

    QList<COMMON_ID> m_targetLibs;
    QList<QPair<int, CFaceInfo>> m_faces;
    int m_editIndex = 0;

private:
    struct Picked
    {
        QByteArray bytes;
        QString fileName;
    };
    void RebuildGrid(const QList<Picked>& picked);

    FaceLibMemberDlg* m_memberDlg = nullptr;
    FaceBatchAddThread* m_worker = nullptr;
    // Who was handed to the worker, by the item number each person carries
    // through the library into its result: a refusal names the person.
    QHash<int, QPair<QString, QString>> m_sent; // name, ID No.
    int m_nextItemNo = 1;

    CustomCheck* m_allChk = nullptr;
    CustomIconBtn* m_btnAdd = nullptr;
    CustomIconBtn* m_btnDel = nullptr;
    PicTableWidget* m_grid = nullptr;
    QPushButton* m_btnOK = nullptr;
};
