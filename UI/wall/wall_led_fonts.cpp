/*
 * Matches LED font codes with families installed on the system and lists the codes to offer. A
 * fixed table holds the candidate names of each code; WallLedFamily searches the font database
 * with them on each call, and WallLedFonts builds its list from the answers. An entry's place in
 * the table is its code, so entries must not be reordered.
 */
#include "wall/wall_led_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Per code, the families that draw it, best first; then words a family name
// of its kind holds. The Chinese names are those of the fonts on the
// operators' own systems.
struct WallLedKind
{
    QStringList families;
    QStringList words;
    // Chooses which writing system's families are searched.
    bool chinese;
    // Only marked for translation here and translated when used, because the table is built once
    // and would otherwise keep the language of that moment.
    const char* kind;
};

const WallLedKind& wallLedKind(int code)
{
    static const WallLedKind kinds[] = {
        {{QStringLiteral("SimSun"), QStringLiteral("\u5b8b\u4f53"),
          QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
          QStringLiteral("AR PL UMing CN")},
         {QStringLiteral("Serif CJK"), QStringLiteral("Ming"), QStringLiteral("Song")},
         true,
         QT_TRANSLATE_NOOP("WallLedFonts", "Song")},
        {{QStringLiteral("SimHei"), QStringLiteral("\u9ed1\u4f53"),
          QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
          QStringLiteral("WenQuanYi Zen Hei")},
         {QStringLiteral("Sans CJK"), QStringLiteral("Hei")},
         true,
         QT_TRANSLATE_NOOP("WallLedFonts", "Hei")},
        {{QStringLiteral("KaiTi"), QStringLiteral("\u6977\u4f53"), QStringLiteral("AR PL UKai CN"),
          QStringLiteral("AR PL KaitiM GB")},
         {QStringLiteral("Kai")},
         true,
         QT_TRANSLATE_NOOP("WallLedFonts", "Kai")},
        {{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")},
         {},
         false,
         QT_TRANSLATE_NOOP("WallLedFonts", "Arial")},
    };
    // A code outside the table, such as -1 or 7, falls back to entry 3.
    return kinds[code >= 0 && code <= 3 ? code : 3];
}

} // namespace

QString WallLedFamily(int code)
{
    const WallLedKind& kind = wallLedKind(code);
    const QFontDatabase fonts;
    const QStringList installed = kind.chinese ? fonts.families(QFontDatabase::SimplifiedChinese)
                                               : fonts.families(QFontDatabase::Latin);
    // Full names are tried before words, and the first in the table's order wins.
    for (const QString& family : kind.families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    // The order of the words counts before that of the installed families: for code 1 a family
    // with "Sans CJK" in its name beats one with only "Hei".
    for (const QString& word : kind.words)
        for (const QString& family : installed)
            if (family.contains(word, Qt::CaseInsensitive))
                return family;
    return QString();
}

QList<WallLedFont> WallLedFonts(bool latinEdition, int storedCode)
{
    QList<WallLedFont> out;
    const QList<int> codes = latinEdition ? QList<int>{3} : QList<int>{0, 1, 2};
    for (int code : codes) {
        // A storedCode of -1 equals none of the codes, so a kind without a font is then left out.
        const QString family = WallLedFamily(code);
        if (!family.isEmpty())
            out << WallLedFont{code, family};
        else if (code == storedCode)
            out << WallLedFont{code,
                               QCoreApplication::translate("WallLedFonts", wallLedKind(code).kind)};
    }
    // A system without any of the kinds still offers the first, drawn with
    // the application's font.
    if (out.isEmpty())
        out << WallLedFont{codes.first(), QCoreApplication::translate(
                                              "WallLedFonts", wallLedKind(codes.first()).kind)};
    return out;
}
