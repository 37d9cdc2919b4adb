#include "espeakpronouncer.h"

#include <espeak-ng/speak_lib.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSettings>
#include <QtEndian>

#include "ipastyle.h"
#include "mediaplayer.h"
#include "userfile.h"
#include "wavheader.h"

namespace worvel {

namespace {

QMutex& engineLock() {
    static QMutex lock;
    return lock;
}

int sampleRate = 0;
QByteArray* collected = nullptr;  // the samples of the running synthesis

int collect(short* samples, int count, espeak_EVENT*) {
    if (collected && samples && count > 0) {
        collected->append(reinterpret_cast<const char*>(samples), count * qsizetype(sizeof(short)));
    }
    return 0;  // go on
}

bool chooseVoice(const QString& voice) {
    // By language, so the engine picks its own voice for en-us or en-gb.
    const QByteArray language = voice.toLatin1();
    espeak_VOICE wanted{};
    wanted.languages = language.constData();
    return espeak_SetVoiceByProperties(&wanted) == EE_OK;
}

QString validVoice(const QString& v) {
    return v == Pronouncer::kBritish ? Pronouncer::kBritish : Pronouncer::kAmerican;
}

// QSettings opens the file itself, and a FIFO in its place would hold the
// window until some program wrote to it: only a regular file, or none yet,
// is written.
bool settingsUsable(const QString& path) {
    return !QFileInfo::exists(path) || isRegularFile(path);
}

}  // namespace

bool startEspeak(QString* error) {
    QMutexLocker lock(&engineLock());
    if (sampleRate > 0) {
        return true;
    }
    // DONT_EXIT: a missing voice data folder must not end the program.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        if (error) {
            *error = QStringLiteral("eSpeak NG 无法启动（找不到它的语音数据）");
        }
        return false;
    }
    sampleRate = rate;
    espeak_SetSynthCallback(collect);
    return true;
}

bool speakable(const QString& text) {
    return hasLatinLetter(text);
}

bool synthesizeWav(const QString& voice, const QString& text, const QString& path) {
    if (!speakable(text) || !startEspeak(nullptr)) {
        return false;
    }
    QByteArray samples;
    {
        QMutexLocker lock(&engineLock());
        if (!chooseVoice(voice)) {
            return false;
        }
        const QByteArray utf8 = text.toUtf8();
        collected = &samples;
        const espeak_ERROR rc = espeak_Synth(utf8.constData(), size_t(utf8.size() + 1), 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        collected = nullptr;
        if (rc != EE_OK) {
            return false;
        }
    }
    if (samples.isEmpty()) {
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(wavHeader(samples.size(), sampleRate));
    file.write(samples);
    return file.commit();
}

QString ipaOf(const QString& voice, const QString& text) {
    if (!speakable(text) || !startEspeak(nullptr)) {
        return QString();
    }
    QMutexLocker lock(&engineLock());
    if (!chooseVoice(voice)) {
        return QString();
    }
    const QByteArray utf8 = text.toUtf8();
    const void* at = utf8.constData();
    QStringList parts;
    // One call per clause, until the engine has taken the whole text.
    while (at) {
        const char* phonemes = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0x02);
        if (phonemes) {
            const QString p = QString::fromUtf8(phonemes).trimmed();
            if (!p.isEmpty()) {
                parts << p;
            }
        }
    }
    return parts.isEmpty() ? QString() : u'/' + dictionaryStyleIpa(parts.join(u' '), voice) + u'/';
}

EspeakPronouncer::EspeakPronouncer(const QString& settingsFile, const QString& cacheFolder,
                                   MediaPlayer* player, QObject* parent)
    : Pronouncer(parent), settingsFile_(settingsFile), cacheFolder_(cacheFolder), player_(player) {
    player_->setParent(this);
    voice_ = storedVoice(settingsFile_);
}

void EspeakPronouncer::setVoice(const QString& voice) {
    const QString v = validVoice(voice);
    // Kept for this session even where it cannot be stored.
    if (settingsUsable(settingsFile_)) {
        QSettings ini(settingsFile_, QSettings::IniFormat);
        ini.setValue(QStringLiteral("speech/voice"), v);
        ini.sync();
    }
    if (v != voice_) {
        voice_ = v;
        emit voiceChanged(v);
    }
}

QString EspeakPronouncer::wavFor(const QString& text) {
    const QByteArray key =
        QCryptographicHash::hash((voice_ + u'\n' + text).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    const QString path =
        QDir(cacheFolder_)
            .filePath(voice_ + u'-' + QString::fromLatin1(key) + QStringLiteral(".wav"));
    // A file cut short or damaged is made again: only one whose header and
    // length agree, in the engine's own format, is played.
    const std::optional<WavFormat> cached = wholeWavFile(path);
    const bool whole = cached && cached->channels == 1 && cached->bitsPerSample == 16 &&
                       cached->sampleRate == sampleRate;
    if (whole || synthesizeWav(voice_, text, path)) {
        return path;
    }
    return QString();
}

bool EspeakPronouncer::speak(const QString& text, QString* error) {
    // English only: a Chinese character would be read out as "Chinese letter".
    const QString english = englishText(text);
    if (!speakable(english)) {
        if (error) {
            *error = noEnglishHint(text);
        }
        return false;
    }
    const QString wav = wavFor(english);
    if (wav.isEmpty()) {
        if (error) {
            *error = QStringLiteral("无法合成“%1”的读音").arg(text.left(40));
        }
        return false;
    }
    // The newest press wins: a new file replaces whatever is being spoken.
    player_->setUrl(wav);
    return true;
}

QString EspeakPronouncer::ipa(const QString& text) {
    return ipaOf(voice_, englishText(text));
}

QString EspeakPronouncer::ipaIn(const QString& voice, const QString& text) {
    return ipaOf(validVoice(voice), englishText(text));
}

}  // namespace worvel
