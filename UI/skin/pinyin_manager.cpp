/*
 * Loads character readings from a text file when the single instance is created, and orders texts
 * by them. Load strips the tones, stores each distinct reading once and gives characters a 16-bit
 * number that leads to it. Two routes share these tables: compare walks two strings directly,
 * while BuildKeys turns a text into a key list for CompareKeys, cached by pinyinOf or kept for one
 * sort by SortedIndexes. Both must rank characters alike, so a change to CompareChar belongs in
 * CompareKeys too.
 */
#include "pinyin_manager.h"

#include "common/client_log.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>

namespace {

PinyinManager* s_instance = nullptr;

// Tone-marked vowels and the plain letter each folds to.
const struct
{
    ushort marked;
    ushort plain;
} kToneFold[] = {
    {0x0101, 'a'},    {0x00E1, 'a'},    {0x01CE, 'a'},    {0x00E0, 'a'},    {0x014D, 'o'},
    {0x00F3, 'o'},    {0x01D2, 'o'},    {0x00F2, 'o'},    {0x0113, 'e'},    {0x00E9, 'e'},
    {0x011B, 'e'},    {0x00E8, 'e'},    {0x012B, 'i'},    {0x00ED, 'i'},    {0x01D0, 'i'},
    {0x00EC, 'i'},    {0x016B, 'u'},    {0x00FA, 'u'},    {0x01D4, 'u'},    {0x00F9, 'u'},
    {0x01D6, 0x00FC}, {0x01D8, 0x00FC}, {0x01DA, 0x00FC}, {0x01DC, 0x00FC},
};

// Characters outside the table pass through unchanged. A toned ü becomes plain ü (0x00FC), not u
// (0x75), so "lü" compares after "lu" and even after "luo".
QString foldTones(QString reading)
{
    for (QChar& c : reading) {
        for (const auto& fold : kToneFold) {
            if (c.unicode() == fold.marked) {
                c = QChar(fold.plain);
                break;
            }
        }
    }
    return reading;
}

// QString::compare and the subtractions give differences of any size; this reduces them to the -1,
// 0 or 1 that compare() promises.
int sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    if (!s_instance)
        s_instance = new PinyinManager;
    return s_instance;
}

// Clearing the pointer lets a later GetInstance build a new instance and read the file again;
// pointers obtained earlier become invalid.
void PinyinManager::Release()
{
    delete s_instance;
    s_instance = nullptr;
}

PinyinManager::PinyinManager()
{
    m_latin1.reserve(256);
    for (int c = 0; c < 256; ++c)
        m_latin1.append(QString(QChar(c)));
    Load(CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Readings.txt"));
}

void PinyinManager::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UiLog(4, "UI/pinyin_manager", __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return;
    }
    const QByteArray field = QByteArrayLiteral("kMandarin");
    QHash<QString, quint16> known; // reading -> its position in m_distinct plus one
    QVector<quint16> readingAt(0x10000, 0);
    int count = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.startsWith('#') || !line.contains(field))
            continue;
        // Left in place, the newline would become part of the reading, and the same reading on an
        // unterminated last line would count as a different one.
        if (line.endsWith('\n'))
            line.chop(1);
        uint codePoint = 0;
        QString reading;
        for (const QByteArray& part : line.split('\t')) {
            if (part.startsWith("U+")) {
                bool ok = false;
                codePoint = part.mid(2).toUInt(&ok, 16);
                if (!ok)
                    codePoint = 0;
            } else if (part != field) {
                reading = QString::fromUtf8(part);
            }
        }
        // The file is in code-point order: past the BMP nothing more fits a
        // 16-bit key.
        if (codePoint > 0xFFFF)
            break;
        const QString folded = foldTones(reading);
        // operator[] inserts 0 for a reading not met before. The first reading goes to position 0
        // and gets slot 1, so 0 stays free to mean "none" and lookups subtract one.
        quint16& slot = known[folded];
        if (slot == 0) {
            if (m_distinct.size() >= 0xFFFF)
                continue; // far more readings than Mandarin has: not a readings file
            m_distinct.append(folded);
            slot = quint16(m_distinct.size());
        }
        if (readingAt[int(codePoint)] == 0)
            ++count;
        readingAt[int(codePoint)] = slot;
    }
    // When nothing was read, m_readingAt stays empty, value() gives 0 for every character, and the
    // order falls back to character codes.
    if (count > 0) {
        m_readingAt = readingAt;
        m_readingCount = count;
    }
    m_distinct.squeeze();
}

QString PinyinManager::plainText(QChar c) const
{
    return c.unicode() < 256 ? m_latin1.at(c.unicode()) : QString(c);
}

int PinyinManager::CompareChar(QChar x, QChar y) const
{
    const quint16 rx = m_readingAt.value(x.unicode());
    const quint16 ry = m_readingAt.value(y.unicode());
    if (!rx && !ry)
        return sign(int(x.unicode()) - int(y.unicode()));
    if (!rx)
        return -1;
    if (!ry)
        return 1;
    return sign(QString::compare(m_distinct.at(rx - 1), m_distinct.at(ry - 1), Qt::CaseSensitive));
}

int PinyinManager::compare(const QString& a, const QString& b) const
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const int result = CompareChar(a.at(i).toLower(), b.at(i).toLower());
        if (result != 0)
            return result;
    }
    // With the common part equal, the shorter text comes first: "ab" before "abc".
    return sign(a.size() - b.size());
}

// The caller must lower-case the text first; case is not folded here.
PinyinKeys PinyinManager::BuildKeys(const QString& lowered) const
{
    PinyinKeys keys;
    keys.reserve(lowered.size());
    for (const QChar c : lowered) {
        const quint16 reading = m_readingAt.value(c.unicode());
        if (reading)
            keys.append(PinyinKey{true, m_distinct.at(reading - 1)});
        else
            keys.append(PinyinKey{false, plainText(c)});
    }
    return keys;
}

// The lower-cased text is the cache key, so "Cam" and "CAM" share one entry, which stays until
// ClearCache.
void PinyinManager::pinyinOf(const QString& text, PinyinKeys& keys)
{
    const QString lowered = text.toLower();
    const auto it = m_keyCache.constFind(lowered);
    if (it != m_keyCache.constEnd()) {
        keys = *it;
        return;
    }
    keys = BuildKeys(lowered);
    m_keyCache.insert(lowered, keys);
}

int PinyinManager::CompareKeys(const PinyinKeys& a, const PinyinKeys& b) const
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const PinyinKey& ka = a.at(i);
        const PinyinKey& kb = b.at(i);
        // Decided before the texts are compared, because the letter "a" and a character read "a"
        // hold the same text; the letter sorts first.
        if (ka.hasPinyin != kb.hasPinyin)
            return ka.hasPinyin ? 1 : -1;
        const int result = sign(QString::compare(ka.text, kb.text, Qt::CaseSensitive));
        if (result != 0)
            return result;
    }
    return sign(a.size() - b.size());
}

void PinyinManager::ClearCache()
{
    m_keyCache.clear();
}

QVector<int> PinyinManager::SortedIndexes(const QStringList& texts, Qt::SortOrder order) const
{
    // Sorting whole tables through compare() would rebuild every character's
    // lookups per comparison; one key list per row is enough. The lists stay
    // out of the key cache, which is meant for tree items, not for every cell.
    QVector<PinyinKeys> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.append(BuildKeys(text.toLower()));

    QVector<int> indexes(texts.size());
    for (int i = 0; i < indexes.size(); ++i)
        indexes[i] = i;
    if (order == Qt::AscendingOrder) {
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](int x, int y) { return CompareKeys(keys.at(x), keys.at(y)) < 0; });
    } else {
        // The arguments are swapped instead of reversing the ascending result, which would turn
        // equal texts around: b, a, b gives 0, 2, 1 here, but 2, 0, 1 by reversal.
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](int x, int y) { return CompareKeys(keys.at(y), keys.at(x)) < 0; });
    }
    return indexes;
}
