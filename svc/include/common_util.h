#pragma once

// Static helpers of the library: folders, file names, IP conversion and the
// encryption of stored secrets.

#include "svc_export.h"

#include <QString>
#include <QStringList>

#include <string>

class HALVERN_SVC_EXPORT CCommonUtil
{
public:
    // The application (module) folder, ending with a separator. The variable
    // HALVERN_MODULE_DIR moves it (tests, installed layouts).
    static QString GetModulePath();
    // The per-user data folder, ending with a separator; created on first use.
    // The variable HALVERN_DATA_DIR moves it, so installations and tests stay apart.
    static QString GetDefaultDataPath();
    static QString GetPicTempDir();      // picture folder (maps)
    static QString GetLitPicTempDir();    // thumbnail folder
    static void FindPicFilesInDir(const QString& dir, QStringList& files);
    // Short server version: the first three dot-separated parts of the text.
    static QString GetSubVersion(const QString& text);
    // A file name in folder like base that is not taken yet ("a.jpg", "a(1).jpg", ...).
    static QString GenSameFileName(const QString& folder, const QString& base);
    static QString GetFilePath(const QString& path);
    static QString GetFileName(const QString& path);
    static int FindFileExists(const QString& path);   // 1 = exists
    // The form of a path to show to the operator or to hand to SelectAssignedFile.
    static void ConvertFolderPath(const QString& in, QString& out);
    // Shows the file in the system's file browser (its folder opened).
    static void SelectAssignedFile(const QString& file);

    // Dotted IPv4 text to a number, first octet most significant; 0 when invalid.
    static unsigned int ToULongIp(const std::string& ip);

    // Stored form of a secret (authenticated encryption with the installation's
    // key) and back. An empty text stays empty; a text that does not decrypt
    // gives an empty text.
    static QString ClearTextEncrypt(const QString& clear);
    static QString ClearTextDecrypt(const QString& stored);
    static void Encrypt(const std::string& clear, std::string& out);
    static void Decrypt(const std::string& stored, std::string& out);

    static QString GetLocalTimeString(int secs);   // "yyyy-MM-dd hh:mm:ss"
    static void GetCurTime(int& secs);
};
