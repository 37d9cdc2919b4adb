#pragma once
// The farewell sequence's rules: the progress value, the staged messages
// and the climb of the farewell text, ticked by the hub's timers.

#include <QString>

namespace worvel {

class ExitSequence {
public:
    static constexpr float kStep = 0.8f;
    static constexpr float kLast = 98.0f;
    static constexpr double kClimbStep = 20;
    static constexpr double kClimbStop = 3000;

    // Starts (or restarts) the climb from below the picture area; the
    // progress value goes on from where it is.
    void start(double hubOuterHeightTwips);

    // One progress tick. True when the hub must unload now.
    bool progressTick();
    // One scroll tick; returns false once the climb has stopped.
    bool scrollTick();

    float value() const { return value_; }
    double farewellTop() const { return top_; }
    bool climbing() const { return climbing_; }

    static QString messageFor(float value);
    static QString farewellText(const QString& homeHost);
    static QString startMessage();

private:
    float value_ = 0;
    double top_ = 0;
    bool climbing_ = false;
};

}  // namespace worvel
