/*
 * Turns each file issue into the Chinese message shown to the user. None gives an empty string, as
 * does any value outside the listed cases.
 */
#include "userfile.h"

namespace worvel {

QString describeUserFileIssue(UserFileIssue issue) {
    switch (issue) {
    case UserFileIssue::None: return QString();
    case UserFileIssue::Missing: return QStringLiteral("文件不存在");
    case UserFileIssue::NotAFile: return QStringLiteral("不是普通文件");
    case UserFileIssue::Unreadable: return QStringLiteral("没有读取权限");
    case UserFileIssue::ReadError: return QStringLiteral("读取时出错");
    case UserFileIssue::TooLarge: return QStringLiteral("文件过大");
    }
    return QString();
}

}  // namespace worvel
