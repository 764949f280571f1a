#pragma once

// The translated sentence of each operation-log code, with numbered
// placeholders that the log page fills from the record's parameters. Built
// once, in the language in force at first use, and kept until the process ends.

#include <QMap>
#include <QObject>
#include <QString>

class TxtLogStr : public QObject
{
    Q_OBJECT

public:
    static TxtLogStr* GetInstance();

    // The empty text for a code without an entry.
    QString GetLogText(int code) const;

private:
    TxtLogStr() = default;
    void InitLogText();

    QMap<int, QString> m_logText;
};
