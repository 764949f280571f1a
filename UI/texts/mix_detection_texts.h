/*
 * Turns attribute codes that start at 1 into translated texts, and wraps each live snapshot in a
 * record with a key that can be split again. The attribute functions go through one bounds-checked
 * lookup, which translates the chosen entry at the time of the call. A snapshot's constructor sets
 * the kind first and then builds the key from the identifier and that kind, so records of
 * different kinds that share an identifier stay apart.
 */
#pragma once

// The structured-data (mixed-traffic) side of the client: the kinds of
// snapshot, the live snapshot record the live view keeps, and the texts of
// the attribute codes of the library's structured records. Codes not listed
// read "Unknown" (the bag's 0 reads "No").

#include "svc_behaviour.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The number is written into a snapshot's key, so changing a value changes the keys built from it.
// No snapshot constructor below sets the vehicle kind.
enum MIXDETECTION_TYPE_E : int {
    MIXDETECTION_TYPE_PERSON = 0,
    MIXDETECTION_TYPE_FACE = 1,
    MIXDETECTION_TYPE_NONMOTOR = 2,
    MIXDETECTION_TYPE_VEHICLE = 3,
};

// Holds no state: every member is static. The order of each list is the code mapping, so a text
// inserted in the middle shifts the codes after it.
class MixDetectionTexts
{
public:
    // Code 1 gives "Child" and 5 "Senior"; 0 and 6 fall outside the list and read "Unknown".
    static QString AgeGroupText(int code)
    {
        // QT_TRANSLATE_NOOP only marks the literal for the translation tools; the translation
        // itself happens later in text(), under the same context name.
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Child"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Teenager"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Youth"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Middle Age"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Senior")});
    }
    // The code is not a boolean: 1 is "No", 2 is "Yes", and 0 reads "Unknown".
    static QString YesNoText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "No"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Yes")});
    }
    static QString GlassesText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Common Glasses"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Sunglasses"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Other")});
    }
    static QString SleeveText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Short Sleeve"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Long Sleeve")});
    }
    static QString TrousersText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Shorts"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Trousers")});
    }
    static QString OrientationText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Front"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Side"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Back")});
    }
    static QString ShoesText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Boots"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Ordinary Shoes")});
    }
    static QString HairText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Long Hair"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Short Hair")});
    }
    static QString BagText(int code)
    {
        // Zero is answered before the lookup because listed() refuses codes below 1; 1 is
        // "Handbag", 2 "Backpack", and 3 reads "Unknown".
        return code == 0 ? text(QT_TRANSLATE_NOOP("MixDetectionForm", "No"))
                         : listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Handbag"),
                                         QT_TRANSLATE_NOOP("MixDetectionForm", "Backpack")});
    }
    static QString DirectionText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Upward"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Downward"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Leftward"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Rightward"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Left"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Left"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Right"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Right")});
    }
    static QString NonMotorVehicleTypeText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Bicycle"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "3-wheel Vehicle"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Motorcycle"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Electric Scooter"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "2-wheel Vehicle")});
    }
    // Starts at 1, while the colour table in vehicle_texts.cpp starts at 0: "Red" is 4 here and 3
    // there, so the two sets of codes can't be exchanged. "Other" is a listed code here, 20.
    static QString ColorText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Black"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "White"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Gray"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Red"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Blue"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Orange"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Brown"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Green"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Purple"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Cyan"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Pink"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Transparent"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Silvery White"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Dark"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Light"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "No Color"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow&Green"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Gradated Green"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Other")});
    }
    static QString SpeedText(int code)
    {
        return listed(code, {QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Slow"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Moderate"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Fast")});
    }

    // A garment: its colour, a blank, its kind ("Red Long Sleeve").
    static QString UpperGarmentText(int colour, int sleeve)
    {
        // Colour 4 with sleeve 2 gives "Red Long Sleeve". Each half falls back by itself, so
        // colour 4 with sleeve 0 reads "Red Unknown".
        return ColorText(colour) + QLatin1Char(' ') + SleeveText(sleeve);
    }
    static QString LowerGarmentText(int colour, int kind)
    {
        return ColorText(colour) + QLatin1Char(' ') + TrousersText(kind);
    }
    // The make's name the library gives for its code; empty when it has none.
    static QString MakeName(const QString& code);

private:
    // Looks the translation up at each call, so a language change shows the next time a text is
    // asked for. The context must match the one in the marked literals, or the source text comes
    // back untranslated.
    static QString text(const char* source)
    {
        return QCoreApplication::translate("MixDetectionForm", source);
    }
    // Codes 1 to n name the texts in order.
    static QString listed(int code, std::initializer_list<const char*> texts)
    {
        // Must come before the indexing below, which has no check of its own. With five texts,
        // codes 1 to 5 pass and pick elements 0 to 4.
        if (code < 1 || code > int(texts.size()))
            return text(QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"));
        return text(*(texts.begin() + (code - 1)));
    }
};

// One live person, face or non-motor snapshot as the live view keeps it;
// its key is the identifier, "$" and the kind, in decimal.
class MixDetectionSnapInfo
{
public:
    // Copies the record into the member for its kind; the other two records are only
    // default-initialised and carry nothing from the argument.
    explicit MixDetectionSnapInfo(const CStructPersonInfo& p)
        : type(MIXDETECTION_TYPE_PERSON)
        , person(p)
    {
        key = MakeKey(p.id, type);
    }
    explicit MixDetectionSnapInfo(const CStructFaceInfo& f)
        : type(MIXDETECTION_TYPE_FACE)
        , face(f)
    {
        key = MakeKey(f.id, type);
    }
    explicit MixDetectionSnapInfo(const CStructNonMotorVehicleInfo& n)
        : type(MIXDETECTION_TYPE_NONMOTOR)
        , nonMotor(n)
    {
        key = MakeKey(n.id, type);
    }

    // Identifier 42 of kind 1 gives "42$1". SplitKey() reverses this, so both must use the same
    // separator.
    static QString MakeKey(long long id, int kind)
    {
        return QString::number(id) + QLatin1Char('$') + QString::number(kind);
    }
    // The identifier and kind of a key; false when it is not one.
    static bool SplitKey(const QString& key, long long& id, int& kind)
    {
        // split() keeps empty parts, so "$1" still has two parts and fails at the number
        // conversion, while "42" and "4$2$1" fail the count.
        const QStringList parts = key.split(QLatin1Char('$'));
        bool okId = false;
        bool okKind = false;
        if (parts.size() != 2)
            return false;
        // A wrong count leaves the outputs untouched, but a failed conversion writes 0, so they
        // mean something only when true comes back. The kind isn't checked against the enum:
        // "42$9" is accepted.
        id = parts.first().toLongLong(&okId);
        kind = parts.last().toInt(&okKind);
        return okId && okKind;
    }

    // Tells which of the three records below holds the data.
    MIXDETECTION_TYPE_E type;
    QString key;
    CStructPersonInfo person;
    CStructFaceInfo face;
    CStructNonMotorVehicleInfo nonMotor;
};
