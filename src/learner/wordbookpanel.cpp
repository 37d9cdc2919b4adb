/*
 * A window showing the whole word book through WordBookModel, with search, sort, edit, delete with
 * undo, export, import and review. The model keeps every record in all_, sorted by the chosen
 * order, and shown_ holds indices into all_ for the rows that pass the filter. Each change to all_
 * is followed by refilter, which resets the view. The panel asks the learner for its store on
 * every action, and each failed store call goes through storeFailed. Deleted words stack in
 * deleted_, so undo restores the latest first. Exports go through exportWith, which writes the
 * whole book whatever the filter.
 */
#include "wordbookpanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "appcontext.h"
#include "clock.h"
#include "dialogs.h"
#include "learner.h"
#include "pronouncer.h"
#include "reviewwindow.h"
#include "wordbookexchange.h"

namespace worvel {

namespace {

const QString kSearchHint = QStringLiteral("搜索单词或解释");
const QString kCount = QStringLiteral("共 %1 个单词");
const QString kCountFiltered = QStringLiteral("共 %1 个单词，找到 %2 个");
const QString kReview = QStringLiteral("开始复习（%1）");
const QString kNothingSelected = QStringLiteral("请先在列表中选中一个单词");
const QString kEditTitle = QStringLiteral("修改解释");
const QString kEditPrompt = QStringLiteral("“%1”的解释：");
const QString kDeleted = QStringLiteral("已删除“%1”（Ctrl+Z 撤销）");
const QString kRestored = QStringLiteral("已恢复“%1”");
const QString kExported = QStringLiteral("已导出 %1 个单词到 %2");
const QString kExportFailed = QStringLiteral("导出失败：%1");
const QString kImported = QStringLiteral("导入了 %1 个单词，跳过 %2 个（已在生词本中或没有单词）");
const QString kImportFailed = QStringLiteral("无法导入 %1：%2");
const QString kBadLines = QStringLiteral("；文件中有 %1 行无法读出，已略过");
const QString kSounds = QStringLiteral("正在准备单词的发音……");
const QString kNoSound = QStringLiteral("（发音功能无法启动，卡组中没有声音）");

// Copies each record's fields into the exchange format, keeping the list's order.
QList<WordBookEntry> entriesOf(const QList<WordRecord>& words) {
    QList<WordBookEntry> out;
    out.reserve(words.size());
    for (const WordRecord& w : words) {
        out.append({w.key, w.phonetic, w.explanation, w.example, w.source, w.addedAt});
    }
    return out;
}

// A strict ordering for stable_sort. Added puts the newest first, ties going to the larger id. Due
// puts the earliest first, ties going to the smaller id. Alphabet compares without case and breaks
// ties by code units, so "Apple" always sorts before "apple".
bool lessFor(WordOrder order, const WordRecord& a, const WordRecord& b) {
    switch (order) {
        case WordOrder::Added:
            return a.addedAt != b.addedAt ? a.addedAt > b.addedAt : a.id > b.id;
        case WordOrder::Due:
            return a.card.due != b.card.due ? a.card.due < b.card.due : a.id < b.id;
        case WordOrder::Alphabet: {
            const int c = a.key.compare(b.key, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.key < b.key;
        }
    }
    // Reached only for a value outside the three orders; false treats such records as equal.
    return false;
}

}  // namespace

// The due time is converted to now's time spec so both dates are read in the same zone. Anything
// due today or earlier, however overdue, reads as today. Then come tomorrow, a month-and-day date
// within the same year, and otherwise a date with the year.
QString dueText(const QDateTime& dueAt, const QDateTime& now) {
    const QDateTime due = dueAt.toTimeSpec(now.timeSpec());
    if (due.date() <= now.date()) {
        return QStringLiteral("今天");
    }
    if (due.date() == now.date().addDays(1)) {
        return QStringLiteral("明天");
    }
    if (due.date().year() == now.date().year()) {
        return due.toString(QStringLiteral("M月d日"));
    }
    return due.toString(QStringLiteral("yyyy年M月d日"));
}

// --- the list ---------------------------------------------------------------

void WordBookModel::setWords(QList<WordRecord> words, const QDateTime& now) {
    // shown_ is cleared inside this first reset because it still indexes the old all_ and could
    // point past the end of the new one; refilter then resets again to fill it.
    beginResetModel();
    all_ = std::move(words);
    now_ = now;
    sortAll();
    shown_.clear();
    endResetModel();
    refilter();
}

void WordBookModel::sortAll() {
    // stable_sort keeps records the comparator finds equal in their previous order.
    std::stable_sort(all_.begin(), all_.end(), [this](const WordRecord& a, const WordRecord& b) {
        return lessFor(order_, a, b);
    });
}

void WordBookModel::refilter() {
    beginResetModel();
    shown_.clear();
    shown_.reserve(all_.size());
    // The filter is trimmed only for matching; the stored text stays as typed, so setFilter's
    // comparison sees every keystroke.
    const QString f = filter_.trimmed();
    for (int i = 0; i < all_.size(); ++i) {
        if (f.isEmpty() || all_[i].key.contains(f, Qt::CaseInsensitive) ||
            all_[i].explanation.contains(f, Qt::CaseInsensitive)) {
            shown_.append(i);
        }
    }
    endResetModel();
}

void WordBookModel::setFilter(const QString& text) {
    // Unchanged text skips the reset, which would otherwise clear the view's selection.
    if (text == filter_) {
        return;
    }
    filter_ = text;
    refilter();
}

void WordBookModel::setOrder(WordOrder order) {
    order_ = order;
    sortAll();
    refilter();
}

const WordRecord* WordBookModel::wordAt(int row) const {
    // row is a view row, and shown_ maps it to an index into all_. The pointer is valid only until
    // all_ next changes.
    return row >= 0 && row < shown_.size() ? &all_[shown_[row]] : nullptr;
}

// A linear search over the shown rows; -1 when the id is absent or filtered out, which selectRow
// ignores.
int WordBookModel::rowOf(qint64 id) const {
    for (int row = 0; row < shown_.size(); ++row) {
        if (all_[shown_[row]].id == id) {
            return row;
        }
    }
    return -1;
}

// Updates in place without sorting or filtering again. An edited explanation that no longer
// matches the filter stays shown, and a changed due time keeps its place until the next sort.
void WordBookModel::replace(const WordRecord& w) {
    for (qsizetype i = 0; i < all_.size(); ++i) {
        if (all_[i].id == w.id) {
            all_[i] = w;
            const int row = rowOf(w.id);
            if (row >= 0) {
                emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
            }
            return;
        }
    }
}

void WordBookModel::remove(qint64 id) {
    // removeIf drops every record carrying that id.
    all_.removeIf([id](const WordRecord& w) { return w.id == id; });
    refilter();
}

// Appending then sorting puts the record where the current order wants it; refilter decides
// whether it is shown.
void WordBookModel::insert(const WordRecord& w) {
    all_.append(w);
    sortAll();
    refilter();
}

int WordBookModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no rows.
    return parent.isValid() ? 0 : int(shown_.size());
}

int WordBookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WordBookModel::data(const QModelIndex& index, int role) const {
    const WordRecord* w = wordAt(index.row());
    // Only the display and tooltip roles carry text.
    if (!w || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    switch (index.column()) {
        case Key:
            return w->key;
        case Phonetic:
            return w->phonetic;
        case Explanation:
            if (role == Qt::ToolTipRole && !w->example.isEmpty()) {
                return w->explanation + u'\n' + w->example;
            }
            return w->explanation;
        case Due:
            // Due text is measured against now_, the time given to setWords, so it moves on only
            // after a reload.
            return dueText(w->card.due, now_);
    }
    return {};
}

QVariant WordBookModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const QStringList titles{QStringLiteral("单词"), QStringLiteral("音标"),
                                    QStringLiteral("解释"), QStringLiteral("复习")};
    // value() gives an empty string for a section beyond the four titles.
    return titles.value(section);
}

// --- the window -------------------------------------------------------------

WordBookPanel::WordBookPanel(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("WordBook"));
    setWindowTitle(kWordBookTitle);
    // Closing deletes the panel, and the destructor deletes the review window with it.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    reload();
}

WordBookPanel::~WordBookPanel() {
    // review_ stays null until the first review; deleting null does nothing.
    delete review_;
}

void WordBookPanel::build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("searchBox"));
    search_->setPlaceholderText(kSearchHint);
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(kSearchHint);
    top->addWidget(search_, 1);
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("sortBox"));
    sort_->addItem(QStringLiteral("按加入时间"), int(WordOrder::Added));
    sort_->addItem(QStringLiteral("按复习时间"), int(WordOrder::Due));
    sort_->addItem(QStringLiteral("按字母"), int(WordOrder::Alphabet));
    sort_->setAccessibleName(QStringLiteral("排序"));
    top->addWidget(sort_);
    layout->addLayout(top);

    model_ = new WordBookModel(this);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("wordList"));
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured row by row,
    // which a list of ten thousand words would feel.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 8);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list_->horizontalHeader()->setStretchLastSection(false);
    list_->setColumnWidth(WordBookModel::Key, 150);
    list_->setColumnWidth(WordBookModel::Phonetic, 130);
    list_->setColumnWidth(WordBookModel::Due, 80);
    // The explanation takes whatever width is left; the other columns start at fixed widths the
    // user can drag.
    list_->horizontalHeader()->setSectionResizeMode(WordBookModel::Explanation,
                                                    QHeaderView::Stretch);
    list_->setWordWrap(false);
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(button("editButton", QStringLiteral("修改解释")), &QPushButton::clicked, this,
            &WordBookPanel::editExplanation);
    connect(button("deleteButton", QStringLiteral("删除")), &QPushButton::clicked, this,
            &WordBookPanel::deleteSelected);
    undo_ = button("undoButton", QStringLiteral("撤销删除"));
    undo_->setEnabled(false);
    connect(undo_, &QPushButton::clicked, this, &WordBookPanel::undoDelete);
    QPushButton* exportButton = button("exportButton", QStringLiteral("导出"));
    auto* exportMenu = new QMenu(exportButton);
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    QAction* ankiText = exportMenu->addAction(QStringLiteral("Anki 文本文件（.txt）…"), this,
                                              &WordBookPanel::exportAnkiText);
    // The commonest export has its key in the window too (Ctrl+E).
    ankiText->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    addAction(ankiText);
    exportMenu->addAction(QStringLiteral("Anki 卡组（.apkg，带发音）…"), this,
                          &WordBookPanel::exportApkg);
    exportMenu->addAction(QStringLiteral("CSV 表格（.csv）…"), this, &WordBookPanel::exportCsv);
    exportButton->setMenu(exportMenu);
    connect(button("importButton", QStringLiteral("导入")), &QPushButton::clicked, this,
            &WordBookPanel::importAnkiText);
    buttons->addStretch(1);
    // Starts at zero; reload's updateDueCount sets the real count.
    reviewButton_ = button("reviewButton", kReview.arg(0));
    connect(reviewButton_, &QPushButton::clicked, this, &WordBookPanel::startReview);
    // Like every panel, it can be closed from inside (Esc too).
    connect(button("closeButton", QStringLiteral("关闭")), &QPushButton::clicked, this,
            &QWidget::close);
    layout->addLayout(buttons);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(status_);

    // The status line shows the filtered row count, so it is refreshed on every keystroke along
    // with the due count.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->setFilter(text);
        updateDueCount();
    });
    // Reordering resets the model and drops the selection. The selected word's id is taken first
    // and its new row selected afterwards. With nothing selected the lookup result goes straight
    // to selectRow, which ignores -1.
    connect(sort_, &QComboBox::currentIndexChanged, this, [this] {
        const WordRecord* w = selected();
        const qint64 id = w ? w->id : 0;
        model_->setOrder(WordOrder(sort_->currentData().toInt()));
        selectRow(model_->rowOf(id));
    });
    connect(list_, &QAbstractItemView::doubleClicked, this, &WordBookPanel::editExplanation);
    // A widget shortcut: Delete acts only while the list has focus, so in the search box it still
    // deletes text.
    auto* del = new QShortcut(QKeySequence::Delete, list_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &WordBookPanel::deleteSelected);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &WordBookPanel::undoDelete);
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leave, &QShortcut::activated, this, &QWidget::close);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, search_, [this] { search_->setFocus(); });
    // Inside the hub's picture area, where the panels sit.
    resize(860, 440);
}

LearnerStore* WordBookPanel::store() {
    // Null without a learner; otherwise the store is asked for on every action, with this as the
    // widget.
    return ctx_.learner ? ctx_.learner->store(this) : nullptr;
}

void WordBookPanel::storeFailed() {
    if (ctx_.learner) {
        ctx_.learner->storeFailed(this);
    }
    status_->setText(QStringLiteral("生词本在本次运行中不可用"));
}

void WordBookPanel::reload() {
    LearnerStore* s = store();
    if (!s) {
        storeFailed();
        return;
    }
    // The order asked of the store does not matter here: setWords sorts again by the model's own
    // order.
    std::optional<QList<WordRecord>> words = s->words(WordOrder::Added);
    if (!words) {
        storeFailed();
        return;
    }
    // ctx_.learner is non-null here, since store() returned a store.
    model_->setWords(std::move(*words), ctx_.learner->clock().now());
    updateDueCount();
}

void WordBookPanel::updateDueCount() {
    int due = 0;
    if (ctx_.learner && ctx_.learner->available()) {
        // A word counts when its card is due by the end of today, so cards due later today count
        // too. The count covers the whole book, not just the filtered rows.
        const QDateTime until = ctx_.learner->endOfToday();
        for (const WordRecord& w : model_->all()) {
            due += w.card.due <= until ? 1 : 0;
        }
    }
    reviewButton_->setText(kReview.arg(due));
    // With nothing due the button is disabled, so it can start a review only when some word is
    // due.
    reviewButton_->setEnabled(due > 0);
    const int shown = model_->rowCount();
    // Just the total, or the total and the found count when the filter hides rows.
    status_->setText(shown == model_->total() ? kCount.arg(model_->total())
                                              : kCountFiltered.arg(model_->total()).arg(shown));
}

const WordRecord* WordBookPanel::selected() const {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // Single selection means at most one selected row.
    return rows.isEmpty() ? nullptr : model_->wordAt(rows.first().row());
}

void WordBookPanel::selectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    list_->selectRow(row);
    list_->scrollTo(model_->index(row, 0));
}

void WordBookPanel::deleteSelected() {
    const WordRecord* w = selected();
    if (!w) {
        ctx_.dialogs->hint(this, kNothingSelected);
        return;
    }
    // The row is read before the word goes. The next word then moves into the same row, qMin falls
    // back to the new last row, and -1 on an empty list is ignored by selectRow.
    const int row = list_->selectionModel()->selectedRows().first().row();
    LearnerStore* s = store();
    std::optional<DeletedWord> gone = s ? s->deleteWord(w->id) : std::nullopt;
    if (!gone) {
        storeFailed();
        return;
    }
    // w points into the model and is invalid once the record is removed, so the id and key come
    // from gone from here on.
    model_->remove(gone->word.id);
    deleted_.append(*gone);
    undo_->setEnabled(true);
    selectRow(qMin(row, model_->rowCount() - 1));
    updateDueCount();
    status_->setText(kDeleted.arg(gone->word.key));
}

void WordBookPanel::undoDelete() {
    if (deleted_.isEmpty()) {
        return;
    }
    LearnerStore* s = store();
    // A copy: the entry leaves deleted_ only after restoreWord succeeds, so a failed restore can
    // be tried again.
    const DeletedWord last = deleted_.last();
    if (!s || !s->restoreWord(last)) {
        storeFailed();
        return;
    }
    deleted_.removeLast();
    undo_->setEnabled(!deleted_.isEmpty());
    // Re-read: the key may have been added again since, and then that
    // one stays.
    if (std::optional<WordRecord> back = s->word(last.word.key); back && back->id != 0) {
        // Remove then insert places the restored record by the current order, even if a copy with
        // that id was still listed.
        model_->remove(back->id);
        model_->insert(*back);
        selectRow(model_->rowOf(back->id));
    }
    updateDueCount();
    status_->setText(kRestored.arg(last.word.key));
}

void WordBookPanel::editExplanation() {
    const WordRecord* w = selected();
    if (!w) {
        ctx_.dialogs->hint(this, kNothingSelected);
        return;
    }
    // Copied so the record handed to replace differs only in its explanation.
    WordRecord changed = *w;
    const std::optional<QString> text =
        ctx_.dialogs->inputBox(this, kEditTitle, kEditPrompt.arg(w->key), w->explanation);
    // Cancel (no value) or unchanged text writes nothing.
    if (!text || *text == changed.explanation) {
        return;
    }
    LearnerStore* s = store();
    if (!s || !s->setExplanation(changed.id, *text)) {
        storeFailed();
        return;
    }
    changed.explanation = *text;
    model_->replace(changed);
}

template <class Writer>
void WordBookPanel::exportWith(const QString& title, const QString& filter, const QString& suffix,
                               Writer write) {
    // Suggests the word book's title plus the suffix in the documents folder.
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(kWordBookTitle + suffix);
    std::optional<QString> path;
    // chooseSaveFile, when set, replaces the file dialog; a null result from either means cancel.
    if (chooseSaveFile) {
        path = chooseSaveFile(title, filter, suggested);
    } else {
        const QString chosen = QFileDialog::getSaveFileName(this, title, suggested, filter);
        if (!chosen.isEmpty()) {
            path = chosen;
        }
    }
    if (!path || path->isEmpty()) {
        return;
    }
    QString target = *path;
    // The suffix is added only when missing, compared without case: "words.TXT" stays as it is,
    // "words" becomes "words.txt".
    if (!target.endsWith(suffix, Qt::CaseInsensitive)) {
        target += suffix;
    }
    // The list in the order it is shown, filter aside: the whole book.
    const QList<WordBookEntry> entries = entriesOf(model_->all());
    QString error, note;
    // The writer reports a failure through error and may add a note to the success line, as the
    // package export does when no sound is available.
    if (!write(target, entries, &error, &note)) {
        ctx_.dialogs->hint(this, kExportFailed.arg(error), BoxIcon::Warning);
        return;
    }
    status_->setText(kExported.arg(entries.size()).arg(QDir::toNativeSeparators(target)) + note);
}

void WordBookPanel::exportAnkiText() {
    exportWith(QStringLiteral("导出为 Anki 文本文件"), QStringLiteral("文本文件 (*.txt)"),
               QStringLiteral(".txt"),
               [](const QString& path, const QList<WordBookEntry>& e, QString* error, QString*) {
                   return writeAnkiText(path, e, error);
               });
}

void WordBookPanel::exportCsv() {
    exportWith(QStringLiteral("导出为 CSV 表格"), QStringLiteral("CSV 表格 (*.csv)"),
               QStringLiteral(".csv"),
               [](const QString& path, const QList<WordBookEntry>& e, QString* error, QString*) {
                   return writeCsv(path, e, error);
               });
}

void WordBookPanel::exportApkg() {
    exportWith(
        QStringLiteral("导出为 Anki 卡组"), QStringLiteral("Anki 卡组 (*.apkg)"),
        QStringLiteral(".apkg"),
        [this](const QString& path, const QList<WordBookEntry>& e, QString* error,
               QString* note) {
            QString why;
            Pronouncer* p = pronouncerFor(ctx_, &why);
            if (!p) {
                *note = kNoSound;
            }
            // Synthesis takes a moment per word: the sounds are made first,
            // with a progress box, and a word whose sound cannot be made goes
            // without one.
            QHash<QString, QByteArray> sounds;
            if (p) {
                // The box stays hidden for runs under half a second. Being window-modal, it blocks
                // only this window, while setValue lets Cancel be seen between words.
                QProgressDialog progress(kSounds, QStringLiteral("取消"), 0, int(e.size()), this);
                progress.setWindowModality(Qt::WindowModal);
                progress.setMinimumDuration(500);
                for (int i = 0; i < e.size(); ++i) {
                    progress.setValue(i);
                    if (progress.wasCanceled()) {
                        *error = QStringLiteral("已取消");
                        return false;
                    }
                    // Sounds are keyed by word, so a repeated word ends up with the last file
                    // read. A word with no file, or one that cannot be opened, gets empty bytes,
                    // which writeApkg takes as no sound.
                    const QString file = p->soundFile(e[i].word);
                    QFile f(file);
                    if (!file.isEmpty() && f.open(QIODevice::ReadOnly)) {
                        sounds.insert(e[i].word, f.readAll());
                    }
                }
                // Setting the maximum ends the progress and closes the box.
                progress.setValue(int(e.size()));
            }
            return writeApkg(path, kWordBookTitle, e,
                             [&sounds](const QString& word) { return sounds.value(word); },
                             error);
        });
}

void WordBookPanel::importAnkiText() {
    const std::optional<QString> path = ctx_.dialogs->openFile(
        this, QStringLiteral("导入 Anki 文本文件"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("文本文件 (*.txt *.tsv);;所有文件 (*)"));
    if (!path || path->isEmpty()) {
        return;
    }
    // readAnkiText sets an error when it finds nothing to import, so an empty file stops here too.
    const WordBookImport read = readAnkiText(*path);
    if (!read.error.isEmpty()) {
        ctx_.dialogs->hint(this, kImportFailed.arg(QDir::toNativeSeparators(*path), read.error),
                           BoxIcon::Warning);
        return;
    }
    QList<WordRecord> words;
    words.reserve(read.entries.size());
    // The text reader never sets a date, so each word gets the current time when a learner exists.
    // Without a learner, store() is null and the import below stops anyway.
    const QDateTime now = ctx_.learner ? ctx_.learner->clock().now() : QDateTime();
    for (const WordBookEntry& e : read.entries) {
        WordRecord w;
        w.key = e.word;
        w.phonetic = e.phonetic;
        w.explanation = e.explanation;
        w.example = e.example;
        w.source = e.source;
        w.addedAt = e.added.isValid() ? e.added : now;
        words.append(w);
    }
    LearnerStore* s = store();
    // count->skipped covers words the store did not add; read.skippedLines, added below, counts
    // lines the reader could not use.
    const std::optional<ImportCount> count = s ? s->importWords(words) : std::nullopt;
    if (!count) {
        storeFailed();
        return;
    }
    // The whole list is read again because importWords returns only counts.
    reload();
    QString text = kImported.arg(count->added).arg(count->skipped);
    if (read.skippedLines > 0) {
        text += kBadLines.arg(read.skippedLines);
    }
    status_->setText(text);
    ctx_.dialogs->hint(this, text);
}

void WordBookPanel::startReview() {
    // Created on first use and kept. answered updates that one record and the due count, so the
    // list follows the review without a reload.
    if (!review_) {
        review_ = new ReviewWindow(ctx_, this);
        connect(review_, &ReviewWindow::answered, this, [this](const WordRecord& w) {
            model_->replace(w);
            updateDueCount();
        });
    }
    review_->start();
    // Positioned only when not already showing, so a review window the user moved keeps its place.
    if (!review_->isVisible()) {
        // Over the middle of the word book, with or without a window manager.
        review_->move(frameGeometry().center() - QPoint(review_->width() / 2, review_->height() / 2));
    }
    review_->show();
    review_->raise();
    review_->activateWindow();
}

}  // namespace worvel
