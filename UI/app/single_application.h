#pragma once

// The client's application object: keeps the client to one running copy
// through a local socket named after the executable, and loads the skin
// (icons with the skin's colours filled in, then the style sheet).

#include <QApplication>
#include <QPointer>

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
