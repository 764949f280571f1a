#pragma once

// Paints one row of the timeline: the row's bar, the recordings of its record
// source coloured by type, the lock span and tag marks (centre row), the clip
// span (played row), the play-position line and the hover line. It owns no
// data: it reads the timeline form's members through pointers.

#include "app/client_types.h"

#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QMap>
#include <QStyledItemDelegate>

class PlayBackTimelineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 26;

    explicit PlayBackTimelineDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playPos,
                 int* clipBegin);
    void SetTagList(RECORDTAG_LIST* tags) { m_tags = tags; }
    void SetLockRange(int* lockStart, int* lockEnd);
    void SetRecordType(int type) { m_recordType = type; }
    int RecordType() const { return m_recordType; }
    void SetPlaySource(RECORD_SRC_E source);
    int CurrentRow() const { return m_currentRow; }
    void SetVisibleSpan(qint64 centre, qint64 span);

    // Colour style id of a recording type.
    static int ColorIdOfType(int type);

public slots:
    void GettimeTipPos(double x);

private:
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
    int* m_playPos = nullptr;
    int* m_clipBegin = nullptr;
    RECORDTAG_LIST* m_tags = nullptr;
    int* m_lockStart = nullptr;
    int* m_lockEnd = nullptr;
    int m_recordType = 21;
    int m_currentRow = -1;
    qint64 m_centre = 0;
    qint64 m_span = 86400;
    double m_tipX = -1.0;
};
