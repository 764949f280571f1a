/*
 * Maps operation-log codes to translated sentence templates. The first GetInstance call creates
 * the table and fills it completely; after that GetLogText only reads it. The templates come back
 * with their %1, %2 markers still in place, and filling them is left to the caller, who has to
 * know the number and order of markers for each code. Nothing here rebuilds the table, so its
 * language is fixed by the translator installed at that first call.
 */
#include "txt_log_str.h"

// Call it first only after the translator is installed; an earlier call leaves the table in the
// source language for the rest of the process.
TxtLogStr* TxtLogStr::GetInstance()
{
    // Creating and filling happen inside the initialiser of a static. Other threads that arrive
    // meanwhile wait for it to finish, so none can get a pointer to a half-filled table, and later
    // reads need no lock as long as nothing writes to the map.
    static TxtLogStr* const instance = [] {
        auto* table = new TxtLogStr;
        table->InitLogText();
        return table;
    }();
    return instance;
}

// Returns the template for a code, or an empty string when there is none, with no "unknown" text
// as in TxtErrCode. Code 113 is such a gap between 112 and 114, so a caller that must not write an
// empty entry has to check the result.
QString TxtLogStr::GetLogText(int code) const
{
    return m_logText.value(code);
}

// Runs once, before the instance is handed out. The markers are part of each source text, and a
// translation may move them but has to keep their numbers, because callers supply the values by
// number.
void TxtLogStr::InitLogText()
{
    // Code 0 is a real entry here, so zero cannot serve as a "no log" value.
    m_logText.insert(0, tr("User %1 login, result: succeeded"));
    m_logText.insert(1, tr("User %1 login, result: failed, cause: incorrect password (%2)"));
    m_logText.insert(2, tr("User %1 logout, result: succeeded"));
    // With "Gate" and "NVR" this becomes "add device(Gate)(NVR)". Chained arg() calls scan the
    // text again each time, so a first value that itself contains "%2" would be hit by the second
    // call; arg(a, b) fills both in one pass.
    m_logText.insert(3, tr("add device(%1)(%2)"));
    m_logText.insert(4, tr("edit device(%1)(%2)"));
    m_logText.insert(5, tr("delete device(%1)(%2)"));
    m_logText.insert(6, tr("add group(%1)"));
    m_logText.insert(7, tr("modify group(%1)"));
    m_logText.insert(8, tr("delete group(%1)"));
    // Here the order is add, delete, edit, while the devices above have add, edit, delete. The
    // order changes from group to group, so a code must not be computed as a base plus an offset.
    m_logText.insert(9, tr("add user(%1)(%2)"));
    m_logText.insert(10, tr("delete user(%1)(%2)"));
    m_logText.insert(11, tr("edit user(%1)(%2)"));
    m_logText.insert(12, tr("alarm-triggered storage(%1)"));
    m_logText.insert(13, tr("alarm-triggered live view"));
    m_logText.insert(14, tr("alarm-triggered preset(%1)"));
    m_logText.insert(15, tr("alarm-triggered alarm output(%1)"));
    m_logText.insert(16, tr("alarm-triggered sending email(%1)"));
    m_logText.insert(17, tr("add alarm-triggered recording"));
    m_logText.insert(18, tr("delete alarm-triggered recording"));
    m_logText.insert(19, tr("add alarm record"));
    m_logText.insert(20, tr("acknowledge alarm"));
    m_logText.insert(21, tr("add %1 alarm-triggered %2 live view configuration"));
    m_logText.insert(22, tr("delete %1 alarm-triggered %2 live view configuration"));
    m_logText.insert(23, tr("modify %1 alarm-triggered %2 live view configuration"));
    m_logText.insert(24, tr("add %1 alarm-triggered %2 preset configuration"));
    m_logText.insert(25, tr("delete %1 alarm-triggered %2 preset configuration"));
    m_logText.insert(26, tr("modify %1 alarm-triggered %2 preset configuration"));
    m_logText.insert(27, tr("add %1 alarm-triggered %2 record configuration"));
    m_logText.insert(28, tr("delete %1 alarm-triggered %2 record configuration"));
    m_logText.insert(29, tr("modify %1 alarm-triggered %2 record configuration"));
    m_logText.insert(30, tr("add %1 alarm-triggered %2 alarm output configuration"));
    m_logText.insert(31, tr("delete %1 alarm-triggered %2 alarm output configuration"));
    m_logText.insert(32, tr("modify %1 alarm-triggered %2 alarm output configuration"));
    m_logText.insert(33, tr("add %1 alarm-triggered sending email configuration"));
    m_logText.insert(34, tr("delete %1 alarm-triggered sending email configuration"));
    m_logText.insert(35, tr("modify %1 alarm-triggered sending email configuration"));
    m_logText.insert(36, tr("add Storage Device(%1)"));
    m_logText.insert(37, tr("delete Storage Device(%1)"));
    m_logText.insert(38, tr("modify Storage Device(%1)"));
    m_logText.insert(39, tr("modify the system configuration items(%1)(%2)"));
    m_logText.insert(40, tr("save system configuration"));
    m_logText.insert(41, tr("add video records(%1)"));
    m_logText.insert(42, tr("start live view(%1)"));
    // No marker in this text, so there is nothing for arg() to replace; code 91 is the variant
    // that names its target.
    m_logText.insert(43, tr("start reqMode(%1)"));
    m_logText.insert(44, tr("stop live view"));
    // The only template with five values: the source, then two parts each for the start and the
    // end time, in that order.
    m_logText.insert(45, tr("start playback(%1)(start time:%2 %3, end time:%4 %5)"));
    m_logText.insert(46, tr("stop playback"));
    m_logText.insert(47, tr("play file(%1)"));
    m_logText.insert(48, tr("stop playing file"));
    m_logText.insert(49, tr("pause play"));
    m_logText.insert(50, tr("start downloading recording(%1)"));
    m_logText.insert(51, tr("stop downloading recording"));
    m_logText.insert(52, tr("snapshot(%1)"));
    m_logText.insert(53, tr("start local recording(%1)"));
    m_logText.insert(54, tr("stop local recording"));
    m_logText.insert(55, tr("start remote recording(%1)"));
    m_logText.insert(56, tr("stop remote recording"));
    m_logText.insert(57, tr("start voice broadcast(%1)"));
    m_logText.insert(58, tr("stop voice broadcast(%1)"));
    m_logText.insert(59, tr("start two-way audio(%1)"));
    m_logText.insert(60, tr("stop two-way audio(%1)"));
    // The markers are not in reading order: the device is %1 and the preset %2. Values "Gate" and
    // "4", passed in that order, give "set preset(4) for device[Gate]".
    m_logText.insert(61, tr("set preset(%2) for device[%1]"));
    m_logText.insert(62, tr("delete preset(%2) for device[%1]"));
    m_logText.insert(63, tr("activate preset (%2) for device [%1]"));
    // The space at the end is part of the source text that tr() looks up, so trimming it would
    // lose the translation.
    m_logText.insert(64, tr("set home position(%2) for device[%1] "));
    m_logText.insert(65, tr("cancel home position"));
    m_logText.insert(66, tr("set patrol route(%2) for device[%1]"));
    m_logText.insert(67, tr("delete patrol route(%2) for device[%1]"));
    m_logText.insert(68, tr("start recording patrol route(%2) for device[%1] "));
    m_logText.insert(69, tr("stop recording patrol route(%2) for device[%1] "));
    m_logText.insert(70, tr("start patrol route(%2) for device[%1] "));
    m_logText.insert(71, tr("stop patrol route(%2) for device[%1] "));
    m_logText.insert(72, tr("set patrol plan of device[%1]"));
    m_logText.insert(73, tr("start patrol plan of device[%1]"));
    m_logText.insert(74, tr("stop patrol plan of device[%1]"));
    m_logText.insert(75, tr("set System Time(%2) for device[%1]"));
    m_logText.insert(76, tr("set NTP Server(%2) for device[%1] "));
    // Unlike the preset and patrol entries, the camera is %2 here and the resource %1.
    m_logText.insert(77, tr("configure storage resource(%1) for camera(%2)"));
    m_logText.insert(78, tr("delete storage resource(%1) of camera(%2)"));
    m_logText.insert(79, tr("configure recording plan(%1) of camera(%2)"));
    m_logText.insert(80, tr("delete recording schedule(%1) of camera(%2)"));
    m_logText.insert(81, tr("add schedule template(%1)"));
    m_logText.insert(82, tr("modify schedule template(%1)"));
    m_logText.insert(83, tr("delete schedule template(%1)"));
    m_logText.insert(84, tr("add video wall(%1)"));
    m_logText.insert(85, tr("delete video wall(%1)"));
    m_logText.insert(86, tr("modify video wall(%1)"));
    m_logText.insert(87, tr("bind video wall(%1) channel"));
    m_logText.insert(88, tr("unbind video wall(%1) channel"));
    m_logText.insert(89, tr("set layout of video wall(%1)"));
    // The same text as code 42, so the written line alone does not tell which of the two codes
    // produced it.
    m_logText.insert(90, tr("start live view(%1)"));
    m_logText.insert(91, tr("stop live view(%1)"));
    m_logText.insert(92, tr("add e-map(%1)"));
    m_logText.insert(93, tr("delete e-map(%1)"));
    m_logText.insert(94, tr("modify e-map(%1)"));
    m_logText.insert(95, tr("add hot spot (%1)"));
    m_logText.insert(96, tr("delete hot spot(%1)"));
    m_logText.insert(97, tr("modify hot spot(%1)"));
    m_logText.insert(98, tr("clear hot spot(%1) alarm"));
    m_logText.insert(99, tr("add hot zone(%1)"));
    m_logText.insert(100, tr("delete hot zone(%1)"));
    m_logText.insert(101, tr("modify hot zone(%1)"));
    m_logText.insert(102, tr("modify the system configuration (Video)"));
    m_logText.insert(103, tr("modify the system configuration (Audio)"));
    m_logText.insert(104, tr("modify the system configuration (Picture)"));
    m_logText.insert(105, tr("modify the system configuration (Recording)"));
    m_logText.insert(106, tr("modify the system configuration (Startup)"));
    m_logText.insert(107, tr("modify the system configuration (Serial Port)"));
    m_logText.insert(108, tr("modify the system configuration (Log)"));
    m_logText.insert(109, tr("modify the system configuration (Alarm)"));
    m_logText.insert(110, tr("modify the system configuration (Service)"));
    m_logText.insert(111, tr("modify the system configuration (Email)"));
    m_logText.insert(112, tr("modify the system configuration (Prevention)"));
    m_logText.insert(114, tr("modify the system configuration (File Management)"));
    m_logText.insert(115, tr("modify the system configuration (Language)"));
    m_logText.insert(116, tr("change appearance"));
    m_logText.insert(117, tr("add %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(118, tr("delete %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(119, tr("modify %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(120, tr("alarm triggered playing on video wall(%1)"));
    // Codes 121 to 124 repeat the texts of 117 to 120. Each pair shares one translation, so a
    // change of wording has to be made in both places to keep them alike.
    m_logText.insert(121, tr("add %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(122, tr("delete %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(123, tr("modify %1 alarm-triggered %2 playing on video wall configuration"));
    m_logText.insert(124, tr("alarm triggered playing on video wall(%1)"));
}

#include "moc_txt_log_str.cpp"
