// The skins' files: every picture the style registry names loads in both
// skins, the SVG templates parse once their colours are filled in, and both
// style sheets parse and name only pictures that exist.

#include "test_env.h"

#include "common_util.h"
#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QDirIterator>
#include <QMovie>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

#include <set>

namespace {

const QString kSource = QStringLiteral(HALVERN_SOURCE_DIR "/");

// Compiled-in pictures that the table names but that no resource holds.
const std::set<int> kAbsentPictureIds = {193, 334, 336, 337, 338, 340, 344, 347, 350, 353, 356,
                                         359, 362, 365, 368, 371, 374, 376, 377, 378, 380};

void switchSkin(int theme)
{
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SKIN, &theme), 0);
    StyleSheet::GetInstance()->Init();
}

QString skinName(int theme)
{
    return theme == 0 ? QStringLiteral("White") : QStringLiteral("Black");
}

// A picture path of the registry or of a style sheet relative to the module
// folder, as the sources name it.
QString relativePath(QString path)
{
    if (path.size() > 1 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    const QString module = CCommonUtil::GetModulePath();
    return path.startsWith(module) ? path.mid(module.size()) : path;
}

// The file behind a picture path of the registry or of a style sheet.
QString templateFile(const QString& picture, const QString& skin)
{
    const QString path = relativePath(picture);
    const QString svgDir = QStringLiteral("res/custom_pic/svg/");
    if (path.startsWith(svgDir))
        return kSource + QStringLiteral("res/custom_pic/") + skin + QLatin1Char('/')
               + path.mid(svgDir.size());
    return kSource + path;
}

QStringList urlsIn(const QString& text)
{
    QStringList urls;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")).globalMatch(text);
    while (it.hasNext())
        urls << it.next().captured(1).trimmed();
    return urls;
}

// Checks that one picture path loads; returns an error text or "".
QString checkPicture(const QString& picture, const QString& skin)
{
    const QString path = relativePath(picture);
    if (path.startsWith(QLatin1String(":/"))) {
        if (path.endsWith(QLatin1String(".gif"))) {
            QMovie movie(path);
            if (!movie.isValid() || movie.frameCount() < 2)
                return QStringLiteral("no animation: ") + path;
        }
        const QPixmap pixmap(path);
        if (pixmap.isNull() || pixmap.width() < 8 || pixmap.height() < 8)
            return QStringLiteral("no picture: ") + path;
        return QString();
    }
    const QString file = templateFile(path, skin);
    if (path.endsWith(QLatin1String(".svg"))) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("no template: ") + file;
        QString text = QString::fromUtf8(f.readAll());
        StyleSheet::GetInstance()->ReplaceColorKeys(text);
        if (text.contains(QLatin1Char('$')))
            return QStringLiteral("unfilled colour in ") + file;
        QSvgRenderer svg(text.toUtf8());
        return svg.isValid() ? QString() : QStringLiteral("invalid svg: ") + file;
    }
    return QPixmap(file).isNull() ? QStringLiteral("no picture: ") + file : QString();
}

struct WarningCatcher
{
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings() << msg;
    }
};

} // namespace

class SkinFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIdLoads_data();
    void everyPictureIdLoads();
    void everyTemplateParses_data();
    void everyTemplateParses();
    void styleSheetApplies_data();
    void styleSheetApplies();
    void everyPictureTheCodeNamesExists();
};

void SkinFilesTest::everyPictureIdLoads_data()
{
    QTest::addColumn<int>("theme");
    // Black first: a rebuild keeps ids of the skin before, a first build does not.
    QTest::newRow("Black") << 1;
    QTest::newRow("White") << 0;
}

void SkinFilesTest::everyPictureIdLoads()
{
    QFETCH(int, theme);
    switchSkin(theme);
    StyleSheet* s = StyleSheet::GetInstance();
    QStringList errors;
    int pictures = 0;
    for (int id = 0; id <= 670; ++id) {
        const QString text = s->GetStyle(id);
        const bool isPath = text.startsWith(QLatin1String(":/"))
                            || relativePath(text).startsWith(QLatin1String("res/"));
        if (isPath) {
            ++pictures;
            const bool absent = kAbsentPictureIds.count(id) > 0;
            if (absent && !QPixmap(text).isNull())
                errors << QStringLiteral("%1 should name no picture: %2").arg(id).arg(text);
            if (!absent) {
                const QString error = checkPicture(text, skinName(theme));
                if (!error.isEmpty())
                    errors << QStringLiteral("%1 %2").arg(id).arg(error);
            }
        }
        for (const QString& url : urlsIn(text)) {
            const QString error = checkPicture(url, skinName(theme));
            if (!error.isEmpty())
                errors << QStringLiteral("%1 %2").arg(id).arg(error);
        }
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY(pictures > 250);
}

void SkinFilesTest::everyTemplateParses_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("White") << 0;
    QTest::newRow("Black") << 1;
}

void SkinFilesTest::everyTemplateParses()
{
    QFETCH(int, theme);
    switchSkin(theme);
    const QDir dir(kSource + QStringLiteral("res/custom_pic/") + skinName(theme));
    const QStringList files = dir.entryList({QStringLiteral("*.svg")}, QDir::Files);
    QVERIFY(files.size() >= 6);
    for (const QString& name : files) {
        const QString error = checkPicture(QStringLiteral("res/custom_pic/svg/") + name,
                                           skinName(theme));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void SkinFilesTest::styleSheetApplies_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("White") << 0;
    QTest::newRow("Black") << 1;
}

void SkinFilesTest::styleSheetApplies()
{
    QFETCH(int, theme);
    switchSkin(theme);
    CCustomMainColor record;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &record), 0);
    QFile file(kSource + QStringLiteral("res/") + record.styleSheetFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QLatin1String("$CustomColor")));
    StyleSheet::GetInstance()->ReplaceColorKeys(text);
    QVERIFY(!text.contains(QLatin1Char('$')));

    for (const QString& url : urlsIn(text)) {
        const QString error = checkPicture(url, skinName(theme));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Qt reports a sheet it cannot parse only as a warning when a widget is polished.
    WarningCatcher::warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(WarningCatcher::handler);
    qApp->setStyleSheet(text);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("DialogBK"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* combo = new QComboBox(&dialog);
    auto* check = new QCheckBox(&dialog);
    auto* table = new QTableWidget(2, 2, &dialog);
    auto* button = new QPushButton(&dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, combo, check, table, button})
        layout->addWidget(w);
    dialog.ensurePolished();
    for (QWidget* w : dialog.findChildren<QWidget*>())
        w->ensurePolished();
    const QColor background = dialog.palette().color(QPalette::Window);
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    QVERIFY2(WarningCatcher::warnings().isEmpty(),
             qPrintable(WarningCatcher::warnings().join(QLatin1Char('\n'))));
    // The skin's dialog ground took effect.
    QCOMPARE(background, theme == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x21, 0x26, 0x2A));
}

// A picture path written into a source file or a form names a compiled-in
// resource; a missing one draws an empty button without any warning. The
// style registry's tables are checked by id above, with their known gaps.
void SkinFilesTest::everyPictureTheCodeNamesExists()
{
    const QRegularExpression literal(QStringLiteral(R"(:/[A-Za-z0-9_/.\-]+\.(?:png|gif|svg|jpg))"));
    QStringList missing;
    int seen = 0;
    QDirIterator it(kSource + QStringLiteral("UI"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (QFileInfo(file).fileName().startsWith(QLatin1String("style_table")))
            continue;
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = matches.next().captured(0);
            ++seen;
            if (!QFile::exists(path))
                missing << QFileInfo(file.fileName()).fileName() + QLatin1String(": ") + path;
        }
    }
    QVERIFY(seen > 20);
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

HALVERN_TEST_MAIN(SkinFilesTest)
#include "tst_skin_files.moc"
