#pragma once
// Files the pages of the panel download: each is saved into the user's
// download folder once the user agrees to a question that names it; the
// caption shows its progress, and a box says where it went or why it failed.
// An existing file is never overwritten.
//
// Qt WebEngine 6.4 wants a download accepted or refused inside the signal
// that announces it, and asking there would run a nested event loop inside
// Chromium's own call. So the download is accepted at once under a
// temporary name, paused before its first byte, and resumed only when the
// user says yes; a no cancels it, and Chromium removes what it began.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

namespace worvel {

class Downloads : public QObject {
    Q_OBJECT
public:
    // Lives as long as the profile whose downloads it takes.
    explicit Downloads(QWebEngineProfile* profile);
    ~Downloads() override;

    // The folder files are saved into: the user's download folder, made if
    // it is missing.
    static QString folder();

    static QString questionText(const QString& name, const QString& folder);

signals:
    // Short progress of the files being saved ("a.zip 45%"); empty when none.
    void progressChanged(const QString& text);

private:
    struct Item {
        QPointer<QWebEngineDownloadRequest> request;
        QPointer<QWidget> window;  // the panel that showed the page
        QString name;              // the name the user was asked about
        QString partPath;          // where Chromium writes it meanwhile
        bool agreed = false;
        bool answered = false;
        bool done = false;
    };

    void requested(QWebEngineDownloadRequest* request);
    void answered(QWebEngineDownloadRequest* request, bool yes);
    void changed(QWebEngineDownloadRequest* request);
    void finish(Item& item);
    void fail(QWebEngineDownloadRequest* request, const QString& why);
    void forget(QWebEngineDownloadRequest* request);
    Item* find(QWebEngineDownloadRequest* request);
    bool nameTaken(const QString& dir, const QString& name) const;
    void tell(QWidget* window, const QString& text, bool failed);
    void publishProgress();

    QList<Item> items_;
    QString lastProgress_;
};

}  // namespace worvel
