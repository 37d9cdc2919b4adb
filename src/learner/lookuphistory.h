#pragma once
// The memory of a query box: ↑ or ↓ in the box drops down the words looked
// up, newest first, each with its time; choosing one hands it back to be
// looked up again. The box's context menu gains 查询记录 and 清除查询记录.
// Nothing is read before the list is first wanted.

#include <QObject>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

class QLineEdit;
class QMenu;

namespace worvel {

class Dialogs;
class Learner;

inline const QString kHistoryMenuItem = QStringLiteral("查询记录");
inline const QString kClearHistoryMenuItem = QStringLiteral("清除查询记录");

class LookupHistoryBox : public QObject {
    Q_OBJECT
public:
    // learner may be null: the box then has no memory and the menu items
    // are greyed.
    LookupHistoryBox(Learner* learner, Dialogs& dialogs, QLineEdit* box,
                     std::function<void(const QString& word)> chosen);

    // The list under the box (objectName "HistoryList"), filled afresh.
    void dropDown();
    QTreeWidget* list() const { return list_; }
    // The box's context menu with the history items; the caller owns it.
    QMenu* contextMenu();
    // 清除查询记录: asks first.
    void clearHistory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int row);

    Learner* learner_;
    Dialogs& dialogs_;
    QLineEdit* box_;
    std::function<void(const QString&)> chosen_;
    QPointer<QTreeWidget> list_;
};

// How the list shows a lookup's time: the time alone today, the day within
// the year, the date before that.
QString historyTimeText(const QDateTime& at, const QDateTime& now);

}  // namespace worvel
