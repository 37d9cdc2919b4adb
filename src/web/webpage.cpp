#include "webpage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace worvel {

namespace {

// Longer messages are cut: a page must not make a box taller than the screen.
constexpr int kMaxMessage = 2000;

QUrl originOf(const QUrl& url) {
    QUrl o;
    o.setScheme(url.scheme());
    o.setHost(url.host());
    o.setPort(url.port());
    return o;
}

// The text Qt WebEngine asks with when a page wants to keep the user from
// leaving it (beforeunload); such a question must never trap the user.
bool isLeaveQuestion(const QString& msg) {
    return msg == QCoreApplication::translate(
                      "QWebEnginePage",
                      "Are you sure you want to leave this page? Changes that you made may not be "
                      "saved.");
}

}  // namespace

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    clock_.start();
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        const QUrl origin = originOf(url);
        if (origin != origin_) {
            origin_ = origin;
            flood_.reset();
        }
    });
}

const QString& WebPage::blockText() {
    static const QString text = QStringLiteral("禁止此网页再弹出对话框");
    return text;
}

QString WebPage::dialogTitle(const QUrl& origin) {
    const QString where = origin.host().isEmpty() ? origin.scheme() : origin.host();
    return QStringLiteral("网页 %1 的消息").arg(where);
}

void WebPage::closeDialogs() {
    closed_ = true;
    if (box_) {
        box_->reject();
    }
}

std::optional<QString> WebPage::runDialog(Kind kind, const QUrl& origin, const QString& msg,
                                          const QString& value) {
    // Only a page shown in the panel may ask; the box belongs to the view's
    // window, the panel.
    QWebEngineView* view = QWebEngineView::forPage(this);
    if (closed_ || flood_.blocked() || !view || !view->isVisible()) {
        return std::nullopt;
    }
    const bool offerBlock = flood_.opening(clock_.elapsed());

    // Built here rather than with QMessageBox so that all three kinds share
    // one look, and so that a prompt can offer blocking too.
    auto* box = new QDialog(view);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(dialogTitle(origin));
    auto* layout = new QVBoxLayout(box);
    auto* text = new QLabel(box);
    text->setTextFormat(Qt::PlainText);  // the page's words, never markup
    text->setWordWrap(true);
    text->setText(msg.size() > kMaxMessage ? msg.left(kMaxMessage) + QChar(0x2026) : msg);
    text->setMinimumWidth(320);
    text->setMaximumWidth(560);
    layout->addWidget(text);
    QLineEdit* input = nullptr;
    if (kind == Kind::Prompt) {
        input = new QLineEdit(value, box);
        layout->addWidget(input);
    }
    QCheckBox* block = nullptr;
    if (offerBlock) {
        block = new QCheckBox(blockText(), box);
        layout->addWidget(block);
    }
    auto* buttons =
        new QDialogButtonBox(kind == Kind::Alert ? QDialogButtonBox::Ok
                                                 : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                             box);
    connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    layout->addWidget(buttons);
    box_ = box;

    ++depth_;
    // Modal to the panel only: the hub and every other window go on taking
    // input meanwhile. Should the panel be unloaded, its browser closes the
    // box (closeDialogs) and keeps the page alive until this returns.
    const int result = box->exec();
    --depth_;

    std::optional<QString> answer;
    if (box_) {
        if (block && block->isChecked()) {
            flood_.block();
        }
        if (result == QDialog::Accepted) {
            answer = input ? input->text() : QString();
        }
        delete box_.data();
    }
    flood_.closed(clock_.elapsed());
    if (depth_ == 0) {
        emit dialogsEnded();
    }
    return answer;
}

void WebPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    runDialog(Kind::Alert, securityOrigin, msg, QString());
}

bool WebPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) {
    if (isLeaveQuestion(msg) && (closed_ || flood_.blocked())) {
        return true;
    }
    return runDialog(Kind::Confirm, securityOrigin, msg, QString()).has_value();
}

bool WebPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                               const QString& defaultValue, QString* result) {
    const std::optional<QString> answer =
        runDialog(Kind::Prompt, securityOrigin, msg, defaultValue);
    if (answer && result) {
        *result = *answer;
    }
    return answer.has_value();
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!isMainFrame) {
        // Frames stay under Chromium's own rules; they never change what the
        // address box shows.
        return true;
    }
    const bool userAsked = type == NavigationTypeTyped || type == NavigationTypeReload ||
                           type == NavigationTypeBackForward;
    const bool allowed = mainFrameNavigationAllowed(url, this->url(), userAsked);
    if (allowed) {
        approved_ = url;
    }
    return allowed;
}

}  // namespace worvel
