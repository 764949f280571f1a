#pragma once

// How the fields of a face recognition record become the texts, colours and
// visible lines of a face card: temperature and mask with their alarm
// colours, similarity, person and library names, capture time, and which
// attributes the operator's attribute-display settings keep. Every place that
// shows a face record goes through these rules, so they read the same
// everywhere.

#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QList>
#include <QString>

namespace FaceRecordText {

// Style ids of the normal and the abnormal mark colours.
constexpr int kNormalColour = 602;
constexpr int kAbnormalColour = 603;

// Record kinds.
constexpr int kMatchAlarm = 0;
constexpr int kNotMatchAlarm = 1;
constexpr int kAccessPass = 2;
constexpr int kNotMatchNoName = 4;

struct Temperature
{
    QString text;
    bool celsiusSign = false;
    bool fahrenheitSign = false;
    int colourStyle = kNormalColour;
};

struct Mask
{
    QString text;
    int colourStyle = kNormalColour;
};

struct Name
{
    QString text;
    bool shown = true;     // false: the line's icon is hidden and its text cleared
    bool stranger = false; // the label carries "enPane" = "stranger"
};

// The alarm threshold in Celsius; a text that is not a number counts as 0.
float ThresholdCelsius(const CPreventionParam& prevention);

// recordPage: the cards of the record pages, which write "Unknown" where the
// live views leave the text empty.
Temperature TemperatureOf(float celsius, const CPreventionParam& prevention, bool recordPage);
Mask MaskOf(int mask, const CPreventionParam& prevention, bool recordPage);

// Converts a temperature already on screen after a unit change; works on the
// shown (rounded) text. Returns false when nothing changes.
bool ConvertShown(QString& text, bool& celsiusSign, bool& fahrenheitSign, bool toCelsius);

struct Library
{
    QString text;
    bool iconShown = false; // only access passes show the line's icon
};

QString SimilarityText(int similarity);
Name NameOf(const CFaceRecordLogInfo& record);
// The library line. Only an access pass names a library: the access library
// of the recognised person as the library knows it, else "Not Found". Other
// kinds leave the line without text and icon.
Library LibraryOf(const CFaceRecordLogInfo& record);
QString TimeOf(const CFaceRecordLogInfo& record, bool recordPage);

// The attribute groups of the attribute-display settings.
enum class Group { Match, NotMatch, Snapshot };
enum class Attribute { Channel, Person, Time, Library };

struct Shown
{
    QList<Attribute> lines; // kept text attributes in their fixed order
    bool temperature = true;
    bool mask = true;
    bool similarity = true; // match group only
};

Shown ShownOf(Group group, const CAttributeParam& attributes);

} // namespace FaceRecordText
