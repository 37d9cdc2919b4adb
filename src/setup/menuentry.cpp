/*
 * Builds the files that put Worvel in the desktop's menu: a desktop entry naming the program and
 * its working folder, plus the icon as SVG and as PNGs rendered from it at 48 and 128 pixels.
 * menuFiles gives each file with its path relative to the data home, for the installer to write.
 * The SVG comes from the compiled-in resource, read as bytes and also drawn by the renderer.
 */
#include "menuentry.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace worvel {

namespace {

// The artwork's window icon, compiled into common's resources.
const QString kIconSource = QStringLiteral(":/art/icon.svg");

// The escapes every string value of a desktop entry takes.
QString escapeValue(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u' ' && i == 0) {
            out += QStringLiteral("\\s");
        } else {
            out += c;
        }
    }
    return out;
}

// One argument of an Exec line: always quoted, so a home path with spaces
// or shell characters stays one argument, and a literal % doubled so it is
// not read as a field code.
QString quoteExecArgument(const QString& arg) {
    QString out = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            out += u'\\';
        }
        out += c;
        if (c == u'%') {
            out += u'%';
        }
    }
    return out + u'"';
}

QByteArray renderIcon(int size) {
    QSvgRenderer svg(kIconSource);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image is filled transparent first: a fresh QImage holds undefined bytes, which would
    // show through the icon's clear areas.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Without a target rectangle the SVG is drawn over the whole image, so one source fills both
    // sizes.
    svg.render(&p);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

// The quoted argument is then escaped as a string value too, so each backslash added by the
// quoting is doubled in the file: a path holding a$b becomes "a\\$b".
QByteArray desktopEntry(const QString& program, const QString& folder) {
    QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=Worvel"),
        QStringLiteral("Name[zh_CN]=Worvel"),
        QStringLiteral("GenericName=English learning toolbox"),
        QStringLiteral("GenericName[zh_CN]=英语学习工具箱"),
        QStringLiteral("Comment=English–Chinese dictionary, phrases, e-book reader and music "
                       "player for learners of English"),
        QStringLiteral("Comment[zh_CN]=英汉词典、每日短语、英语九百句、电子书阅读与音乐播放"),
        QStringLiteral("Exec=") + escapeValue(quoteExecArgument(program)),
        QStringLiteral("Icon=") + kIconName,
        QStringLiteral("Terminal=false"),
        QStringLiteral("Categories=Education;Languages;Dictionary;"),
        QStringLiteral("Keywords=dictionary;English;Chinese;词典;英语;汉语;"),
        // Worvel names its windows' class so (its application name).
        QStringLiteral("StartupWMClass=worvel"),
    };
    // Path= goes just before Icon=, setting the working folder; with no folder the line is left
    // out.
    if (!folder.isEmpty()) {
        lines.insert(lines.indexOf(QStringLiteral("Icon=") + kIconName),
                     QStringLiteral("Path=") + escapeValue(folder));
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

QList<MenuFile> menuFiles(const QString& program, const QString& folder) {
    QList<MenuFile> files;
    files.append(
        {QStringLiteral("applications/") + kDesktopFileName, desktopEntry(program, folder)});
    QFile svg(kIconSource);
    svg.open(QIODevice::ReadOnly);
    files.append(
        {QStringLiteral("icons/hicolor/scalable/apps/") + kIconName + ".svg", svg.readAll()});
    // Each size lands in the hicolor folder named for it, e.g. icons/hicolor/48x48/apps/ for 48.
    for (const int size : {48, 128}) {
        files.append({QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size) + kIconName + ".png",
                      renderIcon(size)});
    }
    return files;
}

}  // namespace worvel
