#pragma once

// "Import Data": persons from a face-person file into the chosen libraries.
// The import runs in a worker on the dialog's own thread; the dialog shows
// its progress, lists every person that failed for a library with the
// reason (the failure file holds those past the table's rows too), opens the
// failure file, and stops the import when it is closed.

#include "imports/import_dialog.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QVector>

class CustomTableWdt;

class FaceImportDlg : public ImportDialog
{
    Q_OBJECT

public:
    // worker: the import worker to run (the dialog owns it); null runs the
    // face-person import.
    FaceImportDlg(COMMON_ID libId, const QVector<int>& templateKinds, QWidget* parent = nullptr,
                  ImportBackground* worker = nullptr);
    ~FaceImportDlg() override;

    void SetTargetLibIds(const QList<COMMON_ID>& ids);
    // accessPersons: the failed persons are persons of access terminals
    // (No., IC card and remarks in place of gender, birth and origin).
    void InitResultColumns(bool accessPersons = false);
    bool IsFinished() const { return !IsImporting(); }

    CustomTableWdt* FailureTable() const { return m_table; }

public slots:
    void on_btnFailedRecords_clicked();
    void OnShowFailedPerson(CFaceInfo person, CBatchTaskResult result);
    void OnCloseWindow() override;

private:
    QString CellText(int kind, const CFaceInfo& person, const CBatchTaskResult& result) const;

    bool m_accessPersons = false;
    QVector<int> m_resultKinds;
    CustomTableWdt* m_table = nullptr;
};
