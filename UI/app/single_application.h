#pragma once

// The client's application object: keeps the client to one running copy per
// data folder and user through a local socket in a folder only the user can
// write, and loads the skin (icons with the skin's colours filled in, then
// the style sheet).

#include <QApplication>
#include <QPointer>
#include <QWidget>

class QLocalServer;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);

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

    void LoadStyleSheet();
    void RefreshSkinIcons(const QString& skinFolder);

public slots:
    void newLocalConnection();

private:
    void ProbeRunningInstance();
    void InitLocalServer();

    QPointer<QWidget> m_pActivationWindow;
    bool m_bRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
};
