#include "pronouncebutton.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "appcontext.h"
#include "dialogs.h"
#include "pronouncer.h"

namespace worvel {

namespace {

const QString kCaption = QStringLiteral("发音");
// Shown while the first press loads speech.
const QString kGettingReady = QStringLiteral("准备中…");

// A loudspeaker with two sound waves, drawn in the artwork's navy and teal.
QIcon speakerPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(0x2C, 0x4A, 0x6E), teal(0x2E, 0x94, 0x88);
    QPainterPath body;
    body.moveTo(5, 12);
    body.lineTo(10, 12);
    body.lineTo(17, 6);
    body.lineTo(17, 26);
    body.lineTo(10, 20);
    body.lineTo(5, 20);
    body.closeSubpath();
    p.setPen(QPen(navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xF8, 0xE9));
    p.drawPath(body);
    p.setPen(QPen(teal, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 8, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(13, 6, 14, 20), -55 * 16, 110 * 16);
    return QIcon(pm);
}

}  // namespace

PronounceButton::PronounceButton(AppContext& ctx, std::function<QString()> word, QWidget* parent)
    : PictureButton(kCaption, parent), ctx_(ctx), word_(std::move(word)) {
    setPicture(speakerPicture());
    // A small picture, so picture and caption fit a low button.
    setIconSize(QSize(18, 18));
    // Reached by Ctrl+P; a click leaves the focus in the query box.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("发音（Ctrl+P）；右键选择美式或英式发音"));
    connect(this, &QAbstractButton::clicked, this, &PronounceButton::pronounce);
}

void PronounceButton::pronounce() {
    if (!isEnabled()) {
        return;  // Ctrl+P while speech is getting ready
    }
    const QString word = word_ ? word_() : QString();
    if (word.trimmed().isEmpty()) {
        tell(QStringLiteral("请先查询一个单词，再按发音"));
        return;
    }
    if (!hasLatinLetter(word)) {
        // Nothing English to speak: no need to load speech for the hint.
        tell(noEnglishHint(word));
        return;
    }
    if (ctx_.pronouncer) {
        speak(ctx_.pronouncer, word);
        return;
    }
    setEnabled(false);
    setText(kGettingReady);
    preparePronouncer(ctx_, this, [this, word](Pronouncer* p, const QString& error) {
        setText(kCaption);
        setEnabled(true);
        if (!p) {
            tell(QStringLiteral("发音功能无法启动") + (error.isEmpty() ? QString() : u'\n' + error));
            return;
        }
        emit speechLoaded();
        // In a turn of its own: the Pronouncer was just made in this one,
        // and the window gets a turn between the two.
        QTimer::singleShot(0, this, [this, p, word] { speak(p, word); });
    });
}

void PronounceButton::speak(Pronouncer* p, const QString& word) {
    QString error;
    if (!p->speak(word, &error)) {
        tell(error);
    }
}

void PronounceButton::tell(const QString& error) {
    if (ctx_.dialogs) {
        ctx_.dialogs->hint(window(), error, BoxIcon::Information);
    }
}

void PronounceButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        chooseVoice(e->globalPosition().toPoint());
        return;
    }
    PictureButton::mousePressEvent(e);
}

void PronounceButton::chooseVoice(const QPoint& globalPos) {
    // The choice needs no speech engine: it is kept in the settings, where
    // the engine finds it when a press loads it.
    const QString current = currentVoice(ctx_);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("voiceMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* group = new QActionGroup(menu);
    for (const auto& [text, voice] :
         {std::pair{QStringLiteral("美式发音"), Pronouncer::kAmerican},
          std::pair{QStringLiteral("英式发音"), Pronouncer::kBritish}}) {
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(current == voice);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, voice = voice] {
            worvel::chooseVoice(ctx_, voice);
            emit voiceChosen(voice);
        });
    }
    menu->popup(globalPos);
}

}  // namespace worvel
