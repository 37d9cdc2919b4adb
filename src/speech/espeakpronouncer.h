#pragma once
// Pronouncer on eSpeak NG: the word is synthesized into a WAV file in the
// cache folder (one file per voice and text, made once and reused) and
// played through the MediaPlayer back end; the IPA comes from the same
// engine. eSpeak NG's state is global: every call goes through one mutex.

#include "pronouncer.h"

namespace worvel {

class MediaPlayer;

// Starts eSpeak NG once per process (synchronous mode: samples are handed
// to us, never to an audio device). False with the reason when it cannot.
bool startEspeak(QString* error);

// True when the text has something to speak: a Latin letter.
bool speakable(const QString& text);

// Synthesizes text in voice into a 16-bit mono WAV file, replacing path
// atomically. False when nothing could be synthesized or written.
bool synthesizeWav(const QString& voice, const QString& text, const QString& path);

// The IPA of text in voice, between slashes and written as dictionaries
// write it (ipastyle.h); empty when it has none.
QString ipaOf(const QString& voice, const QString& text);

class EspeakPronouncer final : public Pronouncer {
    Q_OBJECT
public:
    // settingsFile: worvel.ini ([speech] voice); cacheFolder: where the WAV
    // files go. Takes the player over.
    EspeakPronouncer(const QString& settingsFile, const QString& cacheFolder, MediaPlayer* player,
                     QObject* parent = nullptr);

    bool speak(const QString& text, QString* error) override;
    QString ipa(const QString& text) override;
    QString ipaIn(const QString& voice, const QString& text) override;
    QString soundFile(const QString& text) override { return wavFor(englishText(text)); }
    QString voice() const override { return voice_; }
    void setVoice(const QString& voice) override;

    // The cached WAV file for text in the current voice, made when missing
    // or not whole; empty when it cannot be made.
    QString wavFor(const QString& text);
    MediaPlayer& player() { return *player_; }

private:
    QString settingsFile_;
    QString cacheFolder_;
    MediaPlayer* player_;
    QString voice_;
};

}  // namespace worvel
