#include "resultrows.h"

#include <cstring>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <mutex>

#include "textcodec.h"

namespace worvel {

namespace {
constexpr qsizetype kBlockSize = qsizetype(1) << 20;
constexpr qsizetype kFirstBlockSize = qsizetype(16) << 10;
constexpr quint32 kCrLf = 0x80000000u;
constexpr qsizetype kPlacesPerBlock = qsizetype(1) << 15;
}  // namespace

struct ResultRows::File {
    QString path;
    QByteArray separator;
    std::mutex mutex;
    QFile file;  // opened with the first row shown
};

void ResultRows::pointInto(const QString& path, QByteArrayView separator) {
    *this = ResultRows();
    file_ = std::make_shared<File>();
    file_->path = path;
    file_->separator = separator.toByteArray();
}

void ResultRows::addPlace(qint64 key, qsizetype keyBytes, qsizetype breakBytes,
                          qsizetype explanationBytes) {
    if (keyBytes >= qsizetype(kCrLf) || explanationBytes > qsizetype(UINT32_MAX)) {
        return;  // no line of a text file comes near it
    }
    if (places_.isEmpty() || places_.last().size() == kPlacesPerBlock) {
        places_.append(QList<Place>());
        places_.last().reserve(kPlacesPerBlock);
    }
    places_.last().append({key, quint32(keyBytes) | (breakBytes == 2 ? kCrLf : 0u),
                           quint32(explanationBytes)});
    ++placeCount_;
}

const ResultRows::Place& ResultRows::place(qsizetype row) const {
    return places_[row / kPlacesPerBlock][row % kPlacesPerBlock];
}

void ResultRows::addEncoded(QByteArrayView key, QByteArrayView separator,
                            QByteArrayView explanation) {
    const qsizetype size = key.size() + separator.size() + explanation.size();
    if (blocks_.isEmpty() || blocks_.last().capacity() - blocks_.last().size() < size) {
        // Blocks double from a small first one up to the full size: most
        // lookups find a few hundred rows, and a megabyte taken and given
        // back for each of them cost more than the lookup itself. A row
        // longer than a block gets one of its own.
        const qsizetype next =
            blocks_.isEmpty() ? kFirstBlockSize : qMin(kBlockSize, 2 * blocks_.last().capacity());
        blocks_.append(QByteArray());
        blocks_.last().reserve(qMax(next, size));
    }
    QByteArray& block = blocks_.last();
    const qsizetype from = block.size();
    block.resize(from + size);  // within the room reserved above
    char* to = block.data() + from;
    for (const QByteArrayView part : {key, separator, explanation}) {
        if (!part.isEmpty()) {  // an empty view may hold no pointer at all
            std::memcpy(to, part.data(), size_t(part.size()));
            to += part.size();
        }
    }
    starts_.append({quint32(blocks_.size() - 1), quint32(from), quint32(size)});
}

void ResultRows::addText(const QString& text) {
    if (texts_.isEmpty() && (!starts_.isEmpty() || !places_.isEmpty())) {
        // Mixed rows: keep them all as texts, in order.
        texts_ = toStringList();
        blocks_.clear();
        starts_.clear();
        places_.clear();
        placeCount_ = 0;
        file_.reset();
    }
    texts_ << text;
}

QString ResultRows::text(qsizetype row) const {
    if (row < 0 || row >= size()) {
        return {};
    }
    if (!texts_.isEmpty()) {
        return texts_[row];
    }
    if (file_) {
        const Place& p = place(row);
        const qint64 keyBytes = p.keyBytes & ~kCrLf;
        const qint64 from = p.key + keyBytes + ((p.keyBytes & kCrLf) ? 2 : 1);
        QByteArray bytes(from - p.key + p.explanationBytes, Qt::Uninitialized);
        std::lock_guard lock(file_->mutex);
        QFile& f = file_->file;
        if (!f.isOpen()) {
            f.setFileName(file_->path);
            // Reads go straight to the file: each is one row.
            if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                return {};
            }
        }
        if (!f.seek(p.key) || f.read(bytes.data(), bytes.size()) != bytes.size()) {
            return {};
        }
        QByteArray text;
        text.reserve(keyBytes + file_->separator.size() + p.explanationBytes);
        text.append(QByteArrayView(bytes).first(keyBytes));
        text.append(file_->separator);
        text.append(QByteArrayView(bytes).sliced(from - p.key));
        return decodeText(text);
    }
    const Span s = starts_[row];
    // One row is one line of the file, decoded as the line reader would.
    return decodeText(QByteArrayView(blocks_[s.block].constData() + s.from, s.size));
}

QStringList ResultRows::toStringList() const {
    if (!texts_.isEmpty()) {
        return texts_;
    }
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        out << text(i);
    }
    return out;
}

void ResultRows::removeRows(qsizetype row, qsizetype count) {
    if (!texts_.isEmpty()) {
        texts_.remove(row, count);
    } else if (file_) {
        // Rare (a list cleared whole, mostly): the blocks are laid anew.
        QList<QList<Place>> kept;
        const qsizetype total = placeCount_;
        for (qsizetype i = 0; i < total; ++i) {
            if (i >= row && i < row + count) {
                continue;
            }
            if (kept.isEmpty() || kept.last().size() == kPlacesPerBlock) {
                kept.append(QList<Place>());
                kept.last().reserve(kPlacesPerBlock);
            }
            kept.last().append(place(i));
        }
        places_ = std::move(kept);
        placeCount_ = total - count;
    } else {
        starts_.remove(row, count);
    }
    if (size() == 0) {
        *this = ResultRows();
    }
}

void ResultRows::squeeze() {
    if (!blocks_.isEmpty()) {
        blocks_.last().squeeze();
    }
    blocks_.squeeze();
    starts_.squeeze();
    if (!places_.isEmpty()) {
        places_.last().squeeze();
    }
    places_.squeeze();
}

void ResultListModel::setRows(ResultRows rows, int captionRows) {
    beginResetModel();
    rows_ = std::move(rows);
    captionRows_ = captionRows;
    rows_.squeeze();
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // A combo box counts in int; no dictionary comes near it.
    return parent.isValid() ? 0 : int(qMin<qsizetype>(rows_.size(), INT_MAX));
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return rows_.text(index.row());
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const {
    if (index.isValid() && index.row() < captionRows_) {
        return Qt::NoItemFlags;
    }
    return QAbstractListModel::flags(index);
}

bool ResultListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 0 || row + count > rowCount()) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    beginRemoveRows(parent, row, row + count - 1);
    rows_.removeRows(row, count);
    captionRows_ = qMax(0, captionRows_ - qMax(0, qMin(captionRows_, row + count) - row));
    endRemoveRows();
    return true;
}

ResultListModel* useResultModel(QComboBox* list) {
    auto* model = new ResultListModel(list);
    list->setModel(model);
    if (auto* view = qobject_cast<QListView*>(list->view())) {
        view->setUniformItemSizes(true);
    }
    // The box's own size comes from its place on the page; measuring every
    // row for a size hint would cost as much as laying the list out.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return model;
}

void showRows(QComboBox* list, ResultRows rows, int captionRows) {
    auto* model = qobject_cast<ResultListModel*>(list->model());
    Q_ASSERT(model);
    const QString text = list->currentText();
    model->setRows(std::move(rows), captionRows);
    // Qt selects the first row of a list that was empty; these lists do not.
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

}  // namespace worvel
