/*
 * Looks a picture up by path and size, and decodes it only when no entry matches or the file's
 * time or length has changed. A hash finds the entry and a list holds the order of use; each entry
 * keeps its place in that list, so both must change together.
 */
#include "common/picture_cache.h"

#include <QFileInfo>

#include <algorithm>

PictureCache::PictureCache(int capacity)
    : m_capacity(std::max(1, capacity))
{}

PictureCache& PictureCache::Shared()
{
    static PictureCache cache;
    return cache;
}

void PictureCache::Clear()
{
    m_entries.clear();
    m_order.clear();
}

QPixmap PictureCache::Get(const QString& path, const QSize& size)
{
    if (path.isEmpty())
        return QPixmap();
    // Every invalid size becomes the same QSize(), so unscaled requests for a path share one
    // entry.
    const Key key{path, size.isValid() ? size : QSize()};
    const bool compiledIn = path.startsWith(QLatin1Char(':'));
    QDateTime modified;
    qint64 bytes = -1;
    if (!compiledIn) {
        const QFileInfo info(path);
        modified = info.lastModified();
        bytes = info.exists() ? info.size() : -1;
    }
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        if (compiledIn || (it->modified == modified && it->bytes == bytes)) {
            m_order.splice(m_order.begin(), m_order, it->used);
            return it->picture;
        }
        m_order.erase(it->used);
        m_entries.erase(it);
    }

    QPixmap picture;
    if (compiledIn || bytes >= 0) {
        ++m_decodes;
        picture.load(path);
        // A 100x50 picture asked for at 20x20 becomes 20x10.
        if (!picture.isNull() && key.size.isValid() && picture.size() != key.size)
            picture = picture.scaled(key.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Room is made before inserting, so the count never exceeds the capacity. A failed load takes
    // a place too, as a null picture.
    while (int(m_order.size()) >= m_capacity) {
        m_entries.remove(m_order.back());
        m_order.pop_back();
    }
    m_order.push_front(key);
    Entry entry;
    entry.picture = picture;
    entry.modified = modified;
    entry.bytes = bytes;
    entry.used = m_order.begin();
    m_entries.insert(key, entry);
    return picture;
}
