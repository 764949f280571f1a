// The main window's file of live screens: per user, the layout of every live
// screen and what each pane showed, written at every save of the window state
// and read after every login.

#include "frame/frame.h"

#include "common/client_log.h"
#include "common/ini_store.h"
#include "common/service.h"
#include "common_util.h"
#include "frame/auxiliary_monitor_form.h"
#include "live/live_form.h"
#include "service_manager.h"
#include "svc_beans_device.h"
#include "svc_codes.h"

#include <QSettings>

namespace {

constexpr int kMaxPanes = 64;
constexpr int kPlayNone = 0;
constexpr int kPlayChannel = 2;
constexpr int kPlaySequence = 6;
constexpr int kObjectNotFound = 8;

// The live screens the file is read for, in reading order.
constexpr int kLiveScreens[] = {0, 2, 3, 4};

bool recordSwitchOn()
{
    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    return info.paneRecordFlag == 1;
}

QString paneKey(const char* name, int pane)
{
    return QStringLiteral("live%1%2").arg(pane).arg(QLatin1String(name));
}

long long toInt64(const QVariant& v)
{
    bool ok = false;
    const long long n = v.toLongLong(&ok);
    return ok ? n : 0;
}

int toInt(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

// Only a true value reads as true: text that is neither "true" nor a number
// does not count as set.
bool toFlag(const QVariant& v)
{
    if (v.type() == QVariant::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return toInt(text) != 0;
}

// A user name is part of a file name: path separators in it must not lead
// the file elsewhere.
QString fileNamePart(const QString& user)
{
    QString part;
    for (QChar c : user) {
        if (c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            part += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            part += c;
    }
    return part;
}

} // namespace

int Frame::liveScreenOf(int page)
{
    switch (page) {
    case TAB_PAGE_LIVE1: return 0;
    case TAB_PAGE_LIVE2: return 2;
    case TAB_PAGE_LIVE3: return 3;
    case TAB_PAGE_LIVE4: return 4;
    default: return -1;
    }
}

PageForm* Frame::livePageOf(int screen) const
{
    for (int page = TAB_PAGE_LIVE1; page <= TAB_PAGE_LIVE4; ++page)
        if (liveScreenOf(page) == screen)
            return m_pages[page];
    return nullptr;
}

QString Frame::screenViewsPath()
{
    CUserBean user;
    svc()->SessionQueryUserInfo(user);
    const QString name = fileNamePart(QString::fromUtf8(user.name.c_str()));
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("%1_screen.ini").arg(name);
}

void Frame::writeScreenViews(const std::map<int, CViewBean>& views)
{
    const QString path = screenViewsPath();
    const bool written = IniStore::Rewrite(path, [&views](QSettings& settings) {
        for (const auto& entry : views) {
            settings.beginGroup(QStringLiteral("screen%1").arg(entry.first));
            writeScreenView(entry.second, settings);
            settings.endGroup();
        }
    });
    if (!written)
        UiLog(4, "UI/frame", __LINE__, QString("Failed to write [%1]").arg(path));
}

void Frame::writeScreenView(const CViewBean& view, QSettings& settings)
{
    const bool recordOn = recordSwitchOn();
    for (const auto& entry : view.resources) {
        const int pane = entry.first;
        if (pane < 0 || pane >= kMaxPanes)
            continue;
        const CViewRes& res = entry.second;
        long long resId = -1;
        QString regCode;
        int playType = kPlayNone;
        int stream = SVC_ANY_STREAM;
        bool record = false;
        if (res.resType != 0) {
            resId = res.patrolId;
            playType = kPlaySequence;
            stream = 0;
        } else if (res.chnId > 0) {
            resId = res.chnId;
            playType = kPlayChannel;
            stream = res.streamType;
            regCode = QString::fromUtf8(res.regCode.c_str());
            record = res.enableRecord != 0;
        }
        settings.setValue(paneKey("ResId", pane), resId);
        settings.setValue(paneKey("RegCode", pane), regCode);
        settings.setValue(paneKey("PlayType", pane), playType);
        settings.setValue(paneKey("Stream", pane), stream);
        if (recordOn)
            settings.setValue(paneKey("EnableRecord", pane), record);
    }
    settings.setValue(QStringLiteral("layout"), view.layout);
}

void Frame::readScreenViews(std::map<int, CViewBean>& views)
{
    views.clear();
    QSettings settings(screenViewsPath(), QSettings::IniFormat);
    // A file Qt cannot parse holds nothing worth restoring.
    const bool usable = settings.status() == QSettings::NoError;
    for (int screen : kLiveScreens) {
        // A fresh record per screen: a screen without a group must not take
        // the layout of the screen read before it.
        CViewBean view;
        if (usable)
            readScreenView(screen, view, settings);
        views[screen] = view;
    }
}

void Frame::readScreenView(int screen, CViewBean& view, QSettings& settings)
{
    const bool recordOn = recordSwitchOn();
    view.resources.clear();
    settings.beginGroup(QStringLiteral("screen%1").arg(screen));
    if (settings.childKeys().isEmpty()) {
        settings.endGroup();
        return;
    }
    for (int pane = 0; pane < kMaxPanes; ++pane) {
        long long resId = toInt64(settings.value(paneKey("ResId", pane)));
        const QString regCode = settings.value(paneKey("RegCode", pane)).toString();
        const int playType = toInt(settings.value(paneKey("PlayType", pane)));
        const int stream = toInt(settings.value(paneKey("Stream", pane)));
        const bool record = recordOn
                            && toFlag(settings.value(paneKey("EnableRecord", pane), false));
        CViewRes res;
        if (playType == kPlaySequence) {
            res.resType = 1;
            res.patrolId = static_cast<qint32>(resId & 0xffffffffLL);
        } else if (playType == kPlayChannel) {
            // Identifiers saved by older versions carry a device group in
            // their upper half; once that group is gone only the lower half
            // names the channel. A channel of today carries its slot there:
            // an identifier that names a channel is kept as it is.
            const long long upper = static_cast<qint32>(resId >> 32);
            CChannelBean known;
            if (upper != 0 && svc()->GetChnInfo(resId, known) != 0) {
                CGroupBean group;
                if (svc()->GroupGetElement(upper, group) == kObjectNotFound)
                    resId = static_cast<qint32>(resId & 0xffffffffLL);
            }
            res.resType = 0;
            res.chnId = resId;
            res.streamType = stream;
            res.regCode = regCode.toUtf8().toStdString();
            res.enableRecord = record ? 1 : 0;
        } else {
            continue;
        }
        view.resources[pane] = res;
    }
    view.layout = toInt(settings.value(QStringLiteral("layout")));
    settings.endGroup();
}

QList<int> Frame::storedLiveScreens() const
{
    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    const bool restoreAux = startup.restoreWindows != 0;
    QList<int> screens;
    for (int page = 0; page < TAB_PAGE_COUNT; ++page) {
        const int screen = liveScreenOf(page);
        if (screen < 0 || !IsPageOffered(page))
            continue;
        bool inAux = false;
        for (AuxiliaryMonitorForm* aux : m_auxList)
            inAux = inAux || aux->GetTabPages().contains(TAB_PAGE_E(page));
        if (restoreAux || !inAux)
            screens << screen;
    }
    return screens;
}

void Frame::saveLiveViews()
{
    std::map<int, CViewBean> views;
    for (int screen : storedLiveScreens()) {
        // A live page open as a tab saves what its screen shows; until then
        // the screen restored at login is what the operator left: it is
        // written back unchanged.
        auto* live = qobject_cast<LiveForm*>(livePageOf(screen));
        if (live && live->IsOpened()) {
            CViewBean view;
            live->GetCurrentView(view);
            views[screen] = view;
            continue;
        }
        const auto kept = m_liveViews.find(screen);
        if (kept != m_liveViews.end())
            views[screen] = kept->second;
    }
    writeScreenViews(views);
}

void Frame::restoreLiveViews()
{
    std::map<int, CViewBean> views;
    readScreenViews(views);
    m_liveViews.clear();
    m_liveViewsShown.clear();
    for (int screen : storedLiveScreens()) {
        const auto found = views.find(screen);
        if (found == views.end())
            continue;
        m_liveViews[screen] = found->second;
        // The stored windows are played as they are (a window list, not one
        // of the default views that fill every pane); a screen never stored
        // keeps its start layout.
        auto* live = qobject_cast<LiveForm*>(livePageOf(screen));
        if (live && !found->second.resources.empty()) {
            m_liveViewsShown.insert(screen);
            CViewBean view = found->second;
            view.kind = 1;
            live->OnPlayView(view);
        }
    }
}
