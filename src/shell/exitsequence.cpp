/*
 * Keeps the farewell sequence's state for the hub's timers. start puts the text's top below the
 * picture area and begins the climb. Each scroll tick lifts the text by 20 twips until it passes
 * above 3000. Each progress tick adds 0.8 until the value is at least 98, and the tick after that
 * reports the end.
 */
#include "exitsequence.h"

namespace worvel {

void ExitSequence::start(double hubOuterHeightTwips) {
    // The climb starts 100 twips above the outer height given, so an outer height of 9680 starts
    // the text at 9580.
    top_ = hubOuterHeightTwips - 100;
    climbing_ = true;
}

bool ExitSequence::progressTick() {
    // Single precision on purpose: 123 steps of 0.8 land at 98.4, and the
    // next tick ends the program.
    if (value_ < kLast) {
        value_ += kStep;
        return false;
    }
    return true;
}

bool ExitSequence::scrollTick() {
    if (!climbing_) {
        return false;
    }
    top_ -= kClimbStep;
    // Starting from 9580, the 330th tick reaches 2980, which is below 3000, so that tick stops the
    // climb and returns false.
    if (top_ < kClimbStop) {
        climbing_ = false;
    }
    return climbing_;
}

QString ExitSequence::messageFor(float v) {
    if (v < 20) {
        return QStringLiteral("正在处理内存信息：…");
    }
    if (v < 40) {
        return QStringLiteral("正在处理缓存资源：…");
    }
    if (v < 60) {
        return QStringLiteral("正在保存当前信息：…");
    }
    if (v < 80) {
        return QStringLiteral("正在完成信息记录：…");
    }
    return QStringLiteral("正在完成退出…");
}

QString ExitSequence::startMessage() {
    return QStringLiteral("正在安全退出…");
}

QString ExitSequence::farewellText(const QString& homeHost) {
    const QChar cr(u'\r');
    return QStringLiteral("谢谢使用") + cr + cr + QStringLiteral("欢迎访问Zanq工作室") + cr +
           QStringLiteral("http://") + homeHost + cr + cr + QStringLiteral("see you");
}

}  // namespace worvel
