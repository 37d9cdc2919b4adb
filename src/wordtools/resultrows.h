#pragma once
// Result lists kept light: the rows of a lookup as the file's own bytes,
// decoded only when a row is shown, and the list model the drop-downs show
// them through. A search that finds a fifth of a large dictionary holds a
// few bytes per row here, where a list of decoded strings (and a widget
// item per row) would hold ten times as much and take seconds to lay out.

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>

class QComboBox;

namespace worvel {

// The rows of one result list, in the order they were found. Either the
// GBK bytes of each row's text (key, the separator, explanation), decoded
// on demand, or ready texts (from a reader that decoded them anyway).
class ResultRows {
public:
    ResultRows() = default;
    explicit ResultRows(QStringList texts) : texts_(std::move(texts)) {}

    // One row from its encoded pieces, joined without a copy in between.
    void addEncoded(QByteArrayView key, QByteArrayView separator, QByteArrayView explanation);
    // Rows kept as places in a file instead (sixteen bytes a row, however
    // long): read and decoded when shown. A row that can no longer be read
    // as it was (the file was cut short) shows blank.
    void pointInto(const QString& path, QByteArrayView separator);
    bool pointsIntoFile() const { return bool(file_); }
    // The key at `key` of keyBytes, the line break of breakBytes, the
    // explanation of explanationBytes.
    void addPlace(qint64 key, qsizetype keyBytes, qsizetype breakBytes, qsizetype explanationBytes);
    void addText(const QString& text);

    qsizetype size() const {
        return !texts_.isEmpty() ? texts_.size() : file_ ? placeCount_ : starts_.size();
    }
    bool isEmpty() const { return size() == 0; }
    QString text(qsizetype row) const;
    QStringList toStringList() const;
    void removeRows(qsizetype row, qsizetype count);
    // Hands spare capacity back once a search is complete.
    void squeeze();

private:
    // The encoded rows in blocks of about a megabyte that are filled and
    // never moved: one growing array was copied on every doubling and left
    // up to half of itself unused, which a search that finds a third of a
    // million-entry file paid for in time and memory.
    QList<QByteArray> blocks_;
    // Which block holds each encoded row, where in it the row begins and how
    // long it is.
    struct Span {
        quint32 block, from, size;
    };
    QList<Span> starts_;
    QStringList texts_;
    // The file rows point into, shared by copies of the rows.
    struct File;
    std::shared_ptr<File> file_;
    struct Place {
        qint64 key;
        // The top bit: the key line ends with CR LF, not a lone CR.
        quint32 keyBytes;
        quint32 explanationBytes;
    };
    // In blocks of a fixed count that are filled and never moved: a list
    // grown by doubling left up to half of itself behind in the heap.
    QList<QList<Place>> places_;
    qsizetype placeCount_ = 0;
    const Place& place(qsizetype row) const;
};

// A read-only list model over ResultRows: a row's text is decoded when the
// view or the combo box asks for it.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ResultListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // captionRows: the first rows are captions over the rest, shown but
    // never chosen.
    void setRows(ResultRows rows, int captionRows = 0);
    const ResultRows& rows() const { return rows_; }
    int captionRows() const { return captionRows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // QComboBox::clear() empties the list through this.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    ResultRows rows_;
    int captionRows_ = 0;
};

// Puts a model under a result drop-down: every row one line high, so that
// opening the list lays out only the rows in sight.
ResultListModel* useResultModel(QComboBox* list);
// Replaces the rows of such a drop-down, selecting none; the text field
// keeps its text.
void showRows(QComboBox* list, ResultRows rows, int captionRows = 0);

}  // namespace worvel
