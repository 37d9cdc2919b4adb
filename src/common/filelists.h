#pragma once
// The volume, folder and file lists that let a user walk the disks: a
// picker of mounted volumes, the folder list (the open folder's ancestors
// above its sub-folders) and the files of one folder. Panels link them as
// they need: volume → folder → file.
//
// Folders of 100,000 entries list in a fraction of a second: entries are
// read without a stat per file, rows live in plain string models and the
// views assume uniform row heights, so nothing grows with the row count
// but the read and the sort. Hidden entries (dot names) are left out
// unless asked for. The lists work the same while hidden: a panel may keep
// a file list it never shows and read its rows.
//
// Paths are held as the system's bytes (the native forms below): a name
// that is not valid UTF-8 is shown with U+FFFD, but its folder can still
// be entered and its file opened by those bytes. The QString forms are
// for showing and for names that came as text (a dialog, the home path).

#include <QByteArray>
#include <QComboBox>
#include <QListView>
#include <QString>
#include <QStringList>

class QStringListModel;

namespace worvel {

// Folder + "/" + name, without doubling the separator when the folder
// already ends in one (a root such as "/" or "C:/").
QString joinFolderFile(const QString& folder, const QString& name);

// Mounted volumes, the root volume first, then by mount point. The list
// is read again each time it drops down, so a volume mounted meanwhile
// appears and one that went away disappears.
class VolumeList : public QComboBox {
    Q_OBJECT
public:
    explicit VolumeList(QWidget* parent = nullptr);

    // Root path of the chosen volume ("/", "/media/usb", "C:/").
    QString volume() const { return current_; }
    QStringList volumes() const;
    // Reads the mounted volumes again and keeps the choice.
    void refresh();
    // Chooses the volume that holds path. Emits volumeChanged when the
    // choice changes, as a user's choice does.
    void setVolume(const QString& path);

signals:
    void volumeChanged(const QString& root);

protected:
    void showPopup() override;
    void paintEvent(QPaintEvent*) override;

private:
    void choose(int index);
    int indexOfRoot(const QString& root) const;
    QString current_;
};

// The folder list: the open folder, its ancestors above it and its
// sub-folders below, indented by depth. Double-click or Enter on a row
// opens that folder.
class FolderList : public QListView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    const QByteArray& nativePath() const { return native_; }
    // Opens a folder. A folder that does not exist or cannot be read is
    // refused: the list keeps its folder and false is returned. Emits
    // pathChanged when the open folder changes.
    bool setPath(const QString& path);
    bool setNativePath(const QByteArray& path);
    // Lists the open folder again.
    void refresh();
    void setShowHidden(bool show);

    // Rows as shown: the ancestors from the root down to the open folder,
    // then the sub-folders (names only, the root as its path).
    int rowCount() const;
    QString rowText(int row) const;
    QString rowPath(int row) const;
    QByteArray rowNativePath(int row) const;
    int openRow() const { return int(ancestors_.size()) - 1; }
    // Opens the folder of a row, as a double-click does.
    void openRow(int row);

signals:
    void pathChanged(const QString& path);
    // A folder the user asked for could not be opened (gone, no access).
    void openFailed(const QString& path);

private:
    void fill();
    QString path_;
    QByteArray native_;
    QList<QByteArray> ancestors_;  // absolute, root first, open folder last
    QList<QByteArray> children_;   // names as the disk holds them
    QStringListModel* model_;
    bool showHidden_ = false;
};

// The files of one folder, sorted by name without regard to case. An
// optional pattern ("*.mp3;*.wma", matched without regard to case) limits
// them; none (or "*" / "*.*") lists every file. Only files are listed:
// no folders, devices, pipes or sockets.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    const QByteArray& nativePath() const { return native_; }
    // Lists the files of a folder (again, when it is the same folder). The
    // selection is cleared. A folder that cannot be read leaves the list
    // empty and returns false.
    bool setPath(const QString& path);
    bool setNativePath(const QByteArray& path);
    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }
    void setShowHidden(bool show);

    int count() const { return int(files_.size()); }
    QString fileName(int row) const { return files_.value(row); }
    const QStringList& files() const { return files_; }
    // Selection index, -1 when no file is selected.
    int selectedIndex() const;
    void setSelectedIndex(int row);
    // Name (without folder) of the selected file; empty when none is.
    QString selectedFile() const;
    // Full name of a file of this folder.
    QString filePath(const QString& name) const { return joinFolderFile(path_, name); }
    // The file of a row, and the selected one, by their bytes; empty when
    // there is none.
    QByteArray nativeFilePath(int row) const;
    QByteArray selectedNativePath() const { return nativeFilePath(selectedIndex()); }

private:
    void fill();
    QString path_;
    QByteArray native_;
    QString pattern_;
    QStringList files_;
    QList<QByteArray> natives_;  // each file's name as the disk holds it
    QStringListModel* model_;
    bool showHidden_ = false;
};

}  // namespace worvel
