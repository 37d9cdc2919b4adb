#pragma once
// The 发音 button of the word pages: speaks a word through the program's
// Pronouncer; a right press chooses the voice. The first press loads speech
// off the UI thread (preparePronouncer) while the button reads "准备中…" and
// takes no press, then speaks the word it was pressed for. A word that
// cannot be spoken costs one hint box.

#include <functional>

#include "picturebutton.h"

namespace worvel {

struct AppContext;
class Pronouncer;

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
    // Speech has been loaded by this button's press: the engine's
    // transcriptions are now cheap to show.
    void speechLoaded();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void chooseVoice(const QPoint& globalPos);
    void speak(Pronouncer* p, const QString& word);
    void tell(const QString& error);

    AppContext& ctx_;
    std::function<QString()> word_;
};

}  // namespace worvel
