#pragma once

// Imports face persons from a face-person file, line by line, on a thread of
// its own: each line becomes a person added to every target library, a line
// that fails goes to the "Failure Records" file with its reason, and a stop
// request ends the import after the current line.

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSemaphore>
#include <QStringList>
#include <QVector>

#include <list>

Q_DECLARE_METATYPE(CFaceInfo)
Q_DECLARE_METATYPE(CBatchTaskResult)

class ImportFaceBackground : public QObject
{
    Q_OBJECT

public:
    // Fields of a line kept in the failure file (at least).
    static constexpr int kKeptFields = 12;

    ImportFaceBackground(COMMON_ID libId, const QVector<int>& kinds);

    void SetTargetLibs(const QList<COMMON_ID>& libIds) { m_targetLibs = libIds; }
    // Drops stop requests meant for an earlier import; the starter calls it
    // before it asks for the next one, so that a stop sent after the request
    // still counts.
    void ResetStop();
    // Where the failure file of the last import that failed a line lies: a
    // workbook after a workbook's import, else a CSV file.
    static QString FailureFilePath(bool workbook = false);

public slots:
    void OnImportFile(QString strFileName);
    // Runs on the caller's thread: the import stops after its current line.
    void OnStopImport();

signals:
    void show_error_msg(QString text);
    // One person that failed for one library (the result's lId).
    void show_failed_person(CFaceInfo person, CBatchTaskResult result);
    void set_progress(int percent);

private:
    bool ImportFile(const QString& path);
    int ParseRecord(const QStringList& header, const QStringList& fields,
                    const std::list<CCustomProperty>& attributes, CFaceInfo& person);
    int ParseColumn(int kind, const QString& value, CFaceInfo& person);
    void SaveFailureRecords(const QStringList& header, const QList<QStringList>& failed,
                            bool workbook);
    void Finish(const QString& text);

    QSemaphore m_stop;
    COMMON_ID m_libId = -1;
    QList<COMMON_ID> m_targetLibs;
    QVector<int> m_kinds;
};
