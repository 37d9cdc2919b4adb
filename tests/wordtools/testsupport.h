#pragma once
// Helpers shared by the word-tools tests: byte-exact files in a temporary
// program folder, and GBK text written as UTF-8 in the sources.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "textcodec.h"

namespace wt {

// Text as the data files hold it.
inline QByteArray gb(const char* utf8) {
    return worvel::encodeText(QString::fromUtf8(utf8));
}

// Lines joined with CR LF after each.
inline QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) {
        out += gb(l) + "\r\n";
    }
    return out;
}

class Folder {
public:
    Folder() { QVERIFY(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

}  // namespace wt
