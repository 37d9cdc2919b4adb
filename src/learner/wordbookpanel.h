#pragma once
// 生词本: the word book as a window the hub opens from its 窗口 menu. The
// list is read from the store once when the window opens and then kept in
// memory, so searching and sorting ten thousand words never waits for the
// disk; every change goes to the store at once, in its own transaction.

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "learnerstore.h"
#include "reviewwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace worvel {

struct AppContext;

inline const QString kWordBookTitle = QStringLiteral("生词本");

// The word book's list: every word in memory, the rows shown being those
// whose key or explanation holds the filter (case folded).
class WordBookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Key, Phonetic, Explanation, Due, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setWords(QList<WordRecord> words, const QDateTime& now);
    void setFilter(const QString& text);
    void setOrder(WordOrder order);
    // The word on a shown row; null past the end.
    const WordRecord* wordAt(int row) const;
    int rowOf(qint64 id) const;
    void replace(const WordRecord& w);
    void remove(qint64 id);
    void insert(const WordRecord& w);
    int total() const { return int(all_.size()); }
    const QList<WordRecord>& all() const { return all_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    void sortAll();
    void refilter();

    QList<WordRecord> all_;
    QList<int> shown_;
    QString filter_;
    WordOrder order_ = WordOrder::Added;
    QDateTime now_;
};

// When a card is due, as the list says it: 今天 for anything due by the end
// of today, else the day.
QString dueText(const QDateTime& due, const QDateTime& now);

class WordBookPanel : public QWidget {
    Q_OBJECT
public:
    // Reads the book at once: open it only when the user asks for it.
    WordBookPanel(AppContext& ctx, QWidget* parent = nullptr);
    ~WordBookPanel() override;

    // Where a file is saved: asks the user (a save dialog) unless a test
    // has put its own answer here.
    std::function<std::optional<QString>(const QString& title, const QString& filter,
                                         const QString& suggested)>
        chooseSaveFile;

    WordBookModel* model() const { return model_; }
    ReviewWindow* reviewWindow() const { return review_; }

public slots:
    void reload();
    void deleteSelected();
    void undoDelete();
    void editExplanation();
    void exportAnkiText();
    void exportApkg();
    void exportCsv();
    void importAnkiText();
    void startReview();
    void updateDueCount();

private:
    void build();
    void selectRow(int row);
    const WordRecord* selected() const;
    LearnerStore* store();
    void storeFailed();
    template <class Writer>
    void exportWith(const QString& title, const QString& filter, const QString& suffix,
                    Writer write);

    AppContext& ctx_;
    WordBookModel* model_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* sort_ = nullptr;
    QTableView* list_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    QList<DeletedWord> deleted_;
    QPointer<ReviewWindow> review_;
};

}  // namespace worvel
