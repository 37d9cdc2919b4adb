/*
 * Builds the three walking lists on top of readFolder: listEntries reads one folder, drops the
 * names the pattern rejects and sorts the rest. FolderList and FileList fill plain string models
 * from that result, keeping each row's disk bytes in a parallel list. FolderList's rows are its
 * ancestor chain followed by its sub-folders, so openRow() is the last ancestor, and
 * FolderDelegate picks indent and icon by comparing a row with it. VolumeList keeps the chosen
 * root in current_, rebuilds its items from the mounted volumes and emits volumeChanged only when
 * that root changes. Each fill() rebuilds every row, so the setters change the state it reads and
 * then call it.
 */
#include "filelists.h"

#include "controls.h"
#include "folderread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>
#include <vector>

namespace worvel {

namespace {

// A folder that already ends in a separator needs none added; only Windows also counts a backslash
// as one.
bool endsWithSeparator(const QString& folder) {
    if (folder.endsWith(u'/')) {
        return true;
    }
#ifdef Q_OS_WIN
    return folder.endsWith(u'\\');
#else
    return false;
#endif
}

// Sorted without regard to case, ties broken by the exact name (and its
// bytes) so the order never depends on the order the disk returned. The
// folded keys are made once, not in every comparison.
void sortEntries(QList<FolderEntry>& entries) {
    struct Keyed {
        QString key;
        FolderEntry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    // Entries are moved out into the keyed vector and back after sorting; entries is cleared
    // before refilling because its moved-from elements are still in it.
    for (FolderEntry& e : entries) {
        QString key = e.name.toCaseFolded();
        keyed.push_back({std::move(key), std::move(e)});
    }
    // Example: "b.txt", "A.txt" and "a.txt" fold to "b.txt", "a.txt" and "a.txt"; the tie goes to
    // the exact names, and 'A' sorts before 'a' by UTF-16 value, giving A.txt, a.txt, b.txt.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) {
            return a.key < b.key;
        }
        if (a.entry.name != b.entry.name) {
            return a.entry.name < b.entry.name;
        }
        // Two different byte names can decode to the same text (U+FFFD for invalid bytes), so
        // their bytes decide last.
        return a.entry.native < b.entry.native;
    });
    entries.clear();
    entries.reserve(qsizetype(keyed.size()));
    for (auto& k : keyed) {
        entries.append(std::move(k.entry));
    }
}

// A name pattern of the file list ("*.mp3"), matched without regard to
// case. The common "*.ext" form is a plain ending test.
class NameMatcher {
public:
    // Parts are split on ';' and trimmed; an empty or blank pattern leaves all_ at its default
    // true, so every name matches.
    explicit NameMatcher(const QString& pattern) {
        for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            // A "*" or "*.*" part anywhere overrides all other parts and discards what earlier
            // parts added.
            if (p == u"*" || p == u"*.*") {
                endings_.clear();
                patterns_.clear();
                all_ = true;
                return;
            }
            if (p.isEmpty()) {
                continue;
            }
            // Any real part turns off match-all; for example, "*.mp3;*.wma" gives the endings
            // ".mp3" and ".wma".
            all_ = false;
            const QString rest = p.mid(1);
            // A leading '*' with no other wildcard character after it becomes a plain ending test;
            // anything else, such as "a*.mp3" or "*.m?3", becomes a wildcard expression.
            if (p.startsWith(u'*') && !rest.contains(u'*') && !rest.contains(u'?') &&
                !rest.contains(u'[')) {
                endings_ << rest;
            } else {
                patterns_ << QRegularExpression(
                    QRegularExpression::wildcardToRegularExpression(
                        p, QRegularExpression::DefaultWildcardConversion),
                    QRegularExpression::CaseInsensitiveOption);
            }
        }
    }
    bool matches(const QString& name) const {
        if (all_) {
            return true;
        }
        // Endings are tried before expressions as the cheaper test; a name passes as soon as any
        // part matches.
        for (const QString& e : endings_) {
            if (name.endsWith(e, Qt::CaseInsensitive)) {
                return true;
            }
        }
        for (const QRegularExpression& re : patterns_) {
            if (re.match(name).hasMatch()) {
                return true;
            }
        }
        return false;
    }

private:
    bool all_ = true;
    QStringList endings_;
    QList<QRegularExpression> patterns_;
};

QList<FolderEntry> listEntries(const QByteArray& folder, EntryKind kind, const QString& pattern,
                              bool showHidden) {
    QList<FolderEntry> entries = readFolder(folder, kind, showHidden);
    const NameMatcher matcher(pattern);
    // Filtering runs before the sort, so only the kept entries are sorted.
    entries.removeIf([&](const FolderEntry& e) { return !matcher.matches(e.name); });
    sortEntries(entries);
    return entries;
}

// A small folder picture, drawn rather than taken from the style so it
// looks the same everywhere: amber with a navy outline, the open folders
// (the path down to the one open) with their front flap tilted.
QIcon folderIcon(bool open) {
    QIcon icon;
    // Both sizes are drawn from the same 16-unit outline, scaled by 1 at 16 px and by 2 at 32 px.
    for (int px : {16, 32}) {
        QPixmap pm(px, px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(px / 16.0, px / 16.0);
        const QColor navy(0x2C, 0x4A, 0x6E), amber(0xF2, 0xA9, 0x3B), light(0xFB, 0xD3, 0x8A);
        p.setPen(QPen(navy, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(14.5, 5);
        back.lineTo(14.5, 13.5);
        back.closeSubpath();
        p.setBrush(amber);
        p.drawPath(back);
        QPainterPath front;
        if (open) {
            front.moveTo(1.5, 13.5);
            front.lineTo(4, 7.5);
            front.lineTo(15.5, 7.5);
            front.lineTo(13.5, 13.5);
        } else {
            front.moveTo(1.5, 13.5);
            front.lineTo(1.5, 6.5);
            front.lineTo(14.5, 6.5);
            front.lineTo(14.5, 13.5);
        }
        front.closeSubpath();
        p.setBrush(light);
        p.drawPath(front);
        // The painter is ended before the pixmap goes into the icon, so the icon holds the
        // finished drawing.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Indents each folder row by its depth and gives it an open or closed
// folder picture, as a folder tree shows them.
class FolderDelegate : public QStyledItemDelegate {
public:
    explicit FolderDelegate(FolderList* list)
        : QStyledItemDelegate(list),
          list_(list),
          open_(folderIcon(true)),
          closed_(folderIcon(false)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        // Shifting the left edge moves the text and the icon together; sizeHint widens by the same
        // amount, so indented rows are not clipped.
        o.rect.adjust(indent(index.row()), 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += indent(index.row());
        return s;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        // Rows up to openRow() are the ancestors and the open folder itself, so they get the open
        // picture, and the sub-folders get the closed one.
        const bool open = index.row() <= list_->openRow();
        o->features |= QStyleOptionViewItem::HasDecoration;
        o->icon = open ? open_ : closed_;
        // The icon is sized to the font's line height, so it scales with the text.
        const int px = o->fontMetrics.height();
        o->decorationSize = QSize(px, px);
    }

private:
    int indent(int row) const {
        // Ancestors indent by their own row, and every sub-folder shares depth openRow()+1.
        // Example: opening "/home/a" gives the ancestors "/", "/home" and "/home/a" (openRow 2),
        // indented 0, 8 and 16 px, and each child is indented 24 px.
        const int depth = std::min(row, list_->openRow() + 1);
        return depth * 8;
    }
    FolderList* list_;
    QIcon open_, closed_;
};

}  // namespace

QString joinFolderFile(const QString& folder, const QString& name) {
    if (endsWithSeparator(folder)) {
        return folder + name;
    }
    return folder + u'/' + name;
}

// ---- VolumeList

VolumeList::VolumeList(QWidget* parent) : QComboBox(parent) {
    // A wheel passing over the list must not switch the volume.
    applyDropDownRules(this);
    // The list is filled with no volume chosen yet, so the current index stays -1 until setVolume
    // or a user's choice.
    refresh();
    // activated fires only on a user's choice, so the index changes that refresh makes never reach
    // choose.
    connect(this, &QComboBox::activated, this, &VolumeList::choose);
}

QStringList VolumeList::volumes() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) {
        out << itemData(i).toString();
    }
    return out;
}

void VolumeList::refresh() {
    QStringList roots;
    QHash<QString, QString> names;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A root path reported twice keeps the first volume's name.
        if (!v.isValid() || roots.contains(v.rootPath())) {
            continue;
        }
        roots << v.rootPath();
        names.insert(v.rootPath(), v.name());
    }
    // The chosen volume stays listed even if it went away, so the list
    // never silently shows another volume than the folder list uses.
    if (!current_.isEmpty() && !roots.contains(current_)) {
        roots << current_;
    }
    // Roots sort first, then by path; on Unix only "/" is a root, so it leads and the mounts
    // follow in string order.
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        const bool ra = QDir(a).isRoot(), rb = QDir(b).isRoot();
        if (ra != rb) {
            return ra;
        }
        return a < b;
    });
    clear();
    for (const QString& r : roots) {
        const QString name = names.value(r);
        // An item shows the root alone, or the root with the volume name; the bare root is stored
        // as item data, and every lookup uses that.
        addItem(name.isEmpty() ? r : QStringLiteral("%1 [%2]").arg(r, name), r);
    }
    // indexOfRoot gives -1 when nothing is chosen, which leaves no item shown.
    setCurrentIndex(indexOfRoot(current_));
}

int VolumeList::indexOfRoot(const QString& root) const {
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).toString() == root) {
            return i;
        }
    }
    return -1;
}

void VolumeList::setVolume(const QString& path) {
    QString root = QStorageInfo(path).rootPath();
    // When no mounted volume holds the path, the path serves as its own root if it is one, and
    // otherwise the system root is used.
    if (root.isEmpty()) {
        root = QDir(path).isRoot() ? path : QDir::rootPath();
    }
    // An unlisted root first triggers a fresh read of the volumes; if it is still missing, it is
    // added as a bare item so that choose always finds it.
    if (indexOfRoot(root) < 0) {
        refresh();
    }
    if (indexOfRoot(root) < 0) {
        addItem(root, root);
    }
    choose(indexOfRoot(root));
}

void VolumeList::choose(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    setCurrentIndex(index);
    const QString root = itemData(index).toString();
    if (root != current_) {
        current_ = root;
        emit volumeChanged(root);
    }
}

void VolumeList::showPopup() {
    // Reading the volumes again just before the drop-down opens is what keeps the shown volumes
    // current.
    refresh();
    QComboBox::showPopup();
}

void VolumeList::paintEvent(QPaintEvent*) {
    // Drawn as a list box with its own fill, like the folder and file lists
    // beside it: the style's button face would wash the colour out.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The frame is drawn as an editable combo; editable is then turned off so the label draws as
    // plain text in the palette's Text colour.
    opt.editable = true;
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.editable = false;
    p.setPen(palette().color(QPalette::Text));
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

// ---- FolderList

FolderList::FolderList(QWidget* parent) : QListView(parent), model_(new QStringListModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(new FolderDelegate(this));
    connect(this, &QListView::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
}

bool FolderList::setPath(const QString& path) {
    return !path.isEmpty() && setNativePath(QFile::encodeName(path));
}

bool FolderList::setNativePath(const QByteArray& path) {
    // The check comes first, so a refused folder leaves native_, path_ and the rows untouched.
    if (!canListFolder(path)) {
        return false;
    }
    const QByteArray clean = cleanFolder(path);
    // The cleaned bytes are compared, so "/a/./b" and "/a/b" count as the same folder: the rows
    // are listed again, but pathChanged is not emitted.
    const bool changed = clean != native_;
    native_ = clean;
    path_ = QFile::decodeName(clean);
    fill();
    if (changed) {
        emit pathChanged(path_);
    }
    return true;
}

void FolderList::refresh() {
    // Before any folder is opened native_ is empty, and there is nothing to list.
    if (!native_.isEmpty()) {
        fill();
    }
}

void FolderList::setShowHidden(bool show) {
    showHidden_ = show;
    refresh();
}

void FolderList::fill() {
    ancestors_ = folderChain(native_);
    QStringList rows;
    const QList<FolderEntry> children =
        listEntries(native_, EntryKind::Folders, QString(), showHidden_);
    rows.reserve(ancestors_.size() + children.size());
    for (int i = 0; i < ancestors_.size(); ++i) {
        const QString name = QFileInfo(QFile::decodeName(ancestors_[i])).fileName();
        // The root, row 0, has an empty fileName, so it shows its whole path, while other
        // ancestors show only their last name; "/home/a" shows "/", "home" and "a".
        rows << (i == 0 || name.isEmpty() ? QFile::decodeName(ancestors_[i]) : name);
    }
    children_.clear();
    children_.reserve(children.size());
    for (const FolderEntry& e : children) {
        rows << e.name;
        children_ << e.native;
    }
    model_->setStringList(rows);
    // The open folder's row becomes current and is scrolled into view.
    const QModelIndex open = model_->index(openRow());
    setCurrentIndex(open);
    scrollTo(open);
}

int FolderList::rowCount() const {
    return int(ancestors_.size() + children_.size());
}

QString FolderList::rowText(int row) const {
    return model_->index(row).data().toString();
}

QString FolderList::rowPath(int row) const {
    const QByteArray native = rowNativePath(row);
    return native.isEmpty() ? QString() : QFile::decodeName(native);
}

QByteArray FolderList::rowNativePath(int row) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    // Ancestors are stored as absolute paths; sub-folders are stored as names and joined to the
    // open folder's bytes when asked for.
    if (row < ancestors_.size()) {
        return ancestors_[row];
    }
    return joinNative(native_, children_[row - ancestors_.size()]);
}

void FolderList::openRow(int row) {
    const QByteArray target = rowNativePath(row);
    if (target.isEmpty()) {
        return;
    }
    // Opening an ancestor row climbs up the tree; a folder that vanished after the list was filled
    // fails the check and is reported through openFailed.
    if (!setNativePath(target)) {
        emit openFailed(QFile::decodeName(target));
    }
}

// ---- FileList

FileList::FileList(QWidget* parent) : QListView(parent), model_(new QStringListModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

bool FileList::setPath(const QString& path) {
    // An empty path becomes empty bytes, which the folder check refuses, so the list empties.
    return setNativePath(path.isEmpty() ? QByteArray() : QFile::encodeName(QDir::cleanPath(path)));
}

bool FileList::setNativePath(const QByteArray& path) {
    // A root keeps its trailing separator; anything else loses it.
    native_ = path;
    // Example: "/music/" becomes "/music", "/music//" loses both slashes, and "/" stays as it is.
    while (native_.size() > 1 && native_.endsWith('/')) {
        native_.chop(1);
    }
    path_ = QFile::decodeName(native_);
    // The readability result becomes the return value, but fill runs either way, so an unreadable
    // folder still clears the old rows.
    const bool ok = canListFolder(native_);
    fill();
    return ok;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    // With no folder set there is nothing to refill; the new pattern applies at the next setPath.
    if (!native_.isEmpty()) {
        fill();
    }
}

void FileList::setShowHidden(bool show) {
    showHidden_ = show;
    if (!native_.isEmpty()) {
        fill();
    }
}

void FileList::fill() {
    const QList<FolderEntry> entries = canListFolder(native_)
                                           ? listEntries(native_, EntryKind::Files, pattern_, showHidden_)
                                           : QList<FolderEntry>();
    files_.clear();
    natives_.clear();
    files_.reserve(entries.size());
    natives_.reserve(entries.size());
    for (const FolderEntry& e : entries) {
        files_ << e.name;
        natives_ << e.native;
    }
    model_->setStringList(files_);
    // Every refill leaves no file selected and the view scrolled to the top, even when the same
    // folder is listed again.
    setCurrentIndex(QModelIndex());
    clearSelection();
    scrollToTop();
}

int FileList::selectedIndex() const {
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    // Under single selection at most one index is selected; -1 stands for none.
    return sel.isEmpty() ? -1 : sel.first().row();
}

void FileList::setSelectedIndex(int row) {
    // Any out-of-range row, -1 included, clears the selection instead of selecting.
    if (row < 0 || row >= count()) {
        clearSelection();
        return;
    }
    // Under single selection, making the row current also selects it.
    setCurrentIndex(model_->index(row));
}

QString FileList::selectedFile() const {
    // value(-1) gives an empty string, so no selection yields an empty name.
    return files_.value(selectedIndex());
}

QByteArray FileList::nativeFilePath(int row) const {
    if (row < 0 || row >= natives_.size()) {
        return {};
    }
    // The stored disk bytes are joined to the folder's bytes, so a name that did not decode as
    // UTF-8 still reaches its file.
    return joinNative(native_, natives_[row]);
}

}  // namespace worvel
