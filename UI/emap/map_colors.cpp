/*
 * One lookup turns a colour code into a row of a fixed table, and both public functions go through
 * it, so a name and its four colours come from the same row.
 */
#include "emap/map_colors.h"

#include <QCoreApplication>

namespace {

struct MapColorRow
{
    const char* name;
    QColor normalBorder;
    QColor normalFill;
    QColor selectedBorder;
    QColor selectedFill;
};

const MapColorRow& mapColorRowOf(int code)
{
    // A row's position is its code: 2 is Red. Moving a row changes what existing codes show, and
    // an added row needs kMapColorCount raised with it.
    static const MapColorRow kRows[kMapColorCount] = {
        {QT_TRANSLATE_NOOP("MapPointEdit", "Green"), QColor(115, 203, 72, 255),
         QColor(114, 193, 75, 102), QColor(69, 152, 29, 255), QColor(94, 188, 47, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "White"), QColor(255, 255, 255, 255),
         QColor(255, 255, 255, 178), QColor(255, 255, 255, 255), QColor(255, 255, 255, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Red"), QColor(230, 0, 0, 255),
         QColor(241, 142, 137, 127), QColor(234, 61, 61, 255), QColor(235, 108, 101, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), QColor(242, 211, 5, 255),
         QColor(231, 202, 5, 127), QColor(216, 190, 20, 255), QColor(238, 210, 23, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), QColor(103, 178, 255, 255),
         QColor(61, 139, 220, 166), QColor(68, 125, 249, 255), QColor(120, 186, 255, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), QColor(153, 153, 153, 255),
         QColor(96, 100, 104, 127), QColor(101, 101, 101, 255), QColor(154, 154, 154, 255)},
        {QT_TRANSLATE_NOOP("MapPointEdit", "Black"), QColor(94, 94, 94, 255),
         QColor(57, 56, 56, 127), QColor(51, 51, 51, 255), QColor(77, 77, 77, 255)},
    };
    // Codes 7 and -1 both give the Green row, so the reference returned is bound to a real row.
    return kRows[code >= 0 && code < kMapColorCount ? code : 0];
}

} // namespace

QString GetMapColorText(int code)
{
    // The table holds the untranslated literal; translating at each call lets the text follow the
    // translators installed then. The context has to match the table's macros.
    return QCoreApplication::translate("MapPointEdit", mapColorRowOf(code).name);
}

void GetMapColors(int code, QColor& normalBorder, QColor& normalFill, QColor& selectedBorder,
                  QColor& selectedFill)
{
    const MapColorRow& r = mapColorRowOf(code);
    normalBorder = r.normalBorder;
    normalFill = r.normalFill;
    selectedBorder = r.selectedBorder;
    selectedFill = r.selectedFill;
}
