#include "downloads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <memory>

#include "dialogs.h"
#include "webrules.h"

namespace worvel {

namespace {

// What Chromium appends to the name it writes into until the file is done.
const QString kChromiumPart = QStringLiteral(".download");
// Ours, until the user has agreed and the file is complete.
const QString kPart = QStringLiteral(".part");

QString reasonText(const QWebEngineDownloadRequest* r) {
    const QString s = r->interruptReasonString();
    return s.isEmpty() ? QStringLiteral("未知原因") : s;
}

}  // namespace

Downloads::Downloads(QWebEngineProfile* profile) : QObject(profile) {
    connect(profile, &QWebEngineProfile::downloadRequested, this, &Downloads::requested);
    // Downloads still running at the end are cancelled, so no half file is
    // left in the user's folder.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        for (Item& item : items_) {
            if (item.request && !item.request->isFinished()) {
                item.request->cancel();
            }
        }
    });
}

Downloads::~Downloads() = default;

QString Downloads::folder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (dir.isEmpty()) {
        dir = QDir::homePath();
    }
    return dir;
}

QString Downloads::questionText(const QString& name, const QString& folder) {
    return QStringLiteral("要下载文件“%1”吗？\n\n它将保存到文件夹 %2。")
        .arg(name, QDir::toNativeSeparators(folder));
}

Downloads::Item* Downloads::find(QWebEngineDownloadRequest* request) {
    for (Item& item : items_) {
        if (item.request == request) {
            return &item;
        }
    }
    return nullptr;
}

bool Downloads::nameTaken(const QString& dir, const QString& name) const {
    const QDir d(dir);
    if (QFileInfo::exists(d.filePath(name)) || QFileInfo::exists(d.filePath(name + kPart)) ||
        QFileInfo::exists(d.filePath(name + kPart + kChromiumPart))) {
        return true;
    }
    for (const Item& item : items_) {
        if (QFileInfo(item.partPath).fileName() == name + kPart) {
            return true;
        }
    }
    return false;
}

void Downloads::requested(QWebEngineDownloadRequest* request) {
    QWebEngineView* view = request->page() ? QWebEngineView::forPage(request->page()) : nullptr;
    QWidget* window = view ? view->window() : nullptr;
    // Only a page the user sees may ask; and while a question is open the
    // page cannot be clicked, so a further request then comes from the
    // page's script alone.
    const bool asking =
        std::any_of(items_.cbegin(), items_.cend(), [](const Item& i) { return !i.answered; });
    if (request->isSavePageDownload() || !window || !window->isVisible() || asking) {
        request->cancel();
        return;
    }
    const QString dir = folder();
    if (!QDir().mkpath(dir)) {
        request->cancel();
        tell(window, QStringLiteral("无法建立下载文件夹 %1。").arg(QDir::toNativeSeparators(dir)),
             true);
        return;
    }
    // The server's own suggestion: Chromium's default name already avoids
    // existing files, and ours does that with the partial files too.
    const QString name = safeDownloadName(request->suggestedFileName());
    const QString stem = uniqueFileName(name, [&](const QString& n) { return nameTaken(dir, n); });
    request->setDownloadDirectory(dir);
    request->setDownloadFileName(stem + kPart);
    request->accept();
    // Not one byte before the user agrees.
    request->pause();

    Item item;
    item.request = request;
    item.window = window;
    item.name = name;
    item.partPath = QDir(dir).filePath(stem + kPart);
    items_ << item;
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            &Downloads::publishProgress);
    connect(request, &QWebEngineDownloadRequest::totalBytesChanged, this,
            &Downloads::publishProgress);
    connect(request, &QWebEngineDownloadRequest::stateChanged, this,
            [this, request] { changed(request); });

    // Modal to the panel only, and answered later: no nested loop here.
    auto* box = new QMessageBox(QMessageBox::Question, kWebCaption, questionText(name, dir),
                                QMessageBox::Yes | QMessageBox::No, window);
    box->setDefaultButton(QMessageBox::Yes);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto decided = std::make_shared<bool>(false);
    connect(box, &QMessageBox::finished, this, [this, request, box, decided](int) {
        *decided = true;
        answered(request, box->clickedButton() == box->button(QMessageBox::Yes));
    });
    // A panel closed while it asks takes the box along: that is a no.
    connect(box, &QObject::destroyed, this, [this, request, decided] {
        if (!*decided) {
            answered(request, false);
        }
    });
    box->open();
}

void Downloads::answered(QWebEngineDownloadRequest* request, bool yes) {
    Item* item = find(request);
    if (!item || item->answered) {
        return;
    }
    item->answered = true;
    item->agreed = yes;
    if (!request) {
        forget(request);
        return;
    }
    if (!yes) {
        if (request->state() == QWebEngineDownloadRequest::DownloadCompleted) {
            QFile::remove(item->partPath);
        } else {
            request->cancel();
        }
        forget(request);
        return;
    }
    if (request->state() == QWebEngineDownloadRequest::DownloadCompleted) {
        // Chromium fetched it all before the pause took hold: the status
        // line still names it once, at its full size, before it is done.
        publishProgress();
        finish(*item);
        return;
    }
    request->resume();
    publishProgress();
}

void Downloads::changed(QWebEngineDownloadRequest* request) {
    Item* item = find(request);
    if (!item || item->done) {
        return;
    }
    switch (request->state()) {
        case QWebEngineDownloadRequest::DownloadCompleted:
            if (item->agreed) {
                finish(*item);
            }
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted: {
            // Chromium keeps an interrupted file for a resume we never
            // offer: cancel removes it (and reports back here, done).
            item->done = true;
            const QString why = reasonText(request);
            request->cancel();
            fail(request, why);
            break;
        }
        case QWebEngineDownloadRequest::DownloadCancelled:
            item->done = true;
            fail(request, reasonText(request));
            break;
        default:
            publishProgress();
            break;
    }
}

void Downloads::finish(Item& item) {
    item.done = true;
    const QFileInfo part(item.partPath);
    const QString dir = part.absolutePath();
    QString finalName;
    bool moved = false;
    // Never over an existing file: rename() refuses to replace one, and a
    // name taken meanwhile gets the next free one.
    for (int attempt = 0; attempt < 100 && !moved; ++attempt) {
        finalName = uniqueFileName(
            item.name, [&](const QString& n) { return QFileInfo::exists(QDir(dir).filePath(n)); });
        moved = QFile::rename(item.partPath, QDir(dir).filePath(finalName));
        if (!moved && !QFileInfo::exists(item.partPath)) {
            break;
        }
    }
    QWidget* window = item.window;
    QWebEngineDownloadRequest* request = item.request;
    if (moved) {
        tell(window,
             QStringLiteral("文件已下载，保存为：\n%1")
                 .arg(QDir::toNativeSeparators(QDir(dir).filePath(finalName))),
             false);
    } else {
        tell(window,
             QStringLiteral("文件“%1”已下载，但无法改名，仍保存为：\n%2")
                 .arg(item.name, QDir::toNativeSeparators(item.partPath)),
             true);
    }
    forget(request);
}

void Downloads::fail(QWebEngineDownloadRequest* request, const QString& why) {
    Item* item = find(request);
    if (!item) {
        return;
    }
    const bool agreed = item->agreed;
    QWidget* window = item->window;
    const QString text = QStringLiteral("文件“%1”下载失败：%2").arg(item->name, why);
    forget(request);
    // A download the user refused ends without a word.
    if (agreed) {
        tell(window, text, true);
    }
}

void Downloads::forget(QWebEngineDownloadRequest* request) {
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_[i].request == request) {
            items_.removeAt(i);
            break;
        }
    }
    if (request) {
        request->disconnect(this);
        // The profile keeps finished requests until they are deleted.
        if (request->isFinished()) {
            request->deleteLater();
        }
    }
    publishProgress();
}

void Downloads::tell(QWidget* window, const QString& text, bool failed) {
    // Shown without waiting for it, modal to the panel if it is still there.
    auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information,
                                kHintTitle, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(window ? Qt::WindowModal : Qt::NonModal);
    box->open();
}

void Downloads::publishProgress() {
    QStringList parts;
    for (const Item& item : items_) {
        if (item.agreed && !item.done && item.request) {
            parts << downloadProgressText(item.name, item.request->receivedBytes(),
                                          item.request->totalBytes());
        }
    }
    QString text;
    if (!parts.isEmpty()) {
        text = parts.first();
        if (parts.size() > 1) {
            text += QStringLiteral(" 等 %1 个文件").arg(parts.size());
        }
    }
    if (text != lastProgress_) {
        lastProgress_ = text;
        emit progressChanged(text);
    }
}

}  // namespace worvel
