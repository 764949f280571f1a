// The skins' files: every picture the style registry names loads in both
// skins, the SVG templates parse once their colours are filled in, and both
// style sheets parse and name only pictures that exist.

#include "test_env.h"

#include "common_util.h"
#include "frame/module_btn.h"
#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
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

// Relative luminance of a colour, as contrast ratios are reckoned.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of the drawn (mostly opaque) pixels of a glyph.
QColor glyphColour(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    return n ? QColor::fromRgbF(r / n, g / n, b / n) : QColor();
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
    void everyPictureIdTheCodeNamesLoads_data();
    void everyPictureIdTheCodeNamesLoads();
    void everyModulePictureExists();
    void everyRuleNamesAWidget_data();
    void everyRuleNamesAWidget();
    void titleToolsStandOutFromTheStrip_data();
    void titleToolsStandOutFromTheStrip();
    void textlessSwitchesShowAPicture_data();
    void textlessSwitchesShowAPicture();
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
    for (int id = 0; id <= 700; ++id) {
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

// Picture ids that code hands to picture buttons (SetPictures with three ids,
// written out or as named constants of the same file), and installation
// pictures named by style texts in code (url(res/...)). An id without a
// picture, or a missing file, showed as a blank button.
void SkinFilesTest::everyPictureIdTheCodeNamesLoads_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("White") << 0;
    QTest::newRow("Black") << 1;
}

void SkinFilesTest::everyPictureIdTheCodeNamesLoads()
{
    QFETCH(int, theme);
    switchSkin(theme);
    const QRegularExpression call(QStringLiteral(R"(SetPictures\((\w+),\s*(\w+),\s*(\w+)\))"));
    const QRegularExpression installed(QStringLiteral(R"(url\((res/[A-Za-z0-9_/.\-]+)\))"));
    QStringList errors;
    int ids = 0;
    QDirIterator it(kSource + QStringLiteral("UI"), {"*.cpp", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        const QString name = QFileInfo(file).fileName();
        if (name.startsWith(QLatin1String("style_table")))
            continue;
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        auto calls = call.globalMatch(text);
        while (calls.hasNext()) {
            const QRegularExpressionMatch m = calls.next();
            for (int i = 1; i <= 3; ++i) {
                bool number = false;
                int id = m.captured(i).toInt(&number);
                if (!number) {
                    // A named constant of the file: "kName = 456".
                    const QRegularExpression constant(m.captured(i)
                                                      + QStringLiteral(R"(\s*=\s*(\d+))"));
                    const QRegularExpressionMatch c = constant.match(text);
                    if (!c.hasMatch())
                        continue; // a parameter, not a table
                    id = c.captured(1).toInt();
                }
                if (id == 671)
                    continue; // the picture buttons' "no picture of its own"
                ++ids;
                const QString picture = StyleSheet::GetInstance()->GetStyle(id);
                const QString error = kAbsentPictureIds.count(id) > 0
                                          ? QStringLiteral("names no picture")
                                          : checkPicture(picture, skinName(theme));
                if (!error.isEmpty())
                    errors << QStringLiteral("%1: id %2 %3").arg(name).arg(id).arg(error);
            }
        }
        auto urls = installed.globalMatch(text);
        while (urls.hasNext()) {
            const QString path = urls.next().captured(1);
            const QString error = checkPicture(path, skinName(theme));
            if (!error.isEmpty())
                errors << name + QLatin1String(": ") + error;
        }
    }
    QVERIFY(ids >= 15);
    errors.removeDuplicates();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// The home page's table of module pictures: every module but the home page
// itself, which has none, names a compiled-in picture.
void SkinFilesTest::everyModulePictureExists()
{
    QStringList missing;
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        const QStringList urls = urlsIn(ModuleBtn::GetBtnIcon(id));
        if (id == PAGE_BTN_HOME) {
            QVERIFY(urls.isEmpty());
            continue;
        }
        QCOMPARE(urls.size(), 1);
        const QString error = checkPicture(urls.first(), skinName(0));
        if (!error.isEmpty())
            missing << QString::number(id) + QLatin1Char(' ') + error;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void SkinFilesTest::everyRuleNamesAWidget_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("White") << QStringLiteral("style_white.qss");
    QTest::newRow("Black") << QStringLiteral("style_black.qss");
}

// A rule whose object name no widget carries styles nothing, and no one
// notices: the playback bar's pictures were written for the live page's bar
// only. Every "#name" of a selector is an object name the client's sources
// or forms give a widget (a quoted name or a form's widget name).
void SkinFilesTest::everyRuleNamesAWidget()
{
    QFETCH(QString, sheet);
    QSet<QString> carried;
    const QRegularExpression quoted(QStringLiteral(R"re("([A-Za-z_][A-Za-z0-9_]*)")re"));
    QDirIterator it(kSource + QStringLiteral("UI"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto names = quoted.globalMatch(QString::fromUtf8(file.readAll()));
        while (names.hasNext())
            carried.insert(names.next().captured(1));
    }
    QVERIFY(carried.size() > 1000);

    QFile file(kSource + QStringLiteral("res/") + sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Selectors only: no comments, no declarations.
    text.remove(QRegularExpression(QStringLiteral(R"(/\*.*?\*/)"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression(QStringLiteral(R"(\{[^}]*\})")), QStringLiteral("\n"));
    QStringList unknown;
    int named = 0;
    auto ids = QRegularExpression(QStringLiteral(R"(#([A-Za-z_][A-Za-z0-9_]*))")).globalMatch(text);
    while (ids.hasNext()) {
        const QString name = ids.next().captured(1);
        ++named;
        if (!carried.contains(name))
            unknown << name;
    }
    QVERIFY(named > 300);
    unknown.removeDuplicates();
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("no widget is named: ") + unknown.join(' ')));
}

void SkinFilesTest::titleToolsStandOutFromTheStrip_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("picture");
    // Lock, customer service, switch user, appearance and menu, normal and hover.
    for (int theme : {0, 1})
        for (int id : {456, 457, 458, 459, 460, 462, 463, 464, 465, 467})
            QTest::addRow("%s %d", qPrintable(skinName(theme)), id) << theme << id;
}

// The title strip is dark in both skins; a tool glyph drawn for a light ground
// was hardly visible on it in the White skin.
void SkinFilesTest::titleToolsStandOutFromTheStrip()
{
    QFETCH(int, theme);
    QFETCH(int, picture);
    switchSkin(theme);
    QString strip = QStringLiteral("#$CustomColor5$");
    StyleSheet::GetInstance()->ReplaceColorKeys(strip);
    const QColor ground(strip);
    QVERIFY2(ground.isValid(), qPrintable(strip));
    const QString path = StyleSheet::GetInstance()->GetStyle(picture);
    const QColor glyph = glyphColour(QImage(path));
    QVERIFY2(glyph.isValid(), qPrintable(path));
    const double ratio = contrast(glyph, ground);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                          .arg(path, glyph.name(), ground.name())
                                          .arg(ratio, 0, 'f', 2)));
}

void SkinFilesTest::textlessSwitchesShowAPicture_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    for (int theme : {0, 1})
        for (const char* name : {"BehImageBtn", "BehTableBtn"})
            QTest::addRow("%s %s", qPrintable(skinName(theme)), name) << theme << name;
}

// The picture/list switches of the record and library pages have no text: a
// skin without a picture for them showed two empty squares.
void SkinFilesTest::textlessSwitchesShowAPicture()
{
    QFETCH(int, theme);
    QFETCH(QString, name);
    switchSkin(theme);
    CCustomMainColor record;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SysConfigId::MAIN_COLOR, &record), 0);
    QFile file(kSource + QStringLiteral("res/") + record.styleSheetFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    StyleSheet::GetInstance()->ReplaceColorKeys(text);

    QWidget window;
    window.setStyleSheet(text);
    auto* button = new QPushButton(&window);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFixedSize(30, 30);
    for (bool checked : {false, true}) {
        button->setChecked(checked);
        window.ensurePolished();
        button->ensurePolished();
        const QImage shot = button->grab().toImage();
        // The middle of the button: the frame's ground alone without a picture.
        std::set<QRgb> colours;
        const QPoint centre = shot.rect().center();
        for (int y = centre.y() - 6; y <= centre.y() + 6; ++y)
            for (int x = centre.x() - 6; x <= centre.x() + 6; ++x)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() >= 2, checked ? "checked" : "unchecked");
    }
}

HALVERN_TEST_MAIN(SkinFilesTest)
#include "tst_skin_files.moc"
