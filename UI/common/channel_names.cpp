/*
 * One hash for the whole process answers Known(); Read() and Known() fill it through Keep(), while
 * ReadAll() leaves it untouched.
 */
#include "common/channel_names.h"

#include "common/service.h"

namespace {

// Kept names at most; a site with more channels starts again.
constexpr int kMaxKeptNames = 100000;

QString readChannelName(CHN_ID channel)
{
    CChannelBean bean;
    return svc()->GetChnInfo(channel, bean) == 0 ? QString::fromStdString(bean.name) : QString();
}

} // namespace

QHash<CHN_ID, QString>& ChannelNames::Kept()
{
    static QHash<CHN_ID, QString> kept;
    return kept;
}

QString ChannelNames::Read(CHN_ID channel)
{
    const QString name = readChannelName(channel);
    Keep({{channel, name}});
    return name;
}

QString ChannelNames::Known(CHN_ID channel)
{
    // A failed read is kept too, as a null name, so it is not repeated here until the entry is
    // replaced or the hash cleared.
    const auto known = Kept().constFind(channel);
    return known != Kept().constEnd() ? known.value() : Read(channel);
}

void ChannelNames::Keep(const QHash<CHN_ID, QString>& names)
{
    QHash<CHN_ID, QString>& kept = Kept();
    // Names already kept count twice: 60,000 kept and the same 60,000 again make 120,000 and empty
    // the hash first.
    if (kept.size() + names.size() > kMaxKeptNames)
        kept.clear();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        kept.insert(it.key(), it.value());
}

QHash<CHN_ID, QString> ChannelNames::ReadAll(const QList<CHN_ID>& channels)
{
    QHash<CHN_ID, QString> names;
    for (CHN_ID id : channels)
        names.insert(id, readChannelName(id));
    return names;
}
