#pragma once

// "Import Data": persons from a face-person file into the chosen libraries.
// The import runs in a worker on the dialog's own thread; the dialog shows
// its progress, lists every person that failed for a library with the
// reason, opens the failure file, and stops the import when it is closed.

#include "dialogs/dialog_ex.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QVector>

class CustomProgressBar;
class CustomTableWdt;
class ImportBackground;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

class FaceImportDlg : public DialogEx
{
    Q_OBJECT

public:
    // The failed persons the table lists; the count above it and the
    // failure file take in the rest.
    static constexpr int kMaxShownFailures = 10000;

    // worker: the import worker to run (the dialog owns it); null runs the
    // face-person import.
    FaceImportDlg(COMMON_ID libId, const QVector<int>& templateKinds, QWidget* parent = nullptr,
                  ImportBackground* worker = nullptr);
    ~FaceImportDlg() override;

    void SetTargetLibIds(const QList<COMMON_ID>& ids);
    // accessPersons: the failed persons are persons of access terminals
    // (No., IC card and remarks in place of gender, birth and origin).
    void InitResultColumns(bool accessPersons = false);
    // The file to import, as Browse sets it.
    void SetFilePath(const QString& path);
    bool IsFinished() const { return m_finished; }

    CustomTableWdt* FailureTable() const { return m_table; }
    QLabel* FailedLabel() const { return m_lblFailed; }
    QPushButton* ImportButton() const { return m_btnUpload; }
    QPushButton* CloseButton() const { return m_btnClose; }
    QWidget* ProgressFrame() const { return m_progressFrame; }

signals:
    void download_template();
    void RefreshLater(bool busy, bool bRefresh = true);
    void SigStopImport();
    void import_file(QString strFileName);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void on_btnFailedRecords_clicked();
    void OnShowImportMsg(QString strErrMsg);
    void OnShowFailedPerson(CFaceInfo person, CBatchTaskResult result);
    void OnSetProgress(int nProgress);
    void OnCloseWindow() override;

private:
    QString CellText(int kind, const CFaceInfo& person, const CBatchTaskResult& result) const;
    void ShowFailedCount();

    QThread* m_thread = nullptr;
    ImportBackground* m_worker = nullptr;
    bool m_accessPersons = false;
    bool m_finished = true;
    int m_failedCount = 0;
    bool m_countPending = false;
    QVector<int> m_resultKinds;

    QLineEdit* m_path = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QPushButton* m_btnUpload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_progressFrame = nullptr;
    CustomProgressBar* m_progress = nullptr;
    QLabel* m_lblFailed = nullptr;
    CustomTableWdt* m_table = nullptr;
};
