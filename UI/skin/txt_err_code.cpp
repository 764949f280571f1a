/*
 * Turns numeric result codes and connection states into translated text through two maps that are
 * filled on demand. EnsureBuilt fills both maps together and sets one flag for them; Release
 * empties both and clears that flag. A lookup copies its text out under the read lock, or builds
 * the maps and tries again, and the inline variants then reshape that copy in MakeInline with no
 * lock held. The lock is not recursive, so no method may call EnsureBuilt, Release or a lookup
 * while it holds the lock. GetResultText stands apart: it only counts a list and touches neither
 * the maps nor the lock.
 */
#include "txt_err_code.h"

#include "svc_beans_core.h"

#include <QChar>
#include <QReadWriteLock>

namespace {

// Guards the maps and the built flag of the one instance.
QReadWriteLock& tableLock()
{
    // Constructed on the first call, so it exists before the first thread that needs it, whatever
    // the order in which globals are set up. A default QReadWriteLock cannot be upgraded: a thread
    // that holds the read lock and asks for the write lock waits for itself forever. That is why
    // the functions below close the reader's scope before they go on to build.
    static QReadWriteLock lock;
    return lock;
}

// U+3002, the full stop of Chinese and Japanese texts. A translated message may end with it
// instead of ".", so MakeInline counts and drops both.
const QChar kIdeographicStop(0x3002);

// Decides whether MakeInline lowers the first character. Digits, punctuation and characters of
// scripts without case give false, so a message that starts with one of them keeps it as it is.
bool isUpperLetter(QChar c)
{
    // ASCII is settled by a range test. Beyond it the Unicode category decides, so a translated
    // text that starts with U+00C9 (E with acute) counts as upper case too.
    if (c.unicode() < 0x80)
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    return c.category() == QChar::Letter_Uppercase;
}

} // namespace

// Hands out the bare instance, whose maps may still be empty; building them is the extra step that
// GetInstance adds.
TxtErrCode* TxtErrCode::Object()
{
    // Created once, thread-safely; never deleted, so no caller can be left
    // holding a dangling pointer.
    static TxtErrCode* const instance = new TxtErrCode;
    return instance;
}

// Builds the texts up front, so the first lookup normally finds them. That holds only for the
// moment: Release may empty the maps right after the return, which is why each lookup checks the
// flag again for itself.
TxtErrCode* TxtErrCode::GetInstance()
{
    TxtErrCode* instance = Object();
    instance->EnsureBuilt();
    return instance;
}

// Call it after the new translator is installed. A lookup that runs between Release and the
// installation refills the maps through the old translator, and they then keep that language until
// the next Release.
void TxtErrCode::Release()
{
    // Object() and not GetInstance(), which would first translate the whole table only to have it
    // cleared here.
    TxtErrCode* instance = Object();
    // Waits until running lookups have left their read lock. Texts already returned are QString
    // copies with reference-counted data, so clearing the maps leaves them intact.
    QWriteLocker locker(&tableLock());
    instance->m_errText.clear();
    instance->m_stateText.clear();
    // Changes under the same lock as the maps. A reader that saw the flag still set over emptied
    // maps would report a known code as an unknown error.
    instance->m_built = false;
}

// Checks the flag twice: once under the read lock, so that the usual call with a built table does
// not hold up other readers, and once more under the write lock. Must be entered without the lock
// held.
void TxtErrCode::EnsureBuilt() const
{
    {
        QReadLocker reader(&tableLock());
        if (m_built)
            return;
    }
    // The reader went out of scope with the block above; taking the write lock inside that block
    // would deadlock.
    QWriteLocker writer(&tableLock());
    // Between the two locks another thread may have built the table. Without this second check
    // both would translate all the texts, one after the other.
    if (m_built)
        return;
    // The lookups are const but fill the maps on demand. The cast is valid because the one
    // instance is created as a non-const object in Object().
    auto* self = const_cast<TxtErrCode*>(this);
    self->InitErrText();
    self->InitStateText();
    // Set last, so an exception thrown while filling leaves the table marked as not built. The
    // next call then fills it again, and insert() replaces whatever entries were already there.
    self->m_built = true;
}

// Looks the code up under the read lock and falls back to a generic text that carries the number.
// Code 2006, for example, has no entry and gives "Unknown error(2006)." in English. Code 0 has
// none either, so it gives "Unknown error(0)." and not an empty text.
QString TxtErrCode::GetErrText(int code) const
{
    // A loop, because Release can run in the gap between EnsureBuilt and the next read lock. The
    // flag is then false again and the table is built once more; a further round is needed only if
    // yet another Release falls into that gap.
    for (;;) {
        {
            // Flag and search share one lock, so the iterator stays valid until its text has been
            // copied into the return value.
            QReadLocker reader(&tableLock());
            if (m_built) {
                const auto it = m_errText.constFind(code);
                if (it != m_errText.constEnd())
                    return *it;
                // Translated at each call and not stored, so this text follows the translator
                // installed now, even while the maps still hold texts from an earlier one.
                return tr("Unknown error(%1).").arg(code);
            }
        }
        // Reached only after the inner block has released the read lock, as EnsureBuilt may need
        // the write lock.
        EnsureBuilt();
    }
}

// For use after a colon or inside a longer message: 2034 gives "failed to connect to server", and
// an unlisted 2006 gives "unknown error(2006)". Texts of several sentences come back unchanged.
QString TxtErrCode::GetErrTextInline(int code) const
{
    return MakeInline(GetErrText(code));
}

// Sums up a batch in one line, but only when something went wrong. Results 0, 0 and 5 give
// "Result: 2 succeeded, 1 failed."; results 0 and 0 give a null string, so a caller can test
// isEmpty() to see whether there is anything to report.
QString TxtErrCode::GetResultText(const std::list<CBatchTaskResult>& results) const
{
    int succeeded = 0;
    int failed = 0;
    for (const CBatchTaskResult& item : results) {
        // Zero is the only success value; every other result counts as failed, whatever its code,
        // and the codes themselves do not reach the summary.
        if (item.nResult == 0)
            ++succeeded;
        else
            ++failed;
    }
    // Also taken for an empty list, where both counts are zero.
    if (failed == 0)
        return QString();
    // Each arg() replaces the lowest marker left, so the order of the calls has to match %1 and
    // %2. The inserted numbers hold no percent sign, so the second call cannot hit the output of
    // the first.
    return tr("Result: %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
}

// Same retry scheme as GetErrText, on the state map. The two numberings are unrelated: 5 is
// "Timeout." as a state but "Insufficient memory." as an error code, so a value must go to the
// lookup of its own kind.
QString TxtErrCode::GetStateText(int state) const
{
    for (;;) {
        {
            QReadLocker reader(&tableLock());
            if (m_built) {
                const auto it = m_stateText.constFind(state);
                if (it != m_stateText.constEnd())
                    return *it;
                // An unlisted state is shown as still connecting, not as an error: 0 or 1 gives
                // the same text as the listed state 2. A new state therefore needs its own entry
                // to be told apart.
                return tr("Connecting...");
            }
        }
        EnsureBuilt();
    }
}

// State 3 gives "incorrect username or password", while state 2 gives "connecting..." with its
// ellipsis kept.
QString TxtErrCode::GetStateTextInline(int state) const
{
    return MakeInline(GetStateText(state));
}

// Works on its own copy and needs no lock or instance. It judges sentences by counting stops, so
// it has three outcomes: several stops return the text untouched, an ellipsis keeps its dots, and
// a single final stop is dropped.
QString TxtErrCode::MakeInline(const QString& text)
{
    // Shares its data with text until the first write below, so a text that is returned early
    // costs no character copy.
    QString result = text;
    const int dots = result.count(QLatin1Char('.'));
    // Three dots may be one ellipsis or three sentences. "Connecting..." passes as an ellipsis;
    // "A. B. C." also has three dots but no run of them, so it counts as several sentences.
    // "Wait... Done." has four and is left alone as well.
    const bool ellipsisOnly = dots == 3 && result.contains(QLatin1String("..."));
    if ((dots > 1 || result.count(kIdeographicStop) > 1) && !ellipsisOnly)
        return result; // several sentences read wrong with a lower-case start
    // The empty test must come first, since at(0) is not allowed on an empty string. Only the
    // first character changes; names and abbreviations later in the text keep their capitals.
    if (!result.isEmpty() && isUpperLetter(result.at(0)))
        result[0] = result.at(0).toLower();
    // Has to precede the single-stop test: an ellipsis ends with "." too, and chopping one
    // character would leave "connecting..".
    if (result.endsWith(QLatin1String("...")))
        return result;
    // Either stop is a single QChar, so chop(1) removes exactly it. A text without a final stop,
    // such as "Restarting", passes through with only its first letter changed.
    if (result.endsWith(QLatin1Char('.')) || result.endsWith(kIdeographicStop))
        result.chop(1);
    return result;
}

// Fills the state map; EnsureBuilt calls it with the write lock held. The texts are translated
// here, once, and not at lookup.
void TxtErrCode::InitStateText()
{
    m_stateText.insert(2, tr("Connecting..."));
    m_stateText.insert(3, tr("Incorrect username or password."));
    m_stateText.insert(4, tr("Device not supported."));
    m_stateText.insert(5, tr("Timeout."));
    // The same source text as error code 1. tr() looks up by class and source text, so both share
    // one translation.
    m_stateText.insert(255, tr("Failed."));
}

// Fills the error map under the write lock held by EnsureBuilt. Each English text is also the key
// of its translation: changing even one character makes tr() miss the entry and return the English
// text until the translation files follow. Keep every code unique, because a second insert() with
// the same code silently replaces the first text.
void TxtErrCode::InitErrText()
{
    m_errText.insert(1, tr("Failed."));
    m_errText.insert(2, tr("Invalid parameter."));
    m_errText.insert(3, tr("System failed."));
    m_errText.insert(4, tr("Function not supported."));
    m_errText.insert(5, tr("Insufficient memory."));
    m_errText.insert(6, tr("I/O failed."));
    m_errText.insert(7, tr("The name already exists."));
    m_errText.insert(8, tr("Object not found."));
    m_errText.insert(9, tr("Timeout."));
    m_errText.insert(10, tr("Not match."));
    m_errText.insert(11, tr("The task is being processed."));
    m_errText.insert(12, tr("Each process allows only one user to log in."));
    m_errText.insert(13, tr("Server busy."));
    m_errText.insert(14, tr("Range exceeded."));
    // Adjacent literals are joined before tr() sees them, so this is one source text. The space at
    // the end of the first piece belongs to it and must stay.
    m_errText.insert(15, tr("Storage in MJPEG and JPEG format is not supported. Please "
                            "check the video compression format."));
    m_errText.insert(16, tr("No more channels are allowed."));
    m_errText.insert(17, tr("Please select one video channel."));
    m_errText.insert(18, tr("No more decoding channels are allowed."));
    m_errText.insert(19, tr("No more devices are allowed."));
    // The codes come in blocks with gaps, here jumping from 19 to 1000. A number in a gap is not
    // an error in itself; it just gets the generic text from GetErrText.
    m_errText.insert(1000, tr("Failed to connect to database."));
    m_errText.insert(1001, tr("Failed to operate database."));
    m_errText.insert(1002, tr("Auto submitting mode."));
    m_errText.insert(1003, tr("Database operation exception."));
    m_errText.insert(2000, tr("SDK initialization failed."));
    m_errText.insert(2001, tr("Failed to call SOAP."));
    m_errText.insert(2003, tr("Invalid device capability format."));
    // Keeps its three dots in the inline form, like the equal text in the state map.
    m_errText.insert(2004, tr("Connecting..."));
    m_errText.insert(2005, tr("Disconnected."));
    m_errText.insert(2007, tr("Invalid device serial code."));
    m_errText.insert(2008, tr("Device serial code expired."));
    m_errText.insert(2009, tr("Incorrect device password."));
    m_errText.insert(2010, tr("Device IP conflict."));
    m_errText.insert(2013, tr("Configuration not modified."));
    m_errText.insert(2014, tr("The content of the protocol is invalid."));
    m_errText.insert(2015, tr("The preset does not exist."));
    m_errText.insert(2018, tr("The camera does not exist."));
    m_errText.insert(2019, tr("Camera offline."));
    m_errText.insert(2020, tr("The camera is not a PTZ camera and you cannot add a preset."));
    m_errText.insert(2021, tr("Bandwidth not enough."));
    m_errText.insert(2022, tr("The user is offline."));
    m_errText.insert(2024, tr("Encoding capability not supported."));
    m_errText.insert(2025, tr("You do not have device or operate permission."));
    m_errText.insert(2026, tr("The view name already exists."));
    m_errText.insert(2027, tr("The emap name already exists."));
    m_errText.insert(2028, tr("The hot spot already exists."));
    m_errText.insert(2029, tr("The hot zone name already exists."));
    m_errText.insert(2030, tr("The device name already exists."));
    m_errText.insert(2031, tr("The IP address already exists."));
    // The same text as code 7. Several codes share a message, so a text cannot be traced back to
    // its code; log or compare the number instead.
    m_errText.insert(2032, tr("The name already exists."));
    m_errText.insert(2033, tr("The device has been deleted."));
    m_errText.insert(2034, tr("Failed to connect to server."));
    m_errText.insert(2035, tr("The device name has already been registered."));
    m_errText.insert(2036, tr("The register code does not exist."));
    m_errText.insert(2037, tr("The device has already been registered."));
    m_errText.insert(2038, tr("The device has not been registered."));
    m_errText.insert(2039, tr("Failed to connect to the SMTP server. Please check server "
                              "settings."));
    m_errText.insert(2040, tr("Failed to authenticate on the SMTP server. Please check "
                              "the username or password."));
    m_errText.insert(2041, tr("Failed to send the email. Please check the recipient's address."));
    m_errText.insert(2042, tr("The decoding channel is already in use."));
    m_errText.insert(2043, tr("Channel occupied."));
    m_errText.insert(2044, tr("Failed to set layout."));
    m_errText.insert(2048, tr("Channel is not bound."));
    m_errText.insert(2049, tr("Cascade splice not supported."));
    m_errText.insert(2050, tr("Failed to set splice."));
    m_errText.insert(2051, tr("Cannot share with yourself."));
    m_errText.insert(2052, tr("Invalid keyboard number for the camera."));
    m_errText.insert(2053, tr("Invalid keyboard number for the decoder."));
    m_errText.insert(2054, tr("Invalid keyboard number for the window."));
    m_errText.insert(2055, tr("Invalid window number. "));
    m_errText.insert(2056, tr("No match found."));
    m_errText.insert(2058, tr("Decoding device offline."));
    m_errText.insert(2059, tr("User has been locked."));
    m_errText.insert(2060, tr("You are not allowed to log in during this period. Please "
                              "contact admin."));
    m_errText.insert(2061, tr("Login failed. Please change the password into a strong one "
                              "locally and try again."));
    m_errText.insert(2062, tr("Login failed. Please contact admin to set a strong "
                              "password and then try again."));
    m_errText.insert(2063, tr("Your IP address is on the blacklist. Please contact admin."));
    m_errText.insert(2066, tr("The number of images reached the upper limit."));
    m_errText.insert(2067, tr("The root map already exists."));
    m_errText.insert(2068, tr("Register code already exists."));
    m_errText.insert(2070, tr("Failed to export."));
    m_errText.insert(2071, tr("The cache queue is full."));
    // Not every entry reports a failure; this one, 2078 and 5056 describe a normal state. Whether
    // an operation failed has to be decided from the code, not from the presence of a text.
    m_errText.insert(2072, tr("Recording saved."));
    m_errText.insert(2073, tr("Recording already opened."));
    m_errText.insert(2074, tr("The snapshot format is not supported."));
    m_errText.insert(2075, tr("Not enough disk space."));
    m_errText.insert(2076, tr("Single snapshot failed."));
    m_errText.insert(2077, tr("Playback ended abnormally."));
    m_errText.insert(2078, tr("Playback ended."));
    m_errText.insert(2079, tr("No more playback/download allowed."));
    m_errText.insert(2080, tr("The device does not support smart playback."));
    m_errText.insert(2081, tr("The person does not exist."));
    m_errText.insert(2082, tr("The person already exists."));
    m_errText.insert(2083, tr("The card already exists."));
    m_errText.insert(2084, tr("The card does not exist."));
    m_errText.insert(2085, tr("The number of cards reached the upper limit."));
    m_errText.insert(2086, tr("The permission group has been assigned and cannot be deleted."));
    m_errText.insert(2087, tr("The visitor is already on the blacklist."));
    m_errText.insert(2088, tr("The visitor is on the blacklist and cannot be added."));
    m_errText.insert(2089, tr("Alarm-triggered video is playing on video wall."));
    m_errText.insert(2090, tr("Switching video wall scene."));
    m_errText.insert(2091, tr("No more scenes allowed."));
    m_errText.insert(2092, tr("Sequence resource is playing on video wall."));
    m_errText.insert(2093, tr("Please open window(s) first."));
    // Two stops, so the inline form is the full text with its capital and both stops.
    m_errText.insert(2094, tr("Failure. Too many windows overlap."));
    m_errText.insert(2095, tr("You are using a temporary password. Please change it on "
                              "the Web client first."));
    m_errText.insert(2096, tr("Temporary password is usable on LAN only."));
    m_errText.insert(2097, tr("The image size exceeded the limit."));
    m_errText.insert(2099, tr("No member in this face library."));
    m_errText.insert(2100, tr("No more libraries allowed."));
    m_errText.insert(2101, tr("No more monitoring tasks allowed."));
    m_errText.insert(2102, tr("No more members allowed in this library."));
    m_errText.insert(2103, tr("Empty ID number."));
    m_errText.insert(2104, tr("The ID number already exists."));
    m_errText.insert(2105, tr("Invalid ID number."));
    m_errText.insert(2106, tr("ID No. length exceeds the upper limit."));
    m_errText.insert(2107, tr("Empty No."));
    m_errText.insert(2108, tr("Invalid No."));
    m_errText.insert(2109, tr("No. length exceeds the upper limit."));
    m_errText.insert(2110, tr("Remarks length exceeds the upper limit."));
    m_errText.insert(2111, tr("The versions of face recognition algorithm do not match."));
    m_errText.insert(2112, tr("The face library is in use by a monitoring task."));
    m_errText.insert(2113, tr("The camera is in use by a monitoring task."));
    m_errText.insert(2115, tr("GA/T1400 offline."));
    // A cause followed by advice, as in many entries here. Such a text stands better on its own
    // than inside a sentence, as MakeInline does not shorten it.
    m_errText.insert(2116, tr("A monitoring task is being activated on another client. "
                              "Please try again later."));
    m_errText.insert(2117, tr("The selected monitoring device is already in use."));
    m_errText.insert(2118, tr("The number of face libraries has reached the upper limit "
                              "on the selected monitoring device."));
    m_errText.insert(2119, tr("The number of faces has reached the upper limit on the "
                              "selected monitoring device."));
    m_errText.insert(2120, tr("The smart bar is not in position on the selected device."));
    m_errText.insert(2121, tr("Not connected to the selected device's Video&Image Database."));
    m_errText.insert(2122, tr("Face monitoring task not exist."));
    m_errText.insert(2123, tr("Face recognition alarm record not exist."));
    m_errText.insert(2124, tr("Failed to obtain face snapshot."));
    m_errText.insert(2125, tr("Vehicle monitoring task not exist."));
    m_errText.insert(2126, tr("Vehicle record not exist."));
    m_errText.insert(2127, tr("Monitoring task is not enabled."));
    m_errText.insert(2128, tr("In use for monitoring."));
    m_errText.insert(2130, tr("Invalid image format. Only JPG is allowed."));
    m_errText.insert(2131, tr("Abnormal snapshot storage."));
    m_errText.insert(2132, tr("Failed to obtain snapshot or encountered an error."));
    m_errText.insert(2133, tr("No image."));
    m_errText.insert(2134, tr("Please select devices that use the same image protocol."));
    m_errText.insert(2135, tr("Failed to clear the library. Some members are in use for "
                              "monitoring. Please cancel monitoring first."));
    m_errText.insert(2137, tr("The sequence resource has no video channels that can be "
                              "played on the current video wall."));
    m_errText.insert(2138, tr("Please select a video channel of the NVR on which the "
                              "decoding card is installed."));
    m_errText.insert(2139, tr("The name is empty."));
    m_errText.insert(2140, tr("Name length exceeds the upper limit."));
    m_errText.insert(2141, tr("Invalid IC card number."));
    m_errText.insert(2142, tr("The IC card number cannot exceed 20 characters."));
    m_errText.insert(2143, tr("Invalid date of birth."));
    m_errText.insert(2144, tr("Initialization failed."));
    m_errText.insert(2145, tr("Face detection failed."));
    m_errText.insert(2146, tr("No face detected in the image."));
    m_errText.insert(2147, tr("Failed to decode JPEG image."));
    m_errText.insert(2148, tr("Low image quality."));
    m_errText.insert(2149, tr("Failed to resize image."));
    m_errText.insert(2150, tr("Intelligent function is not enabled."));
    m_errText.insert(2151, tr("The imported image is too small."));
    m_errText.insert(2152, tr("Failed to create face library."));
    m_errText.insert(2153, tr("Failed to create monitoring task."));
    m_errText.insert(2154, tr("The imported image is too large."));
    m_errText.insert(2155, tr("The resolution of an imported image exceeds 1920*1080."));
    m_errText.insert(2156, tr("Image not exist."));
    m_errText.insert(2157, tr("The total number of faces has reached the upper limit."));
    m_errText.insert(2158, tr("The smart bar version does not match the device."));
    m_errText.insert(2159, tr("Invalid ID number for imported face library member."));
    m_errText.insert(2160, tr("Invalid image format for imported face library member."));
    m_errText.insert(2161, tr("Channel's monitoring capability reached the upper limit."));
    m_errText.insert(2162, tr("Face library is in use on another client."));
    m_errText.insert(2163, tr("Face library files are being updated."));
    m_errText.insert(2164, tr("JSON deserialization failed."));
    m_errText.insert(2165, tr("Base64 decode failed."));
    m_errText.insert(2166, tr("The size of encoded face image does not match the received."));
    m_errText.insert(2167, tr("An error has occurred. Video will resume in a few seconds."));
    m_errText.insert(2168, tr("An error has occurred."));
    m_errText.insert(2169, tr("Failed to play scrambled video."));
    m_errText.insert(2171, tr("Neither an image nor an IC card number exists."));
    m_errText.insert(5000, tr("Operation failed."));
    m_errText.insert(5001, tr("Device stream full."));
    m_errText.insert(5002, tr("No more stream is allowed or the stream type is not "
                              "enabled in the device."));
    m_errText.insert(5003, tr("Device stream terminated."));
    m_errText.insert(5004, tr("The device stream does not exist."));
    m_errText.insert(5005, tr("User password has been modified."));
    m_errText.insert(5006, tr("User has been deleted."));
    m_errText.insert(5007, tr("User mode changed."));
    m_errText.insert(5008, tr("Failed to obtain file/folder status."));
    m_errText.insert(5009, tr("The file does not exist."));
    m_errText.insert(5010, tr("User has not been authorized."));
    m_errText.insert(5011, tr("The number of users reached the upper limit."));
    m_errText.insert(5012, tr("The user does not exist."));
    m_errText.insert(5013, tr("Incorrect username or password."));
    m_errText.insert(5014, tr("User failed to keep alive."));
    m_errText.insert(5015, tr("SDK not initialized."));
    m_errText.insert(5016, tr("SDK has been initialized."));
    m_errText.insert(5018, tr("Failed to create thread."));
    m_errText.insert(5019, tr("Buffer for receiving data is too small."));
    m_errText.insert(5020, tr("Failed to create listening socket."));
    m_errText.insert(5021, tr("Cannot subscribe more."));
    m_errText.insert(5022, tr("Failed to send request."));
    m_errText.insert(5023, tr("Request timed out."));
    m_errText.insert(5024, tr("Only admin can upgrade."));
    m_errText.insert(5025, tr("Upgrade has not been started yet."));
    m_errText.insert(5026, tr("Upgrade in process."));
    m_errText.insert(5027, tr("Insufficient memory for upgrade."));
    m_errText.insert(5028, tr("Error occurred when opening image file."));
    m_errText.insert(5029, tr("FLASH upgrade error."));
    m_errText.insert(5030, tr("Cannot load multiple upgrade processes simultaneously."));
    m_errText.insert(5031, tr("Upgrade timed out."));
    m_errText.insert(5032, tr("IP address conflict."));
    m_errText.insert(5034, tr("Invalid configuration file."));
    m_errText.insert(5035, tr("No more audio service allowed."));
    m_errText.insert(5037, tr("The route is in use and cannot be deleted."));
    m_errText.insert(5038, tr("The serial port mode does not match."));
    m_errText.insert(5040, tr("The route does not exist."));
    m_errText.insert(5041, tr("The number of actions in mode route reached the upper limit."));
    m_errText.insert(5042, tr("Network error."));
    m_errText.insert(5043, tr("User already logged in."));
    m_errText.insert(5044, tr("Authorization failed."));
    m_errText.insert(5045, tr("Invalid IP."));
    m_errText.insert(5049, tr("Task full."));
    m_errText.insert(5051, tr("Stop when storage is full."));
    m_errText.insert(5053, tr("Read/write failed."));
    m_errText.insert(5054, tr("Service unavailable."));
    m_errText.insert(5055, tr("Service stopped."));
    m_errText.insert(5056, tr("Service running."));
    m_errText.insert(5057, tr("Port conflict."));
    m_errText.insert(5058, tr("The code already exists."));
    m_errText.insert(5060, tr("Device upgrade failed because the version number does not match."));
    m_errText.insert(5061, tr("Device upgrade failed because device type does not match."));
    m_errText.insert(5062, tr("Device upgrade failed possibly because memory application "
                              "failed."));
    m_errText.insert(5063, tr("Live video established."));
    m_errText.insert(5064, tr("Media stream not ready."));
    m_errText.insert(5065, tr("Resource required by live video has been occupied."));
    m_errText.insert(5066, tr("Failed to set the preset."));
    m_errText.insert(5067, tr("Failed to query presets."));
    m_errText.insert(5068, tr("Invalid preset."));
    m_errText.insert(5069, tr("Failed to operate the PTZ."));
    m_errText.insert(5070, tr("You do not have permission."));
    m_errText.insert(5071, tr("The number of users reached the upper limit."));
    m_errText.insert(5072, tr("Username already exists."));
    m_errText.insert(5074, tr("No write permission for the network disk."));
    // Differs from 5013 only in its capitals. Source texts are compared exactly, so the two need
    // separate translations.
    m_errText.insert(5092, tr("Incorrect Username or Password."));
    m_errText.insert(5093, tr("Network Disconnected."));
    m_errText.insert(5096, tr("No more broadcast service allowed."));
    m_errText.insert(5097, tr("Audio channel occupied."));
    m_errText.insert(5098, tr("The preset is in use by auto guard. Please disable auto "
                              "guard first."));
    m_errText.insert(5099, tr("The patrol route is in use by auto guard. Please disable "
                              "auto guard first."));
    m_errText.insert(5100, tr("Failed to start recording route."));
    m_errText.insert(5101, tr("Failed to end recording route."));
    m_errText.insert(5102, tr("Failed to search the patrol route."));
    m_errText.insert(5103, tr("Failed to set the patrol route."));
    m_errText.insert(5104, tr("The set presets are not continuous."));
    m_errText.insert(5105, tr("The preset is in use by a route and cannot be deleted."));
    m_errText.insert(5106, tr("The PTZ is in use."));
    m_errText.insert(5107, tr("The function is not supported."));
    m_errText.insert(5108, tr("Insufficient bandwidth to receive streams."));
    m_errText.insert(5109, tr("Insufficient bandwidth to send streams."));
    m_errText.insert(5110, tr("Login timed out."));
    m_errText.insert(5112, tr("P2P access failed. Please contact technical support."));
    m_errText.insert(5113, tr("Unsupported encoding format. Please check camera settings."));
    m_errText.insert(5114, tr("No more windows allowed for the output channel."));
    m_errText.insert(5115, tr("Port usage is incorrect. Please change it into Screen "
                              "Control on the device Web interface"));
    m_errText.insert(5117, tr("Unsupported display device"));
    m_errText.insert(5118, tr("The device at this address does not answer as an ONVIF device."));
    // Three literals form one source text of two sentences. The first stop stands after the
    // closing bracket and counts like any other, so the inline form leaves the message whole.
    m_errText.insert(5119, tr("The device asks for the password in readable form (basic "
                              "authentication). Allow basic authentication in the device's "
                              "settings to connect anyway."));
    m_errText.insert(5120, tr("Restarting"));
    m_errText.insert(8000, tr("Failed to initialize player."));
    m_errText.insert(8001, tr("Failed to allocate player channel."));
    m_errText.insert(8002, tr("The player channel does not exist."));
    m_errText.insert(8003, tr("Player start stream failed."));
    m_errText.insert(8004, tr("Failed to start playing."));
    m_errText.insert(8006, tr("Remaining disk space lower than the threshold."));
    m_errText.insert(8007, tr("Insufficient free disk space."));
    m_errText.insert(8008, tr("No decoded images can be captured."));
    m_errText.insert(8009, tr("Snapshot failed in a continuous snapshot process."));
    m_errText.insert(8010, tr("Failed to write file."));
    m_errText.insert(8011, tr("File corrupted."));
    m_errText.insert(8012, tr("Media encoding format does not support recording."));
    m_errText.insert(8013, tr("Media data processing failed."));
    m_errText.insert(8015, tr("Stream resolution changed."));
    m_errText.insert(8016, tr("An error occurred during two-way audio or broadcast."));
    m_errText.insert(8017, tr("Audio device not ready."));
    m_errText.insert(8018, tr("Stop manually."));
    m_errText.insert(8019, tr("Slip by rule."));
    m_errText.insert(8020, tr("Capacity is full."));
    // From here on the codes leave the 8000 block; 11009 to 11601 are among the numbers without a
    // text.
    m_errText.insert(11000, tr("The storage stopped abnormally."));
    m_errText.insert(11001, tr("The array already exists."));
    m_errText.insert(11002, tr("Non-array mode."));
    m_errText.insert(11003, tr("No recording schedule for the channel."));
    m_errText.insert(11004, tr("No disk or disk abnormal."));
    m_errText.insert(11005, tr("Slot 1 disk is abnormal."));
    m_errText.insert(11006, tr("The system detected that slot 1 disk has been removed. "
                               "Please insert the disk first."));
    m_errText.insert(11008, tr("Battery is not in position or is faulty. Please check battery."));
    m_errText.insert(11602, tr("The device already exists."));
    m_errText.insert(11605, tr("The number of devices reached the upper limit."));
}

#include "moc_txt_err_code.cpp"
