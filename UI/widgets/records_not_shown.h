#pragma once

// The note a live page shows when the library had more records for it than
// it could take in time: "N captures not shown". The records are in the
// store, where the record pages find them; the page shows the newest. Hidden
// while nothing was missed.

#include <QLabel>

class ServiceEvent;

class RecordsNotShown : public QLabel
{
    Q_OBJECT
public:
    // Counts the reports of dropped records of recordCode (SvcEvent code).
    RecordsNotShown(int recordCode, QWidget* parent = nullptr);

    // A report of the library's (RECORDS_DROPPED): counted when it is about
    // this page's records. True when it was.
    bool Take(const ServiceEvent& event);
    void Reset();
    qint64 Count() const { return m_count; }

private:
    const int m_code;
    qint64 m_count = 0;
};
