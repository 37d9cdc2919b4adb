#pragma once
// The studio's contact details, shown by the hub, the farewell text and the
// web panel. Reserved example names: they reach no real third party.

#include <QString>

namespace worvel {

inline const QString kAuthorHomeHost = QStringLiteral("zanq.example.com");
inline const QString kAuthorEmail = QStringLiteral("zanq@example.com");

}  // namespace worvel
