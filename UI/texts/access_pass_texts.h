#pragma once

// How a pass of an access face terminal reads wherever it is shown: the pass
// record columns with their titles, the mask texts, the temperature as the
// card, the details, the mails and the exports write it, and the alarm
// letter of a pass.

#include "svc_beans_alarm.h"
#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QList>
#include <QString>

// Pass record columns, in their fixed order.
enum PASS_RECORD_COL_E {
    PASS_COL_TIME = 0,
    PASS_COL_NAME,
    PASS_COL_NO,
    PASS_COL_ID_NO,
    PASS_COL_IC_CARD,
    PASS_COL_MASK,
    PASS_COL_TEMPERATURE,
    PASS_COL_DEVICE,
    PASS_COL_SNAPSHOT,
    PASS_COL_LIB_PHOTO
};

// Appends the columns 0 to 7, then the two picture columns when asked.
void PassRecordColumns(bool withPictures, QList<int>& columns);
// The translated title; the temperature column carries its unit sign. An
// unknown column logs a line and gives an empty title.
QString PassRecordColumnTitle(int column, bool celsius);
// "Mask", "No Mask" or "Unknown"; an unknown code logs a line.
QString MaskTypeText(int code);

// A temperature in the configured unit, cut (not rounded) to one decimal.
float PassShownTemperature(float celsius, bool celsiusUnit);
// A shown value as its "%1" text: 37.0 reads "37", 36.5 "36.5".
QString PassTemperatureNumber(float shown);
// Whether a shown value reaches the threshold text (in the same unit); a
// threshold that is no number counts as 0.
bool PassTemperatureReaches(float shown, const QString& threshold);

// The alarm letter of a pass: its time, the recognised person's name and
// numbers ("Unknown" for a stranger), source, mask and temperature in the
// configured unit, as HTML lines with every name and number escaped; the
// snapshot and the library photo attached by id.
CEmailLetter PassAlarmLetter(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
