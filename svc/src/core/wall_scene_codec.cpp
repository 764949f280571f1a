/*
 * Turns a wall's windows, LED texts and sequence state into compact JSON and back. Each encode
 * function has a decode partner that relies on the same keys and array positions, so the two must
 * change together. Decoding reports no errors: a missing or mistyped value falls back to a
 * default, mostly 0 or empty. encodeScene also drops sequence state of windows that are not in the
 * list it is given. The initial scene of a new wall is built as ordinary windows and goes through
 * the same encoder.
 */
#include "core/wall_scene_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>

namespace {

QString wallIdText(long long v)
{
    // Ids travel as text: a double would lose the upper bits of 64-bit ids.
    return QString::number(v);
}

// Reads text only: an id stored as a JSON number gives an empty string and so 0, as do a missing
// key and text that is not a number.
long long wallIdOf(const QJsonValue& v)
{
    return v.toString().toLongLong();
}

QJsonObject encodeWindow(const CVideoWallSceneWndBean& w)
{
    QJsonObject o;
    o["id"] = w.nWndId;
    o["no"] = w.nWndNo;
    o["dcOnly"] = w.bDcOnly;
    o["locked"] = w.bLocked;
    o["layout"] = w.nLayout;
    o["layer"] = w.nLayer;
    // Stores the two corners, not a size. QRect's right and bottom are inclusive, so a rectangle
    // at 0 that is 100 wide is stored with left 0 and right 99.
    o["rect"] = QJsonArray{w.rcPos.left(), w.rcPos.top(), w.rcPos.right(), w.rcPos.bottom()};
    o["output"] = wallIdText(w.lOutputChnId);
    o["noEdit"] = w.bNoEdit;
    o["name"] = QString::fromStdString(w.strName);
    o["patrol"] = wallIdText(w.lPatrolId);
    o["maxState"] = w.nMaxState;
    o["maxSub"] = w.nMaxSubWnd;
    QJsonArray panes;
    for (const auto& kv : w.mapSubWnd) {
        const CVideoWallSceneSubWndInfo& p = kv.second;
        QJsonObject po;
        // The map key travels inside the pane's object, because the array keeps only the order;
        // decodeWindow rebuilds the map from it.
        po["index"] = kv.first;
        po["id"] = p.nSubWndId;
        po["chn"] = wallIdText(p.lChnId);
        po["chnType"] = p.nChnType;
        po["stream"] = p.nStream;
        po["playType"] = p.nPlayType;
        po["taskNo"] = p.nTaskNo;
        po["preset"] = p.nPreset;
        // Written only when one of the three values is set, which keeps the common pane short. The
        // decoder then leaves the pane's audio as constructed.
        if (p.audio.lAudioChnId != 0 || p.audio.nVolume != 0 || p.audio.bMute != 0)
            po["audio"] = QJsonArray{wallIdText(p.audio.lAudioChnId), p.audio.nVolume,
                                     p.audio.bMute};
        panes.append(po);
    }
    o["panes"] = panes;
    return o;
}

CVideoWallSceneWndBean decodeWindow(const QJsonObject& o)
{
    CVideoWallSceneWndBean w;
    w.nWndId = o["id"].toInt();
    w.nWndNo = o["no"].toInt();
    w.bDcOnly = o["dcOnly"].toInt();
    w.bLocked = o["locked"].toInt();
    w.nLayout = o["layout"].toInt();
    w.nLayer = o["layer"].toInt();
    const QJsonArray r = o["rect"].toArray();
    // The corners go through the two-point constructor; the one taking four ints would read the
    // last two as width and height. An array of any other length leaves the rectangle as
    // constructed.
    if (r.size() == 4)
        w.rcPos = QRect(QPoint(r[0].toInt(), r[1].toInt()), QPoint(r[2].toInt(), r[3].toInt()));
    w.lOutputChnId = wallIdOf(o["output"]);
    w.bNoEdit = o["noEdit"].toInt();
    w.strName = o["name"].toString().toStdString();
    w.lPatrolId = wallIdOf(o["patrol"]);
    w.nMaxState = o["maxState"].toInt();
    w.nMaxSubWnd = o["maxSub"].toInt();
    for (const QJsonValue& v : o["panes"].toArray()) {
        const QJsonObject po = v.toObject();
        CVideoWallSceneSubWndInfo p;
        p.nSubWndId = po["id"].toInt();
        p.lChnId = wallIdOf(po["chn"]);
        p.nChnType = po["chnType"].toInt();
        p.nStream = po["stream"].toInt();
        p.nPlayType = po["playType"].toInt();
        p.nTaskNo = po["taskNo"].toInt();
        p.nPreset = po["preset"].toInt();
        const QJsonArray audio = po["audio"].toArray();
        if (audio.size() == 3) {
            p.audio.lAudioChnId = wallIdOf(audio[0]);
            p.audio.nVolume = audio[1].toInt();
            p.audio.bMute = audio[2].toInt();
        }
        // A repeated index overwrites the earlier pane, and a missing one counts as 0.
        w.mapSubWnd[po["index"].toInt()] = p;
    }
    return w;
}

QJsonObject encodeLed(const CVideoWallLEDBean& l)
{
    QJsonObject o;
    o["id"] = wallIdText(l.lLedId);
    o["enable"] = l.bEnable;
    o["rect"] = QJsonArray{l.rcArea.left(), l.rcArea.top(), l.rcArea.right(), l.rcArea.bottom()};
    o["text"] = QString::fromStdString(l.strText);
    o["bg"] = l.nBgColor;
    o["bgOn"] = l.bBackground;
    const CVideoWallFontInfo& f = l.font;
    // The ten values have no keys, only positions: their order must match the fields array in
    // decodeLed.
    o["font"] = QJsonArray{f.nFontFamily,    f.nFontSize,          f.nCustomFontSize, f.nFontColor,
                           f.nLetterSpacing, f.nAutoLetterSpacing, f.nAlignH,         f.nAlignV,
                           f.nMoveMode,      f.nMoveSpeed};
    return o;
}

CVideoWallLEDBean decodeLed(const QJsonObject& o)
{
    CVideoWallLEDBean l;
    l.lLedId = wallIdOf(o["id"]);
    // A missing "enable" reads as 1, so such an LED text is on; the other numbers here fall back
    // to 0.
    l.bEnable = o["enable"].toInt(1);
    const QJsonArray r = o["rect"].toArray();
    if (r.size() == 4)
        l.rcArea = QRect(QPoint(r[0].toInt(), r[1].toInt()), QPoint(r[2].toInt(), r[3].toInt()));
    l.strText = o["text"].toString().toStdString();
    l.nBgColor = o["bg"].toInt();
    l.bBackground = o["bgOn"].toInt();
    const QJsonArray f = o["font"].toArray();
    // Taken whole or not at all: with fewer or more values the positions could not be trusted to
    // match, and the font stays as constructed.
    if (f.size() == 10) {
        // Same order as the array written by encodeLed; adding a font field means changing both
        // lists, the size test and the loop's bound.
        int* fields[] = {&l.font.nFontFamily, &l.font.nFontSize,      &l.font.nCustomFontSize,
                         &l.font.nFontColor,  &l.font.nLetterSpacing, &l.font.nAutoLetterSpacing,
                         &l.font.nAlignH,     &l.font.nAlignV,        &l.font.nMoveMode,
                         &l.font.nMoveSpeed};
        for (int i = 0; i < 10; ++i)
            *fields[i] = f[i].toInt();
    }
    return l;
}

QJsonObject encodeDisplay(const svc::WallSceneSequences::Display& d)
{
    QJsonObject o;
    o["res"] = wallIdText(d.resource);
    o["state"] = d.state;
    o["step"] = wallIdText(d.step);
    return o;
}

svc::WallSceneSequences::Display decodeDisplay(const QJsonObject& o)
{
    svc::WallSceneSequences::Display d;
    d.resource = wallIdOf(o["res"]);
    d.state = o["state"].toInt();
    d.step = wallIdOf(o["step"]);
    return d;
}

QJsonObject encodeSequences(const svc::WallSceneSequences& s)
{
    QJsonObject o;
    QJsonArray binds;
    for (const svc::WallSceneSequences::Binding& b : s.bindings) {
        QJsonObject bo;
        bo["id"] = wallIdText(b.info.lBindId);
        bo["patrol"] = wallIdText(b.info.lPatrolId);
        bo["param"] = b.info.nPatrolParam;
        QJsonArray wnds;
        for (int w : b.info.vecWndId)
            wnds.append(w);
        bo["wnds"] = wnds;
        bo["state"] = b.state;
        bo["step"] = wallIdText(b.step);
        binds.append(bo);
    }
    o["binds"] = binds;
    o["nextBind"] = wallIdText(s.nextBindId);
    o["group"] = s.groupPatrol;
    o["wall"] = encodeDisplay(s.wall);
    QJsonArray wnds;
    for (const auto& kv : s.windows) {
        QJsonObject d = encodeDisplay(kv.second);
        // The window's id joins the display's own keys in one flat object, so it must not share a
        // name with "res", "state" or "step". decodeDisplay ignores it.
        d["wnd"] = kv.first;
        wnds.append(d);
    }
    o["wnds"] = wnds;
    return o;
}

svc::WallSceneSequences decodeSequences(const QJsonObject& o)
{
    svc::WallSceneSequences s;
    for (const QJsonValue& v : o["binds"].toArray()) {
        const QJsonObject bo = v.toObject();
        svc::WallSceneSequences::Binding b;
        b.info.lBindId = wallIdOf(bo["id"]);
        b.info.lPatrolId = wallIdOf(bo["patrol"]);
        b.info.nPatrolParam = bo["param"].toInt();
        for (const QJsonValue& w : bo["wnds"].toArray())
            b.info.vecWndId.push_back(w.toInt());
        // The count is not stored but taken from the ids read, so the two agree.
        b.info.nWndCount = int(b.info.vecWndId.size());
        b.state = bo["state"].toInt();
        b.step = wallIdOf(bo["step"]);
        s.bindings.push_back(b);
    }
    // Never below 1: a scene stored without sequences reads 0 here and starts at 1, while a stored
    // 7 stays 7.
    s.nextBindId = std::max(1LL, wallIdOf(o["nextBind"]));
    s.groupPatrol = o["group"].toInt();
    s.wall = decodeDisplay(o["wall"].toObject());
    for (const QJsonValue& v : o["wnds"].toArray()) {
        const QJsonObject d = v.toObject();
        s.windows[d["wnd"].toInt()] = decodeDisplay(d);
    }
    return s;
}

} // namespace

namespace svc {

// A wall's current scene and a task's windows share one encoding.
std::string encodeScene(const std::list<CVideoWallSceneWndBean>& windows,
                        const std::list<CVideoWallLEDBean>& leds,
                        const WallSceneSequences* sequences)
{
    QJsonArray a;
    for (const CVideoWallSceneWndBean& w : windows)
        a.append(encodeWindow(w));
    QJsonObject o;
    o["windows"] = a;
    // Left out when there are none; decodeScene reads the missing key as an empty list.
    if (!leds.empty()) {
        QJsonArray l;
        for (const CVideoWallLEDBean& led : leds)
            l.append(encodeLed(led));
        o["leds"] = l;
    }
    if (sequences) {
        // Windows closed since leave their bindings and displays; a binding
        // left without windows goes.
        WallSceneSequences kept = *sequences;
        // Judges by the windows being encoded, not by any stored state. The pruning works on the
        // copy, so the caller's sequences stay as they were.
        auto open = [&](int wnd) {
            return std::any_of(windows.begin(), windows.end(),
                               [wnd](const CVideoWallSceneWndBean& w) { return w.nWndId == wnd; });
        };
        // With windows 1 and 2 open, a binding of 1, 2 and 5 keeps 1 and 2 with a count of 2, and
        // a binding of 5 alone ends up empty and is erased below.
        for (auto& b : kept.bindings) {
            auto& ids = b.info.vecWndId;
            ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int w) { return !open(w); }),
                      ids.end());
            b.info.nWndCount = int(ids.size());
        }
        // Must follow the loop above, which is what empties the bindings.
        kept.bindings.erase(std::remove_if(kept.bindings.begin(), kept.bindings.end(),
                                           [](const WallSceneSequences::Binding& b) {
                                               return b.info.vecWndId.empty();
                                           }),
                            kept.bindings.end());
        // erase() invalidates the iterator it is given and returns the next one, so the step is
        // made in one of the two branches and not in the loop's header.
        for (auto it = kept.windows.begin(); it != kept.windows.end();)
            it = open(it->first) ? std::next(it) : kept.windows.erase(it);
        o["sequences"] = encodeSequences(kept);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

std::string encodeWindows(const std::list<CVideoWallSceneWndBean>& windows)
{
    return encodeScene(windows);
}

// Replaces what the outputs held rather than adding to it. Text that is not a JSON object leaves
// the windows empty, with no sign of failure to the caller. A null leds or sequences skips that
// part; sequences asked for but not stored come back empty, with nextBindId 1.
void decodeScene(const std::string& json, std::list<CVideoWallSceneWndBean>& windows,
                 std::list<CVideoWallLEDBean>* leds, WallSceneSequences* sequences)
{
    windows.clear();
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    for (const QJsonValue& v : o["windows"].toArray())
        windows.push_back(decodeWindow(v.toObject()));
    if (leds) {
        leds->clear();
        for (const QJsonValue& v : o["leds"].toArray())
            leds->push_back(decodeLed(v.toObject()));
    }
    if (sequences)
        *sequences = decodeSequences(o["sequences"].toObject());
}

void decodeWindows(const std::string& json, std::list<CVideoWallSceneWndBean>& windows)
{
    decodeScene(json, windows);
}

// A VIDEO_WALL_DC wall gets one window over all its screens, any other kind one window per screen.
// For those, zero columns or rows give an empty list.
std::list<CVideoWallSceneWndBean> initialWindows(int kind, int cols, int rows)
{
    std::list<CVideoWallSceneWndBean> out;
    if (kind == VIDEO_WALL_DC) {
        CVideoWallSceneWndBean w;
        w.nWndId = 1;
        w.nWndNo = 1;
        w.nLayout = 3; // four panes
        // The far corner is inclusive, hence the -1: two columns end at 2 * WALL_SCREEN_UNITS - 1,
        // which makes the window exactly two screens wide.
        w.rcPos = QRect(QPoint(0, 0),
                        QPoint(cols * WALL_SCREEN_UNITS - 1, rows * WALL_SCREEN_UNITS - 1));
        out.push_back(w);
        return out;
    }
    int id = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            CVideoWallSceneWndBean w;
            w.nWndId = id;
            // The increment comes after both uses, so id and number are equal. They run row by row
            // from 1: with three columns, the second row starts at 4.
            w.nWndNo = id++;
            // This constructor takes position and size, so no -1 is needed, and neighbouring
            // windows touch without overlapping.
            w.rcPos = QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                            WALL_SCREEN_UNITS);
            out.push_back(w);
        }
    return out;
}
std::string initialWallScene(int kind, int cols, int rows)
{
    return encodeScene(initialWindows(kind, cols, rows));
}

} // namespace svc
