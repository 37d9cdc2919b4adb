/*
 * Gives a line edit a drop-down of its recent lookups, read from the Learner, and adds two
 * context-menu actions to show or clear them. The constructor filters the box's key presses and
 * replaces its context menu. Up or Down in the box, or the menu item, calls dropDown, which builds
 * the popup tree once, refills it each time and places it under or above the box. Clicking or
 * activating a row goes through choose, which hides the popup and passes the row's word to the
 * chosen callback. The popup is held through a QPointer, so if it is destroyed the next drop-down
 * builds a new one.
 */
#include "lookuphistory.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>

#include "clock.h"
#include "dialogs.h"
#include "learner.h"

namespace worvel {

namespace {

const QString kNoHistory = QStringLiteral("（还没有查询记录）");
const QString kAskClear = QStringLiteral("清除全部查询记录吗？清除后不能恢复。");
// Caps the popup's height in rows; a longer history makes the list taller only up to this many
// rows.
constexpr int kRowsShown = 12;

}  // namespace

// Picks the shortest form that still tells times apart. A lookup on the same calendar day as now
// shows only HH:mm. One from an earlier day in the same year adds the month and day. Anything
// older shows the date without a time.
QString historyTimeText(const QDateTime& at, const QDateTime& now) {
    if (at.date() == now.date()) {
        return at.toString(QStringLiteral("HH:mm"));
    }
    if (at.date().year() == now.date().year()) {
        return at.toString(QStringLiteral("M月d日 HH:mm"));
    }
    return at.toString(QStringLiteral("yyyy年M月d日"));
}

LookupHistoryBox::LookupHistoryBox(Learner* learner, Dialogs& dialogs, QLineEdit* box,
                                   std::function<void(const QString&)> chosen)
    : QObject(box), learner_(learner), dialogs_(dialogs), box_(box), chosen_(std::move(chosen)) {
    box_->installEventFilter(this);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built afresh on each request so its enabled state matches the learner at that
    // moment. exec blocks until the menu closes, so deleting it right after is safe.
    connect(box_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = contextMenu();
        menu->exec(box_->mapToGlobal(at));
        delete menu;
    });
}

QMenu* LookupHistoryBox::contextMenu() {
    QMenu* menu = box_->createStandardContextMenu();
    menu->addSeparator();
    QAction* show = menu->addAction(kHistoryMenuItem, this, &LookupHistoryBox::dropDown);
    QAction* clear = menu->addAction(kClearHistoryMenuItem, this, &LookupHistoryBox::clearHistory);
    // Both items are greyed when there is no learner or when the learner reports its store
    // unavailable.
    const bool on = learner_ && learner_->available();
    show->setEnabled(on);
    clear->setEnabled(on);
    return menu;
}

void LookupHistoryBox::dropDown() {
    if (!learner_) {
        return;
    }
    // The records are read first, and availability is checked afterwards, so a store failure
    // during this very read stops the drop-down.
    const QList<LookupRecord> rows = learner_->recentLookups(box_->window());
    if (!learner_->available()) {
        return;  // the store failed just now; its box has said so
    }
    // The popup is built only on the first drop-down. Qt::Popup makes it a top-level window over
    // the main window rather than a child laid out inside it.
    if (!list_) {
        list_ = new QTreeWidget(box_->window());
        list_->setObjectName(QStringLiteral("HistoryList"));
        list_->setWindowFlags(Qt::Popup);
        list_->setColumnCount(2);
        list_->setHeaderHidden(true);
        list_->setRootIsDecorated(false);
        list_->setUniformRowHeights(true);
        list_->setFocusPolicy(Qt::StrongFocus);
        list_->header()->setStretchLastSection(false);
        list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        list_->setFont(box_->font());
        // The filter lets Escape in the list be caught in eventFilter.
        list_->installEventFilter(this);
        // A click and an activation (Enter or double-click) both resolve the item to its row index
        // and go through the same checks in choose.
        connect(list_, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { choose(list_->indexOfTopLevelItem(item)); });
        connect(list_, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* item) { choose(list_->indexOfTopLevelItem(item)); });
    }
    list_->clear();
    const QDateTime now = learner_->clock().now();
    for (const LookupRecord& r : rows) {
        auto* item = new QTreeWidgetItem(list_, {r.word, historyTimeText(r.at, now)});
        // The word is kept in UserRole so choose hands back the word itself, not the displayed
        // text.
        item->setData(0, Qt::UserRole, r.word);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setForeground(1, list_->palette().color(QPalette::PlaceholderText));
    }
    // The placeholder row has no flags, so it cannot be selected, and choose rejects it because it
    // is not enabled.
    if (rows.isEmpty()) {
        auto* item = new QTreeWidgetItem(list_, {kNoHistory});
        item->setFlags(Qt::NoItemFlags);
    }
    // The row height is at least the font height plus 4 pixels. With 30 records, shown is 12 and
    // the height is 12 rows plus the frame. With 3 records, it is 3 rows.
    const int rowHeight = qMax(list_->sizeHintForRow(0), box_->fontMetrics().height() + 4);
    const int shown = qMin(kRowsShown, list_->topLevelItemCount());
    const int frame = 2 * list_->frameWidth();
    QPoint at = box_->mapToGlobal(QPoint(0, box_->height()));
    const QSize size(box_->width(), shown * rowHeight + frame);
    // Above the box where the screen ends below it.
    if (const QScreen* screen = box_->screen();
        screen && at.y() + size.height() > screen->availableGeometry().bottom()) {
        // The popup's bottom edge is placed at the box's top edge.
        at.setY(box_->mapToGlobal(QPoint(0, 0)).y() - size.height());
    }
    list_->setGeometry(QRect(at, size));
    // Making the first (newest) row current and focusing the list lets Enter pick it at once and
    // lets arrows and Escape reach the list.
    list_->setCurrentItem(list_->topLevelItem(0));
    list_->show();
    list_->setFocus();
}

void LookupHistoryBox::choose(int row) {
    // indexOfTopLevelItem gives -1 for an item that is not a top-level row.
    if (!list_ || row < 0) {
        return;
    }
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    const QString word = item->data(0, Qt::UserRole).toString();
    // The popup is hidden before the callback runs, so whatever the callback does happens with the
    // list already closed.
    list_->hide();
    chosen_(word);
}

void LookupHistoryBox::clearHistory() {
    if (!learner_) {
        return;
    }
    MessageBoxSpec ask{kHintTitle, kAskClear, BoxIcon::Question, BoxButtons::YesNo, false, true};
    // History is cleared only on an explicit Yes.
    if (dialogs_.message(box_->window(), ask) == BoxAnswer::Yes) {
        learner_->clearLookups(box_->window());
    }
}

bool LookupHistoryBox::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here; every other event passes on unchanged.
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Up or Down in the box opens the list only while the store is available. Returning true
    // swallows the key, so the box's own cursor handling never sees it.
    if (watched == box_ && (key == Qt::Key_Down || key == Qt::Key_Up) && learner_ &&
        learner_->available()) {
        dropDown();
        return true;
    }
    // Escape closes the list and puts focus back in the box.
    if (watched == list_ && key == Qt::Key_Escape) {
        list_->hide();
        box_->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace worvel
