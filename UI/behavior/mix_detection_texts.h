#pragma once

// The structured-data (mixed-traffic) side of the client: the kinds of
// snapshot, the live snapshot record the live view keeps, and the texts of
// the attribute codes of the library's structured records. Codes not listed
// read "Unknown" (the bag's 0 reads "No").

#include "svc_behaviour.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

enum MIXDETECTION_TYPE_E : int {
    MIXDETECTION_TYPE_PERSON = 0,
    MIXDETECTION_TYPE_FACE = 1,
    MIXDETECTION_TYPE_NONMOTOR = 2,
    MIXDETECTION_TYPE_VEHICLE = 3,
};

class MixDetectionForm
{
public:
    static QString AgeGroupText(int code)
    {
        return listed(code, {"Child", "Teenager", "Youth", "Middle Age", "Senior"});
    }
    static QString YesNoText(int code) { return listed(code, {"No", "Yes"}); }
    static QString GlassesText(int code)
    {
        return listed(code, {"Common Glasses", "Sunglasses", "Other"});
    }
    static QString SleeveText(int code) { return listed(code, {"Short Sleeve", "Long Sleeve"}); }
    static QString TrousersText(int code) { return listed(code, {"Shorts", "Trousers"}); }
    static QString OrientationText(int code) { return listed(code, {"Front", "Side", "Back"}); }
    static QString ShoesText(int code) { return listed(code, {"Boots", "Ordinary Shoes"}); }
    static QString HairText(int code) { return listed(code, {"Long Hair", "Short Hair"}); }
    static QString BagText(int code)
    {
        return code == 0 ? text("No") : listed(code, {"Handbag", "Backpack"});
    }
    static QString DirectionText(int code)
    {
        return listed(code, {"Motionless", "Upward", "Downward", "Leftward", "Rightward",
                             "Upper Left", "Lower Left", "Upper Right", "Lower Right"});
    }
    static QString NonMotorVehicleTypeText(int code)
    {
        return listed(code, {"Bicycle", "3-wheel Vehicle", "Motorcycle", "Electric Scooter",
                             "2-wheel Vehicle"});
    }
    static QString ColorText(int code)
    {
        return listed(code, {"Black",       "White",         "Gray",           "Red",
                             "Blue",        "Yellow",        "Orange",         "Brown",
                             "Green",       "Purple",        "Cyan",           "Pink",
                             "Transparent", "Silvery White", "Dark",           "Light",
                             "No Color",    "Yellow&Green",  "Gradated Green", "Other"});
    }
    static QString SpeedText(int code)
    {
        return listed(code, {"Motionless", "Slow", "Moderate", "Fast"});
    }

private:
    static QString text(const char* source)
    {
        return QCoreApplication::translate("MixDetectionForm", source);
    }
    // Codes 1 to n name the texts in order.
    static QString listed(int code, std::initializer_list<const char*> texts)
    {
        if (code < 1 || code > int(texts.size()))
            return text("Unknown");
        return text(*(texts.begin() + (code - 1)));
    }
};

// One live person, face or non-motor snapshot as the live view keeps it;
// its key is the identifier, "$" and the kind, in decimal.
class MixDetectionSnapInfo
{
public:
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

    static QString MakeKey(long long id, int kind)
    {
        return QString::number(id) + QLatin1Char('$') + QString::number(kind);
    }
    // The identifier and kind of a key; false when it is not one.
    static bool SplitKey(const QString& key, long long& id, int& kind)
    {
        const QStringList parts = key.split(QLatin1Char('$'));
        bool okId = false;
        bool okKind = false;
        if (parts.size() != 2)
            return false;
        id = parts.first().toLongLong(&okId);
        kind = parts.last().toInt(&okKind);
        return okId && okKind;
    }

    MIXDETECTION_TYPE_E type;
    QString key;
    CStructPersonInfo person;
    CStructFaceInfo face;
    CStructNonMotorVehicleInfo nonMotor;
};
