#include "app/single_application.h"

#include "common/client_log.h"
#include "common/module_paths.h"
#include "common/window_placement.h"
#include "skin/style_sheet.h"
#include "skin/style_sheet_part.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QStyle>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr int kProbeTimeoutMs = 500;
constexpr int kServeTimeoutMs = 1000;

bool privateFolder(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & 077) == 0;
}

// A folder only this user can create entries in: the session's run-time
// folder, else one of our own in the temporary folder (made owner-only, and
// refused when someone else made it first).
QString lockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime))
        return QFile::decodeName(runtime);
    const QString own = QDir::tempPath() + QStringLiteral("/halvern-%1").arg(::geteuid());
    const QByteArray native = QFile::encodeName(own);
    ::mkdir(native.constData(), 0700);
    return privateFolder(native) ? own : QString();
}

// Reentrant: the start's warm-up thread names the lock while the GUI thread
// may do the same.
QString userName()
{
    struct passwd entry;
    struct passwd* pw = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &pw) != 0 || !pw || !pw->pw_name)
        return QString();
    return QString::fromLocal8Bit(pw->pw_name);
}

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
        UiLog(4, "UI/single_application", __LINE__,
              QStringLiteral("Skin picture missing: %1").arg(path));
    }
    UiLog(2, "UI/single_application", __LINE__,
          QStringLiteral("Skin %1: %2 picture files, %3 missing")
              .arg(skin, QString::number(pictures.size()), QString::number(missing)));
}

void logAnotherCopy(const QString& serverName)
{
    UiLog(3, "UI/single_application", __LINE__,
          QStringLiteral("Another copy of the client runs on this data folder (%1); this start "
                         "ends")
              .arg(serverName));
}

// The socket address of a lock's name; false when the name does not fit one.
bool lockAddress(const QString& serverName, sockaddr_un* address)
{
    const QByteArray path = QFile::encodeName(serverName);
    address->sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv, LockProbe probe)
    : QApplication(argc, argv)
{
    // Every window of the client: where it is, not where the window manager
    // first reported it, is where what opens over it is placed.
    WindowPlacement::KeepAskedPositions();
    m_strServerName = LockName(CCommonUtil::GetDefaultDataPath());
    if (probe == LockProbe::Here)
        ProbeRunningInstance();
}

QString SingleApplication::LockName(const QString& dataFolder)
{
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return QString();
    // One copy per data folder and user: other installations (other data
    // folders) start freely. Links resolved, so two spellings are one folder.
    QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(dataFolder).absoluteFilePath();
    const QByteArray key = QString::number(::geteuid()).toUtf8() + '\n' + userName().toUtf8() + '\n'
                           + canonical.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return folder + QStringLiteral("/halvern-") + QString::fromLatin1(hash.left(24));
}

bool SingleApplication::AnotherCopyAnswers(const QString& serverName)
{
    if (serverName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kProbeTimeoutMs))
        return false;
    socket.abort();
    logAnotherCopy(serverName);
    return true;
}

SingleApplication::LockState SingleApplication::ProbeLock(const QString& serverName)
{
    if (serverName.isEmpty())
        return LockState::Free;
    sockaddr_un address{};
    if (!lockAddress(serverName, &address))
        return LockState::Unknown;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return LockState::Unknown;
    // A copy that answers only sees a connection end, as it does for the
    // probe of every second start.
    LockState state = LockState::Answered;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        state = errno == ECONNREFUSED || errno == ENOENT ? LockState::Free : LockState::Unknown;
    ::close(fd);
    return state;
}

int SingleApplication::BindLock(const QString& serverName)
{
    sockaddr_un address{};
    if (serverName.isEmpty() || !lockAddress(serverName, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const auto bind = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    };
    // Left by a copy that was killed: nobody answered on it. (A copy that
    // came up meanwhile loses its name, as QLocalServer's own listen replaces
    // the file it finds.)
    bool bound = bind();
    if (!bound && errno == EADDRINUSE && ::unlink(address.sun_path) == 0)
        bound = bind();
    if (!bound || ::listen(fd, SOMAXCONN) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

void SingleApplication::TakeProbeAhead(LockState state)
{
    if (state == LockState::Answered) {
        logAnotherCopy(m_strServerName);
        m_bRunning = true;
        return;
    }
    // The full probe waits for a copy that is slow to answer before the
    // lock is taken over.
    if (state == LockState::Unknown)
        ProbeRunningInstance();
}

void SingleApplication::ServeOn(int socket)
{
    if (m_pLocalServer) {
        if (socket >= 0)
            ::close(socket);
        return;
    }
    if (socket < 0) {
        ListenHere();
        return;
    }
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this,
            &SingleApplication::newLocalConnection);
    if (!m_pLocalServer->listen(qintptr(socket))) {
        ::close(socket);
        delete m_pLocalServer;
        m_pLocalServer = nullptr;
        ListenHere();
    }
}

void SingleApplication::ProbeRunningInstance()
{
    if (AnotherCopyAnswers(m_strServerName)) {
        m_bRunning = true;
        return;
    }
    ListenHere();
}

void SingleApplication::ListenHere()
{
    if (m_strServerName.isEmpty()) {
        UiLog(4, "UI/single_application", __LINE__,
              QStringLiteral("No private folder for the single-copy lock; copies are not "
                             "counted"));
        return;
    }
    InitLocalServer();
}

void SingleApplication::InitLocalServer()
{
    m_pLocalServer = new QLocalServer(this);
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this,
            &SingleApplication::newLocalConnection);
    if (!m_pLocalServer->listen(m_strServerName)
        && m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A crashed copy left its socket file behind; nobody answered on it.
        QLocalServer::removeServer(m_strServerName);
        m_pLocalServer->listen(m_strServerName);
    }
    if (!m_pLocalServer->isListening())
        UiLog(4, "UI/single_application", __LINE__,
              QStringLiteral("Cannot hold the single-copy lock %1: %2")
                  .arg(m_strServerName, m_pLocalServer->errorString()));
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
    m_heldSheet.clear();
    const QString sheet = ReadStyleSheet();
    if (!sheet.isEmpty())
        SkinRestyle::Apply(sheet);
    CheckSkinPictures();
}

QString SingleApplication::ReadStyleSheet()
{
    return TakeStyleSheet(ReadSkinSheet());
}

SingleApplication::SkinSheet SingleApplication::ReadSkinSheet()
{
    SkinSheet read;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &read.record);
    const CCustomMainColor& color = read.record;
    StyleSheet* styles = StyleSheet::BuiltFrom(color);
    RefreshSkinIcons(QString::fromUtf8(color.skinName.c_str()));

    const QString path = CCommonUtil::GetModulePath() + QStringLiteral("res") + QDir::separator()
                         + color.styleSheetFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UiLog(4, "UI/single_application", __LINE__,
              QStringLiteral("Skin style sheet unreadable: %1").arg(path));
        logMissingPictures(QString::fromUtf8(color.skinName.c_str()), QString());
        return read;
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromUtf8(bytes);
    if (color.styleSheetFile == QLatin1String("style_white.qss"))
        text += QStringLiteral("QTableView::item:selected { background-color:#EAEAEA;}");
    styles->ReplaceColorKeys(text);
    read.sheet = ModulePaths::Resolve(text);
    return read;
}

bool SingleApplication::SkinSheet::IsOf(const CCustomMainColor& other) const
{
    return record.skinName == other.skinName && record.styleSheetFile == other.styleSheetFile
           && record.colorKeys == other.colorKeys && record.moduleColors == other.moduleColors;
}

QString SingleApplication::TakeStyleSheet(const SkinSheet& read)
{
    if (read.sheet.isEmpty())
        return QString(); // its pictures were checked as it was read
    m_picturesToCheck = true;
    m_pictureCheckSkin = QString::fromUtf8(read.record.skinName.c_str());
    m_pictureCheckSheet = read.sheet;
    m_takenRules = read.rules;
    return read.sheet;
}

namespace {

// Sets the held-back sheet once its window has been painted: queued, so that
// the first paint ends before the rest of the skin is parsed.
class WholeSheetAfterPaint : public QObject
{
public:
    explicit WholeSheetAfterPaint(SingleApplication* app)
        : QObject(app)
        , m_app(app)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(m_app, &SingleApplication::ApplyWholeStyleSheet,
                                      Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SingleApplication* m_app;
};

} // namespace

void SingleApplication::ApplyStyleSheetFirstTo(const QString& sheet, QWidget* window)
{
    if (sheet.isEmpty())
        return;
    if (!window) {
        m_heldSheet.clear();
        SkinRestyle::Apply(sheet);
        CheckSkinPictures();
        return;
    }
    m_heldSheet = sheet;
    const StyleSheetRules rules = std::move(m_takenRules);
    m_takenRules = StyleSheetRules();
    SkinRestyle::Apply(rules.Sheet() == sheet ? StyleSheetPartFor(rules, window)
                                              : StyleSheetPartFor(sheet, window));
    window->installEventFilter(new WholeSheetAfterPaint(this));
}

void SingleApplication::ApplyWholeStyleSheet()
{
    if (m_heldSheet.isEmpty())
        return;
    const QString sheet = m_heldSheet;
    m_heldSheet.clear();
    SkinRestyle::Apply(sheet);
    CheckSkinPictures();
}

void SingleApplication::CheckSkinPictures()
{
    if (!m_picturesToCheck)
        return;
    m_picturesToCheck = false;
    const QString sheet = m_pictureCheckSheet;
    m_pictureCheckSheet.clear();
    logMissingPictures(m_pictureCheckSkin, sheet);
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
        QFile in(source + name);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            UiLog(4, "UI/single_application", __LINE__,
                  QStringLiteral("svg image open(read):%1 failed").arg(name));
            continue;
        }
        QString text = QString::fromUtf8(in.readAll());
        in.close();
        StyleSheet::GetInstance()->ReplaceColorKeys(text);
        const QByteArray bytes = text.toUtf8();
        // A copy that already holds these colours stays: writing them all
        // again at every start cost about 100 ms before the login dialog.
        QFile current(target + name);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
            continue;
        current.close();
        QSaveFile copy(target + name);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
            UiLog(4, "UI/single_application", __LINE__,
                  QStringLiteral("svg image copy:%1 failed").arg(name));
    }
}

#include "moc_single_application.cpp"

// ---- skin restyle -----------------------------------------------------------

SkinRestyle* SkinRestyle::Instance()
{
    // Owned by the application; the widgets it waits for remove it as their
    // filter when they die.
    static QPointer<SkinRestyle> instance;
    if (!instance) {
        instance = new SkinRestyle;
        instance->setParent(qApp);
    }
    return instance;
}

void SkinRestyle::Apply(const QString& sheet)
{
    if (!qApp || qApp->styleSheet() == sheet)
        return;
    SkinRestyle* self = Instance();
    self->m_last = Counts();
    if (qApp->styleSheet().isEmpty()) {
        // The first sheet: Qt polishes each widget once.
        qApp->setStyleSheet(sheet);
        return;
    }
    // When the application's style changes Qt restyles the widgets marked
    // polished and sends every widget a style change, on which most widgets
    // ask the new style for their sizes: over a second for the 20,000
    // widgets of a logged-in main window, of which a few hundred show. A
    // widget out of sight loses the mark, is spared the event and gets both
    // on its next show.
    self->m_waiting.clear();
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all) {
        if (w->windowType() == Qt::Desktop)
            continue;
        if (w->isVisible()) {
            if (w->testAttribute(Qt::WA_WState_Polished))
                ++self->m_last.restyled;
            continue;
        }
        w->setAttribute(Qt::WA_WState_Polished, false);
        // Installing a filter twice keeps one.
        w->installEventFilter(self);
        self->m_waiting.insert(w);
    }
    self->m_last.waiting = self->m_waiting.size();
    // Taking the old sheet off and setting the new one is one pass over the
    // widgets each; an update of the sheet in place is a pass per ancestor.
    qApp->installEventFilter(self);
    qApp->setStyleSheet(QString());
    qApp->setStyleSheet(sheet);
    qApp->removeEventFilter(self);
    self->m_waiting.clear();
}

SkinRestyle::Counts SkinRestyle::LastCounts()
{
    return Instance()->m_last;
}

bool SkinRestyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StyleChange && m_waiting.contains(watched))
        return true;
    if (event->type() == QEvent::Show && watched->isWidgetType() && !m_waiting.contains(watched)) {
        auto* w = static_cast<QWidget*>(watched);
        w->removeEventFilter(this);
        if (!w->testAttribute(Qt::WA_WState_Polished)) {
            // Restyled before its first paint with the skin in force now, as
            // a widget made now would be.
            w->style()->unpolish(w);
            w->style()->polish(w);
            w->setAttribute(Qt::WA_WState_Polished, true);
        }
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &change);
    }
    return QObject::eventFilter(watched, event);
}
