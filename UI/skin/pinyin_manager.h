#pragma once

// Mandarin readings of Chinese characters and the orderings built on them, so
// that names in lists and trees sort in pinyin order: a character with a
// reading sorts by its toneless reading (after every character without one),
// any other character by its code, letters without regard to case. The
// readings are read once from the Unihan readings file beside the program.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Sort key of one character: its reading, or the character itself.
struct PinyinKey
{
    bool hasPinyin = false;
    QString text;

    bool operator==(const PinyinKey& o) const { return hasPinyin == o.hasPinyin && text == o.text; }
};

class PinyinManager
{
public:
    static PinyinManager* GetInstance();
    static void Release();

    // 1 when a sorts after b, -1 when before, 0 when equal.
    int compare(const QString& a, const QString& b) const;
    // Replaces keys with the key list of the text (one key per UTF-16 unit of
    // the lower-cased text), from the cache where it holds the text.
    void pinyinOf(const QString& text, QList<PinyinKey>& keys);
    int CompareKeys(const QList<PinyinKey>& a, const QList<PinyinKey>& b) const;
    void ClearCache();

    // Positions of texts in pinyin order; stable (equal texts keep their
    // order in either direction). Keys are built once per text.
    QVector<int> SortedIndexes(const QStringList& texts,
                               Qt::SortOrder order = Qt::AscendingOrder) const;

    // The folded reading of a BMP character, or a null text.
    QString readingOf(QChar c) const { return m_readings.value(c.unicode()); }
    int readingCount() const { return m_readings.size(); }

private:
    PinyinManager();
    void Load(const QString& path);
    int CompareChar(QChar x, QChar y) const;
    QList<PinyinKey> BuildKeys(const QString& lowered) const;

    QHash<ushort, QString> m_readings;
    QHash<QString, QList<PinyinKey>> m_keyCache;
};
