#include "access/access_snap_info_show.h"

#include "common/service.h"
#include "imports/custom_label.h"
#include "texts/access_pass_texts.h"

#include "common_util.h"
#include "svc_sys_config.h"
#include "widgets/form_parts.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char kAccessCardRed[] = "QLabel{color:#F06178;}";
const char kWholeText[] = "wholeText";
const char kAccessCardWhite[] = "QLabel{color:#FFFFFF;}";

CPreventionParam accessCardPrevention()
{
    CPreventionParam p;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &p);
    return p;
}

// The picture of the bytes at 120 x 120, or the unknown face at 102 x 108.
QPixmap accessCardPicture(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty() && picture.loadFromData(bytes) && !picture.isNull())
        return picture.scaled(120, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.load(QStringLiteral(":/piccommon/face/face_unknown_snap.png"));
    return picture.scaled(102, 108, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPushButton* accessCardIcon(QWidget* parent, const char* style)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(style));
    b->setFixedSize(16, 16);
    return b;
}

QLabel* accessCardText(QWidget* parent, const char* style)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(style));
    return l;
}

} // namespace

AccessSnapInfoShow::AccessSnapInfoShow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessSnapInfoShow"));
    resize(228, 207);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new QWidget(this);
    back->setObjectName(QStringLiteral("AccessSnapBKWidget"));
    outer->addWidget(back);
    auto* backLay = new QVBoxLayout(back);
    backLay->setContentsMargins(2, 0, 2, 0);
    backLay->setSpacing(0);

    m_frame = new QFrame(back);
    m_frame->setObjectName(QStringLiteral("frame"));
    auto* picRow = new QHBoxLayout(m_frame);
    picRow->setContentsMargins(5, 5, 5, 0);
    m_snap = new CustomLabel(m_frame);
    m_snap->setObjectName(QStringLiteral("labelSnapPic"));
    m_lib = new QLabel(m_frame);
    m_lib->setObjectName(QStringLiteral("labelStandarPic"));
    for (QLabel* l : {static_cast<QLabel*>(m_snap), m_lib}) {
        l->setFixedSize(102, 108);
        l->setFrameShape(QFrame::NoFrame);
        picRow->addWidget(l);
    }
    backLay->addWidget(m_frame, 3);

    m_strangerFrame = new QFrame(back);
    m_strangerFrame->setObjectName(QStringLiteral("frame_blackname"));
    auto* tagRow = new QHBoxLayout(m_strangerFrame);
    tagRow->setContentsMargins(5, 0, 5, 0);
    auto* tag = new QPushButton(tr("Stranger"), m_strangerFrame);
    tag->setObjectName(QStringLiteral("SnapBlackNameBtn"));
    tagRow->addWidget(tag);
    tagRow->addStretch(1);
    backLay->addWidget(m_strangerFrame);

    auto* lower = new QFrame(back);
    lower->setObjectName(QStringLiteral("fram"));
    auto* lowerLay = new QVBoxLayout(lower);
    lowerLay->setContentsMargins(5, 0, 5, 0);
    m_live = new QPushButton(tr("View Live Video"), lower);
    m_live->setObjectName(QStringLiteral("CommandLiveBtn"));
    lowerLay->addWidget(m_live);
    auto* info = new QWidget(lower);
    info->setObjectName(QStringLiteral("widget"));
    info->setMinimumHeight(40);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(accessCardIcon(info, "AccessSnapInfoWdtName"));
    m_name = accessCardText(info, "LabAccessSnap");
    nameRow->addWidget(m_name, 1);
    grid->addLayout(nameRow, 0, 0);
    auto* maskRow = new QHBoxLayout;
    m_mask = new QLabel(info);
    m_mask->setObjectName(QStringLiteral("label_Mask"));
    m_mask->setMaximumWidth(60);
    auto* tempRow = new QHBoxLayout;
    m_temperature = new QLabel(info);
    m_temperature->setObjectName(QStringLiteral("label_Temperature"));
    m_temperature->setMaximumWidth(35);
    m_temperature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_celsius = new QLabel(QStringLiteral("\u2103"), info);
    m_celsius->setObjectName(QStringLiteral("label"));
    m_fahrenheit = new QLabel(QStringLiteral("\u2109"), info);
    m_fahrenheit->setObjectName(QStringLiteral("label_Fahrenheit"));
    m_celsius->setMaximumWidth(25);
    m_fahrenheit->setMaximumWidth(25);
    tempRow->addWidget(m_temperature, 1);
    tempRow->addWidget(m_celsius);
    tempRow->addWidget(m_fahrenheit);
    maskRow->addWidget(m_mask, 2);
    maskRow->addLayout(tempRow);
    grid->addLayout(maskRow, 1, 0);
    auto* libRow = new QHBoxLayout;
    libRow->addWidget(accessCardIcon(info, "AccessSnapInfoWdtLib"));
    m_library = accessCardText(info, "LabAccessSnap");
    libRow->addWidget(m_library, 1);
    grid->addLayout(libRow, 0, 1);
    // The pass's date and time take a line of their own: half the card cut
    // them to "2026/12/".
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(accessCardIcon(info, "AccessSnapInfoWdtTime"));
    m_time = accessCardText(info, "LabAccessSnap");
    timeRow->addWidget(m_time, 1);
    grid->addLayout(timeRow, 2, 0, 1, 2);
    lowerLay->addWidget(info);
    backLay->addWidget(lower);

    m_frame->installEventFilter(this);
    for (QLabel* l : {m_name, m_library, m_time, m_mask})
        l->installEventFilter(this);
    m_snap->SetSourceType(3);
    const bool celsius = accessCardPrevention().temperatureUnit == 1;
    m_celsius->setVisible(celsius);
    m_fahrenheit->setVisible(!celsius);
    connect(m_live, &QPushButton::clicked, this, &AccessSnapInfoShow::slotBtnLiveClicked);
    connect(m_snap,
            static_cast<void (CustomLabel::*)(CFaceInfo&)>(&CustomLabel::sigBtnAddFaceToLibClick),
            this, &AccessSnapInfoShow::sigBtnAddFaceToLibClick);
}

AccessSnapInfoShow::~AccessSnapInfoShow() = default;

void AccessSnapInfoShow::SetSnapInfo(CFaceRecordLogInfo* record, bool noAdd)
{
    // The texts are elided to the widths the card's layout gives them, not to
    // those of labels not laid out yet.
    FormParts::LayOutNow(this);
    if (!record)
        return;
    m_recordId = record->id;
    m_channel = record->chnId;
    const QPixmap snap = accessCardPicture(record->snapshot.bytes);
    const QPixmap lib = accessCardPicture(record->person.picture.bytes);
    m_snap->SetPicSize(120, 120);
    m_snap->SetPicFile(record->snapshot);
    m_snap->SetAccessMode(true);
    m_snap->setPixmap(snap);
    m_snap->setScaledContents(true);
    m_lib->setPixmap(lib);
    m_lib->setScaledContents(true);
    SetElidedText(m_time,
                  QString::fromStdString(CCommonUtil::GetLocalTimeString3(int(record->time))));

    const CPreventionParam prevention = accessCardPrevention();
    float shown = record->temperature;
    if (shown < 1.0f) {
        m_temperature->clear();
        m_celsius->hide();
        m_fahrenheit->hide();
    } else {
        const bool celsius = prevention.temperatureUnit != 0;
        m_celsius->setVisible(celsius);
        m_fahrenheit->setVisible(!celsius);
        shown = PassShownTemperature(shown, celsius);
        m_temperature->setText(PassTemperatureNumber(shown));
    }
    SetElidedText(m_mask, MaskTypeText(record->mask));
    const bool hot = prevention.temperatureDetection == 1
                     && PassTemperatureReaches(shown, prevention.threshold);
    for (QLabel* l : {m_temperature, m_celsius, m_fahrenheit})
        l->setStyleSheet(QLatin1String(hot ? kAccessCardRed : kAccessCardWhite));
    const bool bare = prevention.maskDetection == 1 && record->mask == 1;
    m_mask->setStyleSheet(QLatin1String(bare ? kAccessCardRed : kAccessCardWhite));

    if (record->match == 1) {
        m_strangerFrame->hide();
        CFaceLibInfo info;
        SetElidedText(m_library, svc()->GetAccessLibInfo(record->person.libId, info) == 0
                                     ? info.name
                                     : tr("Unknown"));
        const bool registered = !record->person.picture.bytes.isEmpty()
                                || !record->person.picture.id.empty();
        m_snap->SetSourceType(registered ? 1 : 8);
        SetElidedText(m_name, QString::fromStdString(record->person.name));
    } else if (record->match == 2 && record->flags != 0) {
        m_strangerFrame->show();
        m_snap->SetSourceType(8);
        SetElidedText(m_name, tr("Unknown"));
        SetElidedText(m_library, tr("Not Found"));
    }
    if (noAdd)
        m_snap->SetSourceType(1);
}

void AccessSnapInfoShow::SetLiveButtonHidden(bool hidden)
{
    m_live->setHidden(hidden);
}

void AccessSnapInfoShow::SwitchTempUnit(bool toCelsius)
{
    if (m_celsius->isHidden() && m_fahrenheit->isHidden())
        return;
    const double v = m_temperature->text().toDouble();
    double d = 0;
    if (toCelsius) {
        if (!m_celsius->isHidden())
            return;
        d = (v - 32) * 5 / 9;
    } else {
        if (!m_fahrenheit->isHidden())
            return;
        d = v * 9 / 5 + 32;
    }
    m_temperature->setText(QString::number(d, 'f', 1));
    m_celsius->setVisible(toCelsius);
    m_fahrenheit->setVisible(!toCelsius);
}

void AccessSnapInfoShow::slotBtnLiveClicked()
{
    emit sigPlayLive(m_channel, 0);
    emit sigSelChn(m_channel);
}

bool AccessSnapInfoShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && label->property(kWholeText).isValid())
            ElideToWidth(label);
    }
    if (watched == m_frame && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->buttons() & (Qt::LeftButton | Qt::RightButton)) {
            emit sigShowSnapDetail(m_recordId);
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AccessSnapInfoShow::SetElidedText(QLabel* label, const QString& text)
{
    // Kept whole: the label elides it again to each width it is given (a
    // card's lines are laid out only once the card shows in its list).
    label->setProperty(kWholeText, text);
    ElideToWidth(label);
}

void AccessSnapInfoShow::ElideToWidth(QLabel* label)
{
    const QString text = label->property(kWholeText).toString();
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) > label->width()) {
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width()));
        label->setToolTip(text);
    } else {
        label->setText(text);
        label->setToolTip(QString());
    }
}

#include "moc_access_snap_info_show.cpp"
