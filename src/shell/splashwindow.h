#pragma once
// The start-up splash: a growing row of arrows, a shape whose drawing mode
// changes at every tick and a title in random colours. The twelfth arrow
// opens the hub with a zoom and unloads the splash.

#include <QWidget>
#include <functional>

#include "splashrules.h"

class QLabel;
class QPushButton;
class QTimer;

namespace worvel {

struct AppContext;

// The circle whose pixels are combined with the picture behind it by one
// of the 16 binary raster operations.
class RopShape : public QWidget {
    Q_OBJECT
public:
    using BackgroundPainter = std::function<void(QPainter&, const QRect&)>;
    RopShape(QWidget* parent, BackgroundPainter background);
    void setDrawMode(int mode);
    int drawMode() const { return mode_; }
    // The shape drawn over the background, as the screen shows it.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BackgroundPainter background_;
    int mode_ = 8;
};

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // loadHub shows the hub (creating it the first time) and returns it.
    SplashWindow(AppContext& ctx, std::function<QWidget*()> loadHub);

    const SplashTicks& ticks() const { return ticks_; }

    static constexpr double kClientWidth = 7350, kClientHeight = 4980;

public slots:
    void arrowTick();
    void colourTick();
    void openHub();

private:
    AppContext& ctx_;
    std::function<QWidget*()> loadHub_;
    SplashTicks ticks_;
    QWidget* picture_ = nullptr;
    QLabel* title_ = nullptr;    // Label1
    QLabel* loading_ = nullptr;  // Label2
    QLabel* arrows_ = nullptr;   // Label3
    RopShape* shape_ = nullptr;  // Shape1
    QPushButton* command1_ = nullptr;
    QTimer* arrowTimer_ = nullptr;   // Timer1
    QTimer* colourTimer_ = nullptr;  // Timer2
};

}  // namespace worvel
