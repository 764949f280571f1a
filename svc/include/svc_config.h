#pragma once

// Numbered configuration records (svc_sys_config.h has the ids and types).

#include "svc_export.h"
#include "svc_sys_config.h"

#include <QString>

#include <string>

class HALVERN_SVC_EXPORT SvcConfig
{
public:
    // Fills the record of that id; on any failure the record is left untouched.
    // One exception: a stored secret that the installation's key no longer
    // opens (the key file lost or replaced) reads as empty while every other
    // field is filled, and the call returns 6 so that nothing uses the empty
    // text as the secret.
    int GetSysConfig(int id, void* record) const;
    // 0 = stored. 2 for values out of range (a secret holding a NUL included),
    // 6 when a secret cannot be encrypted because the key file is unusable.
    int SetSysConfig(int id, void* record);
    int ResetSysConfig(int id);

    // The configuration package: a zip file holding a manifest and one JSON
    // file per record (records 0, 1, 2, 3, 100, 102, 200, 201, 202, 203, 204,
    // 901, 1000 and 1100), without the read-only records and without any
    // stored password. The file is written whole or not at all.
    int ExportSysConfig(const QString& path);
    // Checks the whole package (entry names, sizes, known records, field
    // types and ranges) and keeps a copy in the data folder; nothing is
    // kept when any part of it is refused. The running library goes on with
    // its records: the package takes effect at the next start
    // (TakeImportCfgEffect), stored passwords kept.
    int ImportSysConfig(const QString& path);

    // Storage of local recordings. Sizes of disks in decimal GB
    // (1,000,000,000 bytes) of the disk that holds path, or would hold it
    // once made; 0 or a non-zero code when no disk answers for it.
    int GetCruDiskTotalSpace(std::string path, unsigned long long& gb);
    int GetCruDiskFreeSpace(std::string path, unsigned long long& gb);
    // Bytes of every file under the folder (links not followed); 0 when it
    // does not exist.
    unsigned long long GetDirFileSize(const QString& folder);
    // Local recordings now being written.
    int GetWndRecordMapSize();
    // The folder, quota and file size the local-recording writer keeps to.
    int SaveCruRecordInfo(std::string folder, unsigned long long storageGb, unsigned int fileSizeMb,
                          bool overwrite);
};
