// GLib's parser is the one desktop launchers use for their Exec lines, and
// GLib is loaded with Qt already.
#include "commandline.h"

#include <glib.h>

namespace worvel {

std::optional<QStringList> splitCommandLine(const QString& line) {
    // GLib reads a C string: a pasted NUL would cut the line short and
    // start only its first part.
    if (line.contains(QChar(0))) {
        return std::nullopt;
    }
    int argc = 0;
    char** argv = nullptr;
    GError* error = nullptr;
    const QByteArray bytes = line.toUtf8();
    if (!g_shell_parse_argv(bytes.constData(), &argc, &argv, &error)) {
        const bool empty = g_error_matches(error, G_SHELL_ERROR, G_SHELL_ERROR_EMPTY_STRING);
        g_error_free(error);
        return empty ? std::optional<QStringList>(QStringList()) : std::nullopt;
    }
    QStringList words;
    words.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        words << QString::fromUtf8(argv[i]);
    }
    g_strfreev(argv);
    return words;
}

}  // namespace worvel
