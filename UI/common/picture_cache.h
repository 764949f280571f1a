#pragma once

// Small pictures that list cells paint over and over (buttons, marks, level
// icons), decoded once and, when asked at a size, scaled once. A paint asks
// by path; the first ask decodes, later asks are a lookup. A file on disk is
// looked at again on every ask (one stat, no read) and decoded anew when it
// changed; a picture compiled into the client (":/...") never changes, so it
// is never looked at again. The cache holds at most a few dozen pictures and
// drops the one used longest ago.
//
// GUI thread only (QPixmap).

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <list>

class PictureCache
{
public:
    static constexpr int kDefaultCapacity = 64;

    explicit PictureCache(int capacity = kDefaultCapacity);

    // The picture at the path, scaled to size (smoothly, aspect ratio kept
    // inside it) when size is valid; null when it cannot be read.
    QPixmap Get(const QString& path, const QSize& size = QSize());

    int Count() const { return int(m_order.size()); }
    int Capacity() const { return m_capacity; }
    // How many times a file was decoded: what the cache saved shows in tests.
    int Decodes() const { return m_decodes; }
    void Clear();

    // The one the client's lists share.
    static PictureCache& Shared();

private:
    struct Key
    {
        QString path;
        QSize size;
        bool operator==(const Key& o) const { return path == o.path && size == o.size; }
    };
    friend uint qHash(const Key& key, uint seed)
    {
        return qHash(key.path, seed) ^ uint(key.size.width() * 31 + key.size.height());
    }

    struct Entry
    {
        QPixmap picture;
        QDateTime modified;
        qint64 bytes = -1;
        std::list<Key>::iterator used;
    };

    int m_capacity;
    int m_decodes = 0;
    QHash<Key, Entry> m_entries;
    std::list<Key> m_order; // most recently used first
};
