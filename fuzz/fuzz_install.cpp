// The install steps' file handling on a small program folder made of the
// input.
//
// The input is a flag byte, then records separated by NUL bytes, each a
// file's name (UTF-8, "/" making folders) and a tab and its contents. The
// files of the install table are always there (with the input's contents
// when a record names one); the other records add files with odd names.
// The flags plant the user's playlist and login in the install folder, a
// symbolic link there that leads outside it, and a second install.
//
// Properties: without a planted link the install succeeds, every file of
// the program folder arrives byte for byte (the dictionary merged with the
// one installed before), the user's files are never copied nor touched,
// and installing again changes nothing; with a link planted where a file
// or folder goes the install stops naming it; the folder outside is never
// written through a link.
#include <QDirIterator>
#include <QMap>
#include <cstdint>

#include "dictionarymerge.h"
#include "fuzzsupport.h"
#include "installer.h"

using namespace worvel;

namespace {

// Every entry below folder, not following links: files with their bytes,
// folders and links marked.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString name = QDir(folder).relativeFilePath(fi.filePath());
        if (fi.isSymLink()) {
            out[name] = "link to " + fi.symLinkTarget().toUtf8();
        } else if (fi.isDir()) {
            out[name] = "folder";
        } else {
            QFile f(fi.filePath());
            FUZZ_CHECK(f.open(QIODevice::ReadOnly));
            out[name] = "file " + f.readAll();
        }
    }
    return out;
}

// Joined by hand: QDir takes a name starting with ":" for a resource.
QString under(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A usable relative name: no empty, "." or ".." parts, not too long.
QString cleanName(const QByteArray& raw) {
    const QString name = QString::fromUtf8(raw).remove(QChar(u'\0'));
    const QStringList parts = name.split(u'/');
    if (parts.size() > 3) {
        return {};
    }
    for (const QString& p : parts) {
        if (p.isEmpty() || p == u"." || p == u".." || p.toUtf8().size() > 60) {
            return {};
        }
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const uint8_t flags = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString base = fuzz::file(QStringLiteral("run"));
    QDir(base).removeRecursively();
    const QString source = base + QStringLiteral("/program");
    const QString home = base + QStringLiteral("/data");
    const QString outside = base + QStringLiteral("/outside");
    const QString target = home + QStringLiteral("/english");

    QMap<QString, QByteArray> files;  // the program folder's files
    for (const InstallStep& s : installSteps()) {
        if (s.kind == InstallStep::CopyFile) {
            files[s.name] = s.name.toUtf8() + "\r\n";
        }
    }
    QStringList odd;  // names the records added
    for (const QByteArray& record : rest.split('\0')) {
        const qsizetype tab = record.indexOf('\t');
        const QString name = cleanName(record.left(tab < 0 ? record.size() : tab));
        if (name.isEmpty()) {
            continue;
        }
        // A name that is a folder of another name, or the other way round,
        // cannot be both.
        bool clash = false;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            clash = clash || it.key().startsWith(name + u'/') || name.startsWith(it.key() + u'/');
        }
        if (clash) {
            continue;
        }
        files[name] = tab < 0 ? QByteArray() : record.mid(tab + 1);
        odd << name;
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        FUZZ_CHECK(writeFile(under(source, it.key()), it.value()));
    }
    FUZZ_CHECK(writeFile(outside + QStringLiteral("/kept.txt"), "outside\r\n"));
    const auto outsideBefore = snapshot(outside);

    QMap<QString, QByteArray> userFilesBefore;
    if (flags & 1) {
        FUZZ_CHECK(writeFile(target + QStringLiteral("/jilu.bat"), "/music/a.mp3\r\n"));
        FUZZ_CHECK(writeFile(target + QStringLiteral("/worvel.ini"), "[addwords]\r\nuser=me\r\n"));
        FUZZ_CHECK(writeFile(target + QStringLiteral("/tmai.bat"), rest.left(40)));
    }
    for (const QString& u : userFiles()) {
        QFile f(under(target, u));
        userFilesBefore[u] = f.open(QIODevice::ReadOnly) ? f.readAll() : "missing";
    }
    QByteArray dictionaryBefore;
    {
        QFile f(target + QStringLiteral("/tmai.bat"));
        if (f.open(QIODevice::ReadOnly)) {
            dictionaryBefore = f.readAll();
        }
    }

    // A link where the install writes: a file of the table, an added
    // file, or the folder of one, leading to the folder outside.
    QString linked;
    if (flags & 2) {
        QStringList written = files.keys();
        for (const QString& u : userFiles()) {
            written.removeAll(u);
        }
        written.removeAll(QStringLiteral("setup"));  // the installer itself is never copied
        linked = written[(flags >> 4) % written.size()];
        if (flags & 4) {
            linked = linked.section(u'/', 0, 0);
        }
        QDir().mkpath(QFileInfo(under(target, linked)).path());
        QFile::remove(under(target, linked));
        FUZZ_CHECK(QFile::link(outside, under(target, linked)));
    }

    const Installer installer(source, home, QStringLiteral("setup"));
    const InstallResult result = installer.run({});
    FUZZ_CHECK(snapshot(outside) == outsideBefore);
    for (const QString& u : userFiles()) {
        QFile f(under(target, u));
        FUZZ_CHECK((f.open(QIODevice::ReadOnly) ? f.readAll() : "missing") == userFilesBefore[u]);
    }
    if (!linked.isEmpty()) {
        FUZZ_CHECK(!result.ok);
        FUZZ_CHECK(result.error.contains(under(target, linked)));
        return 0;
    }
    if (!result.ok) {
        std::fprintf(stderr, "install failed: %s\n", qPrintable(result.error));
    }
    FUZZ_CHECK(result.ok);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (userFiles().contains(it.key()) || it.key() == u"setup") {
            FUZZ_CHECK(!QFileInfo::exists(under(target, it.key())) ||
                       userFiles().contains(it.key()));
            continue;
        }
        QFile f(under(target, it.key()));
        FUZZ_CHECK(f.open(QIODevice::ReadOnly));
        const QByteArray expected = it.key() == kDictionaryFile
                                        ? mergeDictionary(dictionaryBefore, it.value()).bytes
                                        : it.value();
        if (f.readAll() != expected) {
            std::fprintf(stderr, "differs: %s\n", qPrintable(it.key()));
            fuzz::fail("copied byte for byte");
        }
    }
    if (flags & 8) {
        const auto first = snapshot(base);
        FUZZ_CHECK(installer.run({}).ok);
        FUZZ_CHECK(snapshot(base) == first);
    }
    return 0;
}
