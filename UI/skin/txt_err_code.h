#pragma once

// The one place where the library's result codes and device connection states
// become translated messages: the plain text, the form that fits inside a
// sentence, and the summary of a batch operation.
//
// Worker threads ask for texts while the GUI thread may release the table on a
// change of language, so every lookup and the (re)build run under one
// read-write lock. The object itself lives until the process ends: a pointer
// taken from GetInstance() stays usable across Release(), which only drops the
// texts; the next lookup rebuilds them with the translator installed then.

#include <QMap>
#include <QObject>
#include <QString>

#include <list>

class CBatchTaskResult;

class TxtErrCode : public QObject
{
    Q_OBJECT

public:
    static TxtErrCode* GetInstance();
    static void Release();

    QString GetErrText(int code) const;
    QString GetErrTextInline(int code) const;
    QString GetResultText(const std::list<CBatchTaskResult>& results) const;
    QString GetStateText(int state) const;
    QString GetStateTextInline(int state) const;

    // The in-sentence shape of a message: first letter lower-cased and the
    // final stop dropped, unless the text holds several sentences.
    static QString MakeInline(const QString& text);

private:
    TxtErrCode() = default;
    static TxtErrCode* Object();

    void InitErrText();
    void InitStateText();
    // Rebuilds the maps when Release() dropped them; takes the write lock.
    void EnsureBuilt() const;

    QMap<int, QString> m_errText;
    QMap<int, QString> m_stateText;
    bool m_built = false;
};
