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
Q_DECLARE_TYPEINFO(PinyinKey, Q_MOVABLE_TYPE);

// The keys of one text, side by side in one block.
using PinyinKeys = QVector<PinyinKey>;

class PinyinManager
{
public:
    static PinyinManager* GetInstance();
    static void Release();

    // 1 when a sorts after b, -1 when before, 0 when equal.
    int compare(const QString& a, const QString& b) const;
    // Replaces keys with the key list of the text (one key per UTF-16 unit of
    // the lower-cased text), from the cache where it holds the text.
    void pinyinOf(const QString& text, PinyinKeys& keys);
    int CompareKeys(const PinyinKeys& a, const PinyinKeys& b) const;
    void ClearCache();

    // Positions of texts in pinyin order; stable (equal texts keep their
    // order in either direction). Keys are built once per text.
    QVector<int> SortedIndexes(const QStringList& texts,
                               Qt::SortOrder order = Qt::AscendingOrder) const;

    // The folded reading of a BMP character, or a null text.
    QString readingOf(QChar c) const
    {
        const quint16 reading = m_readingAt.value(c.unicode());
        return reading ? m_distinct.at(reading - 1) : QString();
    }
    int readingCount() const { return m_readingCount; }

private:
    PinyinManager();
    void Load(const QString& path);
    int CompareChar(QChar x, QChar y) const;
    PinyinKeys BuildKeys(const QString& lowered) const;

    // The key of a character without a reading.
    QString plainText(QChar c) const;

    // Each reading once, and for every BMP character the position of its
    // reading plus one (0: none; empty when no file was read). The table
    // lives as long as the program and is made when the first page sorts a
    // name: as a hash it was two small blocks a character, tens of thousands
    // of them among that page's own, and they kept the heap the page had
    // used from going back once the page was closed.
    QVector<QString> m_distinct;
    QVector<quint16> m_readingAt;
    int m_readingCount = 0;
    // One-character texts of Latin-1, shared by the keys that hold them.
    QVector<QString> m_latin1;
    QHash<QString, PinyinKeys> m_keyCache;
};
