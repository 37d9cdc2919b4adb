#pragma once
// The 发音 button of the word pages: speaks a word through the program's
// Pronouncer (loaded from the speech plugin on first use); a right press
// chooses the voice. A word that cannot be spoken costs one hint box.

#include <functional>

#include "picturebutton.h"

namespace worvel {

struct AppContext;

class PronounceButton : public PictureButton {
    Q_OBJECT
public:
    // word gives the text to speak at the time of the press.
    PronounceButton(AppContext& ctx, std::function<QString()> word, QWidget* parent = nullptr);

public slots:
    void pronounce();

signals:
    // The user chose a voice in the button's menu (the same one again too).
    void voiceChosen(const QString& voice);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void chooseVoice(const QPoint& globalPos);

    AppContext& ctx_;
    std::function<QString()> word_;
};

}  // namespace worvel
