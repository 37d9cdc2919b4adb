#include "wordbookexchange.h"

namespace worvel {

bool writeAnkiText(const QString&, const QList<WordBookEntry>&, QString* error) {
    if (error) *error = QStringLiteral("not yet");
    return false;
}
bool writeCsv(const QString&, const QList<WordBookEntry>&, QString* error) {
    if (error) *error = QStringLiteral("not yet");
    return false;
}
bool writeApkg(const QString&, const QString&, const QList<WordBookEntry>&,
               const std::function<QByteArray(const QString&)>&, QString* error) {
    if (error) *error = QStringLiteral("not yet");
    return false;
}
WordBookImport readAnkiText(const QString&) {
    WordBookImport r;
    r.error = QStringLiteral("not yet");
    return r;
}

}  // namespace worvel
