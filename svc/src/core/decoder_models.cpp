/*
 * Keeps a table of decoder models, carries it to and from a QSettings array, and turns a model
 * into the channel list of a device. The caller owns both the table and the QSettings object.
 * Reading lays the file's entries over the table it is given, so that table should already hold
 * the defaults: a missing or rejected value falls back to what stands there. Writing and reading
 * share the key table of the integer capability fields and the text forms of the format lists, so
 * the two must change together. The channels are then built from a model's outputs, inputs and
 * audio outputs alone.
 */
#include "core/decoder_models.h"

#include "base/log.h"
#include "core/device_store.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace svc {
namespace {

// kvModel() deals inputs out in this order, and readDecoderModels() accepts no other names. The
// entries must be upper case, because the reader upper-cases its text before it compares.
const char* const kInterfaces[] = {"BNC", "VGA", "HDMI", "DVI-D", "DVI-I", "DP", "SDI"};

// The counterpart of parseFormats(): {3, 5} becomes "3,5", and an empty list an empty string,
// which parses back to an empty list.
QString joinInts(const std::list<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

// A list with a part that is not a format is broken as a whole.
bool parseFormats(const QString& text, std::list<int>& out)
{
    // Collected aside and swapped in only at the end, so that after a false return the caller's
    // list is as it was.
    std::list<int> parsed;
    for (const QString& p : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = p.trimmed().toInt(&ok);
        if (!ok || v < 0 || v >= VIDEO_FMT_COUNT)
            return false;
        parsed.push_back(v);
    }
    out.swap(parsed);
    return true;
}

// "key:fmt,fmt;key:fmt" for the capability's table of further format lists.
QString formatTableText(const std::list<std::pair<int, std::list<int>>>& table)
{
    QStringList entries;
    // The key goes in first and is a number, so it cannot bring a place marker into the text that
    // the second arg() fills.
    for (const auto& e : table)
        entries << QStringLiteral("%1:%2").arg(e.first).arg(joinInts(e.second));
    return entries.join(QLatin1Char(';'));
}

// Reads "0:2,3;1:4" as key 0 with formats 2 and 3, then key 1 with format 4. Keys may be any
// integer, and repeated ones are kept in file order. One bad entry rejects the whole text and
// leaves out untouched.
bool parseFormatTable(const QString& text, std::list<std::pair<int, std::list<int>>>& out)
{
    std::list<std::pair<int, std::list<int>>> parsed;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        bool ok = false;
        const int key = entry.left(colon).trimmed().toInt(&ok);
        std::list<int> fmts;
        // The colon is tested first: without one, left(-1) above yields the whole entry, so a bare
        // "5" would pass as a key.
        if (colon < 0 || !ok || !parseFormats(entry.mid(colon + 1), fmts))
            return false;
        parsed.emplace_back(key, fmts);
    }
    out.swap(parsed);
    return true;
}

// The integer fields of the capability with their keys in the file.
struct CapField
{
    const char* key;
    int CADUCapability::*field;
    int lo;
    int hi;
};

// One row serves both directions: writeDecoderModels() saves the field under the key, and
// readDecoderModels() takes it back if it lies within lo and hi, both included. Only int members
// fit the pointer type, so bUsable and bSupportDecode are handled separately.
const CapField kCapFields[] = {
    {"MaxWall", &CADUCapability::nMaxWall, 0, 64},
    {"MaxScene", &CADUCapability::nMaxScene, 0, 1024},
    {"MaxRow", &CADUCapability::nMaxRow, 1, 36},
    {"MaxCol", &CADUCapability::nMaxCol, 1, 36},
    {"MaxWnd", &CADUCapability::nMaxWnd, 0, 65536},
    {"MinWndWidth", &CADUCapability::nMinWndWidth, 0, 7680},
    {"MinWndHeight", &CADUCapability::nMinWndHeight, 0, 4320},
    {"MaxLed", &CADUCapability::nMaxLed, 0, 256},
    {"MaxScrollLed", &CADUCapability::nMaxScrollLed, -1, 256},
    {"MaxLedLine", &CADUCapability::nMaxLedLine, 0, 64},
    {"MaxLedText", &CADUCapability::nMaxLedText, 0, 4096},
    {"LedFontLimit", &CADUCapability::nLedFontLimit, -1, 1024},
    {"LedSpacingLimit", &CADUCapability::nLedSpacingLimit, -1, 1024},
    {"MaxStaticLedText", &CADUCapability::nMaxStaticLedText, -1, 4096},
    {"WndOverlap", &CADUCapability::bWndOverlap, 0, 1},
    {"WndMovable", &CADUCapability::bWndMovable, 0, 1},
    {"WndOpenMode", &CADUCapability::nWndOpenMode, 0, 3},
    {"FreeWindows", &CADUCapability::nFreeWnd, 0, 1},
    {"WindowsPerScreen", &CADUCapability::nWndSecond, 0, 16},
    {"DefVideoFmt", &CADUCapability::nDefVideoFmt, 0, VIDEO_FMT_NONE},
};

// The key is looked up in the array entry currently selected on s. A missing key gives def
// silently, a non-number or a value out of range gives def with a log line. Nothing is clamped:
// MaxWall=65 with a default of 4 yields 4, not 64.
int boundedValue(QSettings& s, const QString& key, int def, int lo, int hi)
{
    if (!s.contains(key))
        return def;
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    if (!ok || v < lo || v > hi) {
        svcLog(3, "svc/decoder_models", __LINE__,
               QStringLiteral("Invalid value of %1, using %2").arg(key).arg(def));
        return def;
    }
    return v;
}

// The base that the other models are varied from, and also the start of a model known only from
// the file. What depends on the arguments is worked out here once, so a later change of outputs
// does not carry over to the capability.
SimDecoderModel kvModel(const char* name, int outputs, int inputs, int audio, int ports)
{
    SimDecoderModel m;
    m.model = name;
    m.outputs = outputs;
    m.outputType = CHANNEL_TYPE_DECODER;
    m.outputFmts = {VIDEO_FMT_576_25, VIDEO_FMT_1080P25, VIDEO_FMT_1080P50, VIDEO_FMT_1080P60,
                    VIDEO_FMT_2160P60};
    m.outputFmt = VIDEO_FMT_1080P60;
    // 7 is the length of kInterfaces, so the names repeat from the start: 8 inputs give BNC to SDI
    // and then BNC again.
    for (int i = 0; i < inputs; ++i)
        m.inputs.push_back(kInterfaces[i % 7]);
    m.audioOutputs = audio;
    m.serialPorts = ports;
    CADUCapability& c = m.cap;
    c.bUsable = 1;
    c.nMaxWall = 4;
    c.nMaxScene = 32;
    c.nMaxRow = 36;
    c.nMaxCol = 36;
    // 16 windows for each output: 256 for 16 outputs, 64 for 4.
    c.nMaxWnd = outputs * 16;
    c.nMinWndWidth = 64;
    c.nMinWndHeight = 64;
    c.nMaxLed = 8;
    c.nMaxScrollLed = 4;
    c.nMaxLedLine = 4;
    c.nMaxLedText = 256;
    c.nLedFontLimit = 128;
    c.nLedSpacingLimit = 32;
    c.nMaxStaticLedText = 512;
    c.bWndOverlap = 1;
    c.bWndMovable = 0;
    c.nWndOpenMode = 3;
    c.nFreeWnd = 0;
    c.nWndSecond = 1;
    c.nDefVideoFmt = VIDEO_FMT_1080P60;
    c.listVideoFmt = m.outputFmts;
    c.listOutputFmt = {{0, {VIDEO_FMT_1080P50, VIDEO_FMT_1080P60}},
                       {1, {VIDEO_FMT_1080P25, VIDEO_FMT_1080P50, VIDEO_FMT_1080P60}}};
    c.bSupportDecode = true;
    return m;
}

} // namespace

// The names are what readDecoderModels() matches entries by, so renaming one here turns a file's
// entry for the old name into an added model.
std::vector<SimDecoderModel> defaultDecoderModels()
{
    std::vector<SimDecoderModel> out;
    out.push_back(kvModel("HN-ADU16", 16, 8, 2, 3));
    out.push_back(kvModel("HN-ADU4", 4, 2, 1, 1));

    // A decoder reached by its address: windows opened freely, one screen
    // at a time.
    SimDecoderModel dec = kvModel("HN-DEC4", 4, 0, 1, 0);
    dec.cap.nMaxWall = 2;
    dec.cap.nMaxRow = 8;
    dec.cap.nMaxCol = 8;
    dec.cap.nMaxWnd = 64;
    dec.cap.bWndMovable = 1;
    dec.cap.nWndOpenMode = 1;
    dec.cap.nFreeWnd = 1;
    dec.cap.nWndSecond = 0;
    out.push_back(dec);

    // The decoding card of a recorder, worked only at the recorder itself.
    SimDecoderModel card = kvModel("HN-NVR8D", 12, 0, 0, 1);
    card.outputType = CHANNEL_TYPE_CARD_OUTPUT;
    card.cap.bUsable = 0;
    card.cap.nMaxWall = 2;
    card.cap.nMaxRow = 8;
    card.cap.nMaxCol = 8;
    card.cap.nWndOpenMode = 2;
    card.cap.bWndOverlap = 0;
    card.cap.bSupportDecode = false;
    out.push_back(card);
    return out;
}

void writeDecoderModels(QSettings& s, const std::vector<SimDecoderModel>& models)
{
    // With the size given, it is stored at once, even when it is 0. Entries left from a longer
    // array stay in the file but lie beyond the size that is read back.
    s.beginWriteArray(QStringLiteral("DecoderModels"), int(models.size()));
    for (int i = 0; i < int(models.size()); ++i) {
        const SimDecoderModel& m = models[size_t(i)];
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("Model"), QString::fromStdString(m.model));
        s.setValue(QStringLiteral("Outputs"), m.outputs);
        s.setValue(QStringLiteral("OutputType"), m.outputType);
        s.setValue(QStringLiteral("OutputFormats"), joinInts(m.outputFmts));
        s.setValue(QStringLiteral("OutputFormat"), m.outputFmt);
        QStringList inputs;
        for (const std::string& in : m.inputs)
            inputs << QString::fromStdString(in);
        s.setValue(QStringLiteral("Inputs"), inputs.join(QLatin1Char(',')));
        s.setValue(QStringLiteral("AudioOutputs"), m.audioOutputs);
        s.setValue(QStringLiteral("SerialPorts"), m.serialPorts);
        s.setValue(QStringLiteral("Usable"), int(m.cap.bUsable));
        for (const CapField& f : kCapFields)
            s.setValue(QLatin1String(f.key), m.cap.*f.field);
        s.setValue(QStringLiteral("VideoFormats"), joinInts(m.cap.listVideoFmt));
        s.setValue(QStringLiteral("OutputFormatTable"), formatTableText(m.cap.listOutputFmt));
        s.setValue(QStringLiteral("SupportDecode"), m.cap.bSupportDecode ? 1 : 0);
    }
    s.endArray();
}

void readDecoderModels(QSettings& s, std::vector<SimDecoderModel>& models)
{
    // At most 64 entries are read. Without the array the size is 0 and the models stay as passed
    // in.
    const int n = std::min(64, s.beginReadArray(QStringLiteral("DecoderModels")));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        const std::string name =
            s.value(QStringLiteral("Model")).toString().trimmed().toStdString();
        if (name.empty())
            continue;
        // The match is exact, including case. Models added earlier in this loop are found too, so
        // a second entry of the same name changes the first one, and only in the keys it holds.
        auto it = std::find_if(models.begin(), models.end(),
                               [&](const SimDecoderModel& m) { return m.model == name; });
        if (it == models.end()) {
            models.push_back(kvModel(name.c_str(), 4, 0, 0, 0));
            // push_back() may move the vector's storage, so the iterator is taken anew.
            it = models.end() - 1;
        }
        SimDecoderModel& m = *it;
        m.outputs = boundedValue(s, QStringLiteral("Outputs"), m.outputs, 0, 4096);
        const int type = boundedValue(s, QStringLiteral("OutputType"), m.outputType, 1, 12);
        // Just two output types are kept apart: another number from 1 to 12 becomes a decoder
        // output without a log line.
        m.outputType = type == CHANNEL_TYPE_CARD_OUTPUT ? type : int(CHANNEL_TYPE_DECODER);
        // A missing key parses the present list's own text, which leaves it unchanged. A broken
        // list also leaves it, but is logged.
        if (!parseFormats(
                s.value(QStringLiteral("OutputFormats"), joinInts(m.outputFmts)).toString(),
                m.outputFmts))
            svcLog(
                3, "svc/decoder_models", __LINE__,
                QStringLiteral("Invalid output formats of %1").arg(QString::fromStdString(name)));
        m.outputFmt = boundedValue(s, QStringLiteral("OutputFormat"), m.outputFmt, 0,
                                   VIDEO_FMT_NONE);
        // A key that is present replaces the inputs as a whole, and an empty value removes them.
        // Unknown names are dropped without a log line: "hdmi, foo, DP" leaves HDMI and DP.
        if (s.contains(QStringLiteral("Inputs"))) {
            std::vector<std::string> inputs;
            for (const QString& in : s.value(QStringLiteral("Inputs"))
                                         .toString()
                                         .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString t = in.trimmed().toUpper();
                if (std::find_if(std::begin(kInterfaces), std::end(kInterfaces),
                                 [&](const char* k) { return t == QLatin1String(k); })
                    != std::end(kInterfaces))
                    inputs.push_back(t.toStdString());
            }
            m.inputs = inputs;
        }
        m.audioOutputs = boundedValue(s, QStringLiteral("AudioOutputs"), m.audioOutputs, 0, 64);
        m.serialPorts = boundedValue(s, QStringLiteral("SerialPorts"), m.serialPorts, 0, 16);
        m.cap.bUsable = static_cast<unsigned char>(
            boundedValue(s, QStringLiteral("Usable"), m.cap.bUsable, 0, 1));
        // The fallback is the model's present value, not one derived again: an added model with
        // Outputs=8 and no MaxWnd keeps the 64 windows of its 4 starting outputs.
        for (const CapField& f : kCapFields)
            m.cap.*f.field = boundedValue(s, QLatin1String(f.key), m.cap.*f.field, f.lo, f.hi);
        // Unlike the output formats, a broken list here or in the table below keeps the old one
        // silently.
        parseFormats(
            s.value(QStringLiteral("VideoFormats"), joinInts(m.cap.listVideoFmt)).toString(),
            m.cap.listVideoFmt);
        parseFormatTable(
            s.value(QStringLiteral("OutputFormatTable"), formatTableText(m.cap.listOutputFmt))
                .toString(),
            m.cap.listOutputFmt);
        m.cap.bSupportDecode = boundedValue(s, QStringLiteral("SupportDecode"),
                                            m.cap.bSupportDecode ? 1 : 0, 0, 1)
                               != 0;
    }
    s.endArray();
}

// Numbers start at 1 again for each channel type, so a channel is told apart by type and number
// together. The order is outputs, inputs, audio outputs, and every channel starts online.
std::vector<CChannelBean> decoderChannels(const CDeviceBean& device, const SimDecoderModel& model)
{
    std::vector<CChannelBean> out;
    // Numbers are padded to two digits and never cut: a device "Lobby" gets "Lobby Output 01", and
    // later "Lobby Output 100".
    auto numbered = [&](const char* pattern, int n) {
        // One pass: a "%1" in the device's name stays text.
        return QString::fromLatin1(pattern)
            .arg(QString::fromStdString(device.name),
                 QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))
            .toStdString();
    };
    for (int n = 1; n <= model.outputs; ++n) {
        CChannelBean c;
        c.type = model.outputType;
        c.number = n;
        c.name = numbered("%1 Output %2", n);
        c.stateCode = kOnlineStatus;
        c.ability = 0;
        c.videoFmts = model.outputFmts;
        c.curVideoFmt = model.outputFmt;
        out.push_back(c);
    }
    int n = 0;
    for (const std::string& in : model.inputs) {
        CChannelBean c;
        c.type = CHANNEL_TYPE_SIGNAL_SOURCE;
        c.number = ++n;
        c.name = numbered("%1 Input %2", n) + " (" + in + ")";
        c.stateCode = kOnlineStatus;
        c.ability = 0;
        c.inputInterface = in;
        out.push_back(c);
    }
    for (int a = 1; a <= model.audioOutputs; ++a) {
        CChannelBean c;
        c.type = CHANNEL_TYPE_AUDIO;
        c.number = a;
        c.name = numbered("%1 Audio Output %2", a);
        c.stateCode = kOnlineStatus;
        c.ability = 0;
        out.push_back(c);
    }
    return out;
}

// Port 0 gives 0x100, port 1 gives 0x110 and port 15, the last one the file's limit of 16 ports
// allows, 0x1F0.
unsigned int serialPortId(int n)
{
    // Port values are the device's own, not positions.
    return 0x100u + 0x10u * static_cast<unsigned int>(n);
}

} // namespace svc
