// The video encoder configurations of the Media2 service (ver20): the same
// settings as the media service's with H.265 among the encodings, a constant
// bit rate beside the variable one, and the GOP length and profile as
// attributes of the configuration. Its options come one set per encoding,
// with the frame rates as a list and the ranges as attributes.

#include "onvif/config_link.h"
#include "onvif/config_values.h"

#include "svc_errors.h"

#include <algorithm>

namespace svc {
namespace onvif {
namespace {

// Bounds on what is kept of a camera's answer: an entry past its bound is dropped without an
// error, so an oversized answer still gives a usable list.
constexpr size_t kMedia2MaxProfiles = 256;
constexpr size_t kMedia2MaxConfigurations = 256;
// One more than the three encodings media2Encoding lets through, and repeated encodings are
// merged, so a codec is not lost to this bound.
constexpr size_t kMedia2MaxCodecs = 4;
constexpr int kMedia2MaxRates = 32;
constexpr int kMedia2MaxProfileNames = 8;

// Goes into the root element of each request body here, so that the tr2: names below it resolve.
QString tr2()
{
    return QStringLiteral("xmlns:tr2=\"%1\"").arg(QLatin1String(kMedia2Ns));
}

// XML booleans have two spellings for true. Everything else reads as false, a missing attribute
// and "TRUE" among them.
bool truth(const QString& text)
{
    return text.trimmed() == QLatin1String("true") || text.trimmed() == QLatin1String("1");
}

// The encodings the pages know, as Media2 names them (IANA subtypes).
QString media2Encoding(const QString& text)
{
    // An encoding outside the three gives an empty string, which addOptions takes as "skip this
    // set"; " h264 " gives "H264".
    const QString e = text.trimmed().toUpper().left(16);
    return e == QLatin1String("H264") || e == QLatin1String("H265") || e == QLatin1String("JPEG")
               ? e
               : QString();
}

// An attribute's list of whole numbers ("1 150"), at most max of them.
std::vector<int> numbersOf(const QString& text, int low, int high, int max)
{
    // Numbers stay in the order of the text, which pairRange relies on, and a repeated number is
    // kept once. The bound counts the numbers kept, not the items read.
    std::vector<int> out;
    for (const QString& item : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (int(out.size()) >= max)
            break;
        // The fallback of -1 marks an item without a usable number, and v >= low then drops it.
        // This needs a low of 0 or more; the callers here pass 1.
        const int v = cfg::bounded(item, low, high, -1);
        if (v >= low && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    }
    return out;
}

// "1 150" gives 1 to 150. A lone number or a falling pair such as "150 1" leaves given unset, so
// the caller's own limits apply (see within() of the configuration pages). Reading stops after two
// numbers.
ValueRange pairRange(const QString& text, int low, int high)
{
    ValueRange r;
    const std::vector<int> v = numbersOf(text, low, high, 2);
    if (v.size() == 2 && v[1] >= v[0]) {
        r.given = true;
        r.min = v[0];
        r.max = v[1];
    }
    return r;
}

// Reads one configuration with a fallback for what the camera leaves out. The result is also the
// base of a later write: takeStream copies it and changes only what the page sets, so a field not
// read here could not be sent back unchanged. The token may come out empty; the caller drops such
// an entry.
EncoderConfig configOf(const XmlNode& c)
{
    EncoderConfig e;
    e.token = cfg::cleanToken(c.attribute(QStringLiteral("token")));
    cleanNetworkText(c.childText(QStringLiteral("Name")), kNetworkNameChars, e.name);
    e.useCount = cfg::bounded(c.childText(QStringLiteral("UseCount")), 0, 1000, 1);
    // Kept even when it is none of the known encodings, unlike in media2Encoding: readFrom decides
    // by shownEncoding whether the stream is shown.
    e.encoding = c.childText(QStringLiteral("Encoding")).trimmed().toUpper().left(16);
    e.width = cfg::bounded(c.pathText(QStringLiteral("Resolution/Width")), 0, cfg::kMaxSide, 0);
    e.height = cfg::bounded(c.pathText(QStringLiteral("Resolution/Height")), 0, cfg::kMaxSide, 0);
    if (!cfg::finite(c.childText(QStringLiteral("Quality")), e.quality))
        e.quality = 0;
    // Without a RateControl element the rates and the constant bit rate keep the defaults of
    // EncoderConfig.
    if (const XmlNode* rate = c.child(QStringLiteral("RateControl"))) {
        e.fps = cfg::bounded(rate->childText(QStringLiteral("FrameRateLimit")), 0, 1000, 0);
        e.kbps = cfg::bounded(rate->childText(QStringLiteral("BitrateLimit")), 0, 10000000, 0);
        e.constantBitRate = truth(rate->attribute(QStringLiteral("ConstantBitRate")));
    }
    // 0 means the camera stated none; setEncoderConfiguration2 raises it to 1 when it writes.
    e.govLength = cfg::bounded(c.attribute(QStringLiteral("GovLength")), 0, 100000, 0);
    e.profile = cfg::cleanToken(c.attribute(QStringLiteral("Profile")));
    // 0 stands for "not stated" here too, and a write then leaves the attribute out.
    e.anchorFrameDistance = cfg::bounded(c.attribute(QStringLiteral("AnchorFrameDistance")), 0,
                                         1000, 0);
    // Stays text because it has three states: "true", "false" and empty for not stated. Only the
    // first two are written back, so a camera that did not send the attribute is not sent it
    // either.
    const QString guaranteed = c.attribute(QStringLiteral("GuaranteedFrameRate")).trimmed();
    if (guaranteed == QLatin1String("true") || guaranteed == QLatin1String("false"))
        e.guaranteedFrameRate = guaranteed;
    // The pages do not show multicast; it is read so that a write can return it as it was.
    if (const XmlNode* m = c.child(QStringLiteral("Multicast"))) {
        e.multicastType = cfg::cleanToken(m->pathText(QStringLiteral("Address/Type")));
        if (e.multicastType.isEmpty())
            e.multicastType = QStringLiteral("IPv4");
        e.multicastAddress = cfg::cleanToken(m->pathText(QStringLiteral("Address/IPv4Address")));
        e.multicastPort = cfg::bounded(m->childText(QStringLiteral("Port")), 0, 65535, 0);
        e.multicastTtl = cfg::bounded(m->childText(QStringLiteral("TTL")), 0, 255, 1);
        e.multicastAutoStart = truth(m->childText(QStringLiteral("AutoStart")));
    }
    return e;
}

// One set of the options; a second set of an encoding already read adds
// its sizes to the first's.
void addOptions(const XmlNode& o, EncoderOptions& out)
{
    // A set without a known encoding or without sizes is passed over, because takeStream accepts a
    // stream only with a size from the codec's list.
    const QString encoding = media2Encoding(o.childText(QStringLiteral("Encoding")));
    if (encoding.isEmpty())
        return;
    const std::vector<QSize> sizes = cfg::sizesOf(o);
    if (sizes.empty())
        return;
    // Merging keeps one entry per encoding. Only the sizes of the later set are taken, without
    // repeats and up to the bound; the ranges, rates and profiles remain those of the first set.
    for (CodecOptions& known : out.codecs)
        if (known.encoding == encoding) {
            for (const QSize& s : sizes)
                if (known.sizes.size() < cfg::kMaxSizes
                    && std::find(known.sizes.begin(), known.sizes.end(), s) == known.sizes.end())
                    known.sizes.push_back(s);
            return;
        }
    if (out.codecs.size() >= kMedia2MaxCodecs)
        return;
    CodecOptions c;
    c.encoding = encoding;
    c.sizes = sizes;
    c.quality = cfg::rangeOf(o.child(QStringLiteral("QualityRange")));
    c.kbps = cfg::rangeOf(o.child(QStringLiteral("BitrateRange")));
    // Sorted so that front and back are the lowest and highest rate, whatever order the camera
    // lists them in: "30 15 25" gives a range of 15 to 30. The list is kept beside the range
    // because takeStream checks both: 20 lies within that range but is refused, as it is not in
    // the list.
    c.fpsList = numbersOf(o.attribute(QStringLiteral("FrameRatesSupported")), 1, 1000,
                          kMedia2MaxRates);
    std::sort(c.fpsList.begin(), c.fpsList.end());
    if (!c.fpsList.empty()) {
        c.fps.given = true;
        c.fps.min = c.fpsList.front();
        c.fps.max = c.fpsList.back();
    }
    c.gov = pairRange(o.attribute(QStringLiteral("GovLengthRange")), 1, 100000);
    for (const QString& p : o.attribute(QStringLiteral("ProfilesSupported"))
                                .simplified()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The bound is tested for each name, so the names beyond the eighth are read but not kept.
        const QString name = cfg::cleanToken(p);
        if (c.profiles.size() < kMedia2MaxProfileNames && !name.isEmpty()
            && !c.profiles.contains(name))
            c.profiles << name;
    }
    c.constantBitRate = truth(o.attribute(QStringLiteral("ConstantBitRateSupported")));
    // 0 when the camera does not state it. takeProfile allows B-frames for H.265 only from 2
    // upwards, so such a camera is offered none.
    c.maxAnchor = cfg::bounded(o.attribute(QStringLiteral("MaxAnchorFrameDistance")), 1, 1000, 0);
    out.codecs.push_back(c);
}

} // namespace

// The way of each Media2 call here. The link must already hold the Media2 address; readStreams
// calls readFrom for Media2 only when it is not empty. A result other than 0 is passed up as the
// reason of the failure.
int ConfigLink::media2(const QString& operation, const QString& body, XmlNode& answer)
{
    return ask(m_link.media2Url, kMedia2Ns, operation, body, answer);
}

// The Type element asks for the encoder configuration within each profile; without it Media2
// returns profiles without their configurations. The list is emptied first, so a failed call
// leaves no old entries.
int ConfigLink::getProfiles2(std::vector<MediaProfile>& out)
{
    out.clear();
    const QString body = QStringLiteral("<tr2:GetProfiles %1><tr2:Type>VideoEncoder</tr2:Type>"
                                        "</tr2:GetProfiles>")
                             .arg(tr2());
    XmlNode a;
    if (const int rc = media2(QStringLiteral("GetProfiles"), body, a))
        return rc;
    for (const XmlNode* p : a.all(QStringLiteral("Profiles"))) {
        if (out.size() >= kMedia2MaxProfiles)
            break;
        // A profile without a token cannot be matched to a stream and is dropped. One without an
        // encoder is kept with an empty encoderToken, which readFrom skips.
        MediaProfile m;
        m.token = cfg::cleanToken(p->attribute(QStringLiteral("token")));
        if (m.token.isEmpty())
            continue;
        if (const XmlNode* configs = p->child(QStringLiteral("Configurations")))
            if (const XmlNode* encoder = configs->child(QStringLiteral("VideoEncoder")))
                m.encoderToken = cfg::cleanToken(encoder->attribute(QStringLiteral("token")));
        out.push_back(m);
    }
    return 0;
}

// Returns the configurations that readFrom looks up by a profile's encoderToken, hence an entry
// without a token is of no use and is left out.
int ConfigLink::getEncoderConfigurations2(std::vector<EncoderConfig>& out)
{
    out.clear();
    const QString body = QStringLiteral("<tr2:GetVideoEncoderConfigurations %1/>").arg(tr2());
    XmlNode a;
    if (const int rc = media2(QStringLiteral("GetVideoEncoderConfigurations"), body, a))
        return rc;
    for (const XmlNode* c : a.all(QStringLiteral("Configurations"))) {
        if (out.size() >= kMedia2MaxConfigurations)
            break;
        EncoderConfig e = configOf(*c);
        if (!e.token.isEmpty())
            out.push_back(e);
    }
    return 0;
}

// Naming both the configuration and the profile asks for the options valid for that pair. An
// answer without a usable set still returns 0, with codecs empty; readFrom then leaves the stream
// out.
int ConfigLink::getEncoderOptions2(const QString& configuration, const QString& profile,
                                   EncoderOptions& out)
{
    out = EncoderOptions();
    const QString body = QStringLiteral("<tr2:GetVideoEncoderConfigurationOptions %1>%2%3"
                                        "</tr2:GetVideoEncoderConfigurationOptions>")
                             .arg(tr2(), cfg::element("tr2", "ConfigurationToken", configuration),
                                  cfg::element("tr2", "ProfileToken", profile));
    XmlNode a;
    if (const int rc = media2(QStringLiteral("GetVideoEncoderConfigurationOptions"), body, a))
        return rc;
    for (const XmlNode* o : a.all(QStringLiteral("Options")))
        addOptions(*o, out);
    return 0;
}

// Writes the whole configuration, not just the changed fields, so e must come from a configuration
// that was read and then altered.
int ConfigLink::setEncoderConfiguration2(const EncoderConfig& e)
{
    QString attributes;
    // JPEG has no group of pictures and no codec profile, so these attributes are left out even if
    // e still carries values from an earlier H.264 or H.265 setting.
    if (e.encoding != QLatin1String("JPEG")) {
        attributes = QStringLiteral(" GovLength=\"%1\" Profile=\"%2\"")
                         .arg(std::max(1, e.govLength))
                         .arg(xmlEscaped(e.profile.isEmpty() ? QStringLiteral("Main") : e.profile));
        if (e.anchorFrameDistance > 0)
            attributes += QStringLiteral(" AnchorFrameDistance=\"%1\"").arg(e.anchorFrameDistance);
    }
    if (!e.guaranteedFrameRate.isEmpty())
        attributes += QStringLiteral(" GuaranteedFrameRate=\"%1\"").arg(e.guaranteedFrameRate);
    // All places are filled by one arg() call, which does not look for place marks in the inserted
    // texts. Chained calls would replace a "%2" that came with a camera's text.
    const QString multicast =
        QStringLiteral("<tt:Multicast><tt:Address>%1%2</tt:Address>%3%4%5</tt:Multicast>")
            .arg(cfg::element("tt", "Type", e.multicastType),
                 cfg::element("tt", "IPv4Address",
                              e.multicastAddress.isEmpty() ? QStringLiteral("0.0.0.0")
                                                           : e.multicastAddress),
                 cfg::element("tt", "Port", QString::number(e.multicastPort)),
                 cfg::element("tt", "TTL", QString::number(e.multicastTtl)),
                 cfg::element("tt", "AutoStart",
                              e.multicastAutoStart ? QStringLiteral("true")
                                                   : QStringLiteral("false")));
    // The elements follow the sequence of the Media2 schema, in which their order counts: Name,
    // UseCount, Encoding, Resolution, RateControl, Multicast, Quality. The RateControl element
    // opened in the first template is closed in the second.
    const QString config =
        QStringLiteral("<tr2:Configuration token=\"%1\"%2>%3%4%5<tt:Resolution>%6%7"
                       "</tt:Resolution><tt:RateControl ConstantBitRate=\"%8\">%9")
            .arg(xmlEscaped(e.token), attributes, cfg::element("tt", "Name", e.name),
                 cfg::element("tt", "UseCount", QString::number(e.useCount)),
                 cfg::element("tt", "Encoding", e.encoding),
                 cfg::element("tt", "Width", QString::number(e.width)),
                 cfg::element("tt", "Height", QString::number(e.height)),
                 e.constantBitRate ? QStringLiteral("true") : QStringLiteral("false"),
                 cfg::element("tt", "FrameRateLimit", QString::number(e.fps)))
        + QStringLiteral("%1</tt:RateControl>%2%3</tr2:Configuration>")
              .arg(cfg::element("tt", "BitrateLimit", QString::number(e.kbps)), multicast,
                   cfg::element("tt", "Quality", cfg::number(e.quality)));
    const QString body = QStringLiteral("<tr2:SetVideoEncoderConfiguration %1>%2"
                                        "</tr2:SetVideoEncoderConfiguration>")
                             .arg(tr2(), config);
    XmlNode a;
    // Only the result code counts; nothing is read from the answer.
    return media2(QStringLiteral("SetVideoEncoderConfiguration"), body, a);
}

} // namespace onvif
} // namespace svc
