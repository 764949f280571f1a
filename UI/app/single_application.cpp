#include "app/single_application.h"

#include "app/app_log.h"
#include "common/module_paths.h"
#include "skin/style_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int kProbeTimeoutMs = 500;
constexpr int kServeTimeoutMs = 1000;

// A skin whose picture files are missing (an incomplete installation, a module
// folder moved without its res/) looks broken without any error; one log line
// names each missing file, and one line sums the skin's pictures up. A file is
// looked for as Qt will look for it, relative ones against the working folder.
void logMissingPictures(const QString& skin, const QString& sheet)
{
    QStringList pictures = ModulePaths::Pictures(sheet) + StyleSheet::GetInstance()->PictureFiles();
    pictures.removeDuplicates();
    int missing = 0;
    for (const QString& path : qAsConst(pictures)) {
        if (QFileInfo::exists(path))
            continue;
        ++missing;
        AppLog(4, "UI/single_application", __LINE__,
               QStringLiteral("Skin picture missing: %1").arg(path));
    }
    AppLog(2, "UI/single_application", __LINE__,
           QStringLiteral("Skin %1: %2 picture files, %3 missing")
               .arg(skin)
               .arg(pictures.size())
               .arg(missing));
}

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_strServerName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ProbeRunningInstance();
}

void SingleApplication::ProbeRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_strServerName, QIODevice::ReadWrite);
    if (socket.waitForConnected(kProbeTimeoutMs)) {
        m_bRunning = true;
        socket.abort();
        return;
    }
    InitLocalServer();
}

void SingleApplication::InitLocalServer()
{
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this,
            &SingleApplication::newLocalConnection);
    if (!m_pLocalServer->listen(m_strServerName)
        && m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A crashed copy left its socket file behind; nobody answered on it.
        QLocalServer::removeServer(m_strServerName);
        m_pLocalServer->listen(m_strServerName);
    }
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* socket = m_pLocalServer->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(kServeTimeoutMs);
    delete socket;
    if (m_pActivationWindow)
        m_pActivationWindow->activateWindow();
}

void SingleApplication::LoadStyleSheet()
{
    CCustomMainColor color;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &color);
    StyleSheet* styles = StyleSheet::GetInstance();
    styles->Init();
    RefreshSkinIcons(QString::fromUtf8(color.skinName.c_str()));

    const QString path = CCommonUtil::GetModulePath() + QStringLiteral("res") + QDir::separator()
                         + color.styleSheetFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AppLog(4, "UI/single_application", __LINE__,
               QStringLiteral("Skin style sheet unreadable: %1").arg(path));
        logMissingPictures(QString::fromUtf8(color.skinName.c_str()), QString());
        return;
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromUtf8(bytes);
    if (color.styleSheetFile == QLatin1String("style_white.qss"))
        text += QStringLiteral("QTableView::item:selected { background-color:#EAEAEA;}");
    styles->ReplaceColorKeys(text);
    text = ModulePaths::Resolve(text);
    setStyleSheet(text);
    file.close();
    logMissingPictures(QString::fromUtf8(color.skinName.c_str()), text);
}

void SingleApplication::RefreshSkinIcons(const QString& skinFolder)
{
    const QString module = CCommonUtil::GetModulePath();
    const QString source = module + QStringLiteral("res/custom_pic/") + skinFolder
                           + QLatin1Char('/');
    const QString target = module + QStringLiteral("res/custom_pic/svg/");
    QDir().mkpath(target);
    const QStringList entries = QDir(source).entryList();
    for (const QString& name : entries) {
        if (!name.contains(QLatin1String(".svg")))
            continue;
        const QString copy = target + name;
        if (QFile::exists(copy))
            QFile::remove(copy);
        if (!QFile::copy(source + name, copy)) {
            AppLog(4, "UI/single_application", __LINE__,
                   QStringLiteral("svg image copy:%1 failed").arg(name));
            continue;
        }
        QFile file(copy);
        // Copies keep the source's permissions; the copy must be writable.
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            AppLog(4, "UI/single_application", __LINE__,
                   QStringLiteral("svg image open(read):%1 failed").arg(name));
            continue;
        }
        QString text = QString::fromUtf8(file.readAll());
        StyleSheet::GetInstance()->ReplaceColorKeys(text);
        file.close();
        file.resize(0);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            AppLog(4, "UI/single_application", __LINE__,
                   QStringLiteral("svg image open(write):%1 failed").arg(name));
            continue;
        }
        file.write(text.toUtf8());
        file.close();
    }
}
