#pragma once

// The configuration package (export, checked import, staging) and the
// storage figures of local recordings.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <string>

namespace svc {

// The records a package holds, in the order they are written.
const std::vector<int>& packageRecordIds();

// Where an accepted package waits for the next start.
QString stagedPackagePath();

// Reads and checks a whole package. 0 with the fields of every record it
// holds (no secret among them), else a code with the reason in why.
int readConfigPackage(const QByteArray& zip, std::map<int, QJsonObject>& records, QString& why);

// Applies a staged package, if one waits, in one store transaction, keeping
// the stored passwords; the staged file goes only after the commit. A staged
// file that cannot be read or checked is set aside and logged.
void takeStagedConfigPackage();

// The recording settings the local-recording writer keeps to.
struct LocalRecordQuota
{
    std::string folder;
    unsigned long long storageGb = 0;
    unsigned int fileSizeMb = 0;
    bool overwrite = true;
};
LocalRecordQuota localRecordQuota();
// The local-recording writer registers each recording it writes while it runs.
void localRecordingStarted(long long key);
void localRecordingStopped(long long key);

} // namespace svc
