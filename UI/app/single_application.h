#pragma once

// The client's application object: keeps the client to one running copy per
// data folder and user through a local socket in a folder only the user can
// write, and loads the skin (icons with the skin's colours filled in, then
// the style sheet, put on through SkinRestyle).

#include "skin/style_sheet_part.h"
#include "svc_sys_config.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QLocalServer;

// SkinRestyle puts a new skin style sheet on the application without the
// cost of Qt's own sheet update, which repolishes every widget once for each
// of its ancestors (a widget 15 levels deep is restyled 15 times). The
// old sheet is taken off and the new one set, which restyles each widget on
// screen once; a widget out of sight (a hidden page, a closed menu or dialog)
// is left as it is and restyled when it is next shown, before it paints.
class SkinRestyle : public QObject
{
    Q_OBJECT
public:
    // What the last Apply did: the widgets restyled at once and those out
    // of sight, left to be restyled when shown.
    struct Counts
    {
        int restyled = 0;
        int waiting = 0;
    };

    // Sets the sheet on the application; nothing happens when it is already
    // the application's sheet.
    static void Apply(const QString& sheet);
    static Counts LastCounts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SkinRestyle() = default;
    static SkinRestyle* Instance();

    Counts m_last;
    // The widgets out of sight during an Apply.
    QSet<QObject*> m_waiting;
};

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    // Where the single-copy lock is probed and bound: by this object as it
    // is made, or ahead of it on another thread (the start's warm-up thread,
    // which does both off the GUI thread: making the lock's socket file
    // waits for the file system's journal, long on a busy disk). Made with
    // Ahead, this object does neither; TakeProbeAhead and ServeOn tell it
    // what was found.
    enum class LockProbe { Here, Ahead };
    explicit SingleApplication(int& argc, char** argv, LockProbe probe = LockProbe::Here);

    bool IsRunning() const { return m_bRunning; }
    void SetActivationWindow(QWidget* window) { m_pActivationWindow = window; }
    QWidget* ActivationWindow() const { return m_pActivationWindow; }
    QString ServerName() const { return m_strServerName; }

    // The lock of a data folder: a socket named by a hash of the folder's
    // path and the user, in the user's private run-time folder. Empty when
    // no such folder can be had.
    static QString LockName(const QString& dataFolder);
    // Whether a copy listens on that lock; logs the line that ends a start.
    static bool AnotherCopyAnswers(const QString& serverName);
    // What a probe of a lock found: no copy listens (a killed one may have
    // left its socket file), one accepted the connection, or the probe could
    // not tell.
    enum class LockState { Free, Answered, Unknown };
    static LockState ProbeLock(const QString& serverName);
    // A socket listening on the lock of that name, owner-only as the folder
    // it is in (LockName's); a socket file left there by a copy that no
    // longer listens goes first. -1 when none can be bound.
    static int BindLock(const QString& serverName);
    // The lock as probed ahead: another copy answered (the start ends, with
    // the line AnotherCopyAnswers logs), none did (ServeOn follows), or the
    // probe could not tell (this object probes and listens itself now).
    void TakeProbeAhead(LockState state);
    // Serves the lock on a socket BindLock bound, taken over; with none
    // (-1), listens itself.
    void ServeOn(int socket);

    // Sets the skin of the installation: its colours, pictures and sheet.
    void LoadStyleSheet();
    // The skin's colours and pictures as LoadStyleSheet sets them; its sheet
    // comes back resolved rather than set (empty when unreadable). The check
    // of the sheet's picture files waits for the sheet to be set whole
    // (CheckSkinPictures): it stats every file the skin names, which a
    // start's first window need not wait for.
    QString ReadStyleSheet();
    // A skin's sheet as ReadStyleSheet reads it, and the skin record it was
    // read from.
    struct SkinSheet
    {
        CCustomMainColor record;
        QString sheet; // empty when unreadable
        // The sheet read into its rules, where the reader did so (the
        // start's warm-up thread): the first window's part is cut from them.
        StyleSheetRules rules;
        // Whether the sheet was read from a record equal to other.
        bool IsOf(const CCustomMainColor& other) const;
    };
    // ReadStyleSheet's reading, on any thread and without the application
    // object: the start reads its sheet ahead on its warm-up thread.
    static SkinSheet ReadSkinSheet();
    // A sheet ReadSkinSheet read, taken as ReadStyleSheet's.
    QString TakeStyleSheet(const SkinSheet& read);
    // Sets the part of sheet that styles window as it is now, and the whole
    // sheet after window's first paint (or at ApplyWholeStyleSheet, which
    // comes first): the first window of the start shows without waiting for
    // the rules of every page.
    void ApplyStyleSheetFirstTo(const QString& sheet, QWidget* window);
    // The whole sheet ApplyStyleSheetFirstTo holds back, set now; nothing
    // when none is held back.
    void ApplyWholeStyleSheet();
    // Logs the picture files of the sheet ReadStyleSheet read last that are
    // missing, and a line that sums them up; nothing when checked already.
    void CheckSkinPictures();
    static void RefreshSkinIcons(const QString& skinFolder);

public slots:
    void newLocalConnection();

private:
    void ProbeRunningInstance();
    // Listens on the lock as QLocalServer does; logs where there is no lock.
    void ListenHere();
    void InitLocalServer();

    QPointer<QWidget> m_pActivationWindow;
    bool m_bRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
    QString m_heldSheet;          // the whole sheet, held back until the first window's paint
    StyleSheetRules m_takenRules; // of the sheet TakeStyleSheet took last, if read
    // The skin and sheet whose picture files are still to be checked.
    bool m_picturesToCheck = false;
    QString m_pictureCheckSkin;
    QString m_pictureCheckSheet;
};
