// Renders SVG files to PNG files with Qt's SVG renderer: one job a line on
// standard input, "<svg file>\t<png file>\t<width>\t<height>". Used by
// gen_icons.py; not part of the client.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream in(stdin);
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList job = line.split(QLatin1Char('\t'));
        if (job.size() != 4)
            continue;
        QSvgRenderer svg(job[0]);
        if (!svg.isValid()) {
            std::fprintf(stderr, "invalid svg: %s\n", qPrintable(job[0]));
            ++failures;
            continue;
        }
        QImage image(job[2].toInt(), job[3].toInt(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        if (!image.save(job[1], "PNG")) {
            std::fprintf(stderr, "cannot write: %s\n", qPrintable(job[1]));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
