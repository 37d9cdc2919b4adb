#include "splashwindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "appcontext.h"
#include "art.h"
#include "colors.h"
#include "controls.h"
#include "fonts.h"
#include "panel.h"
#include "pressbutton.h"
#include "twips.h"
#include "windowhints.h"

namespace worvel {

namespace {

// The design's magenta of the loading text and arrows, darkened just
// enough to read on the light picture.
QColor loadingColor() {
    return legibleOn(designColor(0x00FF00FF), art::backgroundTone());
}

class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent) : QWidget(parent) {}
    // Paints the picture's part `area` with its top-left corner at the
    // painter's origin.
    void paintArea(QPainter& p, const QRect& area) const {
        p.save();
        p.translate(-area.topLeft());
        art::paintBackground(p, size(), area);
        p.restore();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        art::paintBackground(p, size(), e->rect());
    }
};

}  // namespace

RopShape::RopShape(QWidget* parent, BackgroundPainter background)
    : QWidget(parent), background_(std::move(background)) {}

void RopShape::setDrawMode(int mode) {
    mode_ = mode;
    update();
}

QImage RopShape::render() const {
    // Raster operations need opaque pixels underneath: draw the picture
    // behind the shape into an image first, then the shape onto it.
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    if (background_) {
        background_(p, geometry());
    }
    const int d = qMin(width(), height()) - 1;
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d - 1, d - 1);
    p.setCompositionMode(compositionForDrawMode(mode_));
    // Opaque green interior, then white horizontal hatching, then a blue
    // outline: all combined with the same operation.
    p.setPen(Qt::NoPen);
    p.setBrush(designColor(0x0000FF00));
    p.drawEllipse(circle);
    // The hatching is drawn as lines: a pattern brush would push its gaps
    // through the raster operation too.
    QPainterPath inside;
    inside.addEllipse(circle);
    p.save();
    p.setClipPath(inside);
    p.setPen(QPen(designColor(0x00FFFFFF), 1));
    for (int y = int(circle.top()) + 4; y < circle.bottom(); y += 8) {
        p.drawLine(QPointF(circle.left(), y), QPointF(circle.right(), y));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(designColor(0x00FF0000), 1));
    p.drawEllipse(circle);
    return img;
}

void RopShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Outside the circle the widget shows the picture untouched.
    const int d = qMin(width(), height()) - 1;
    QPainterPath clip;
    clip.addEllipse(QRectF((width() - d) / 2.0 - 1, (height() - d) / 2.0 - 1, d + 1, d + 1));
    p.setClipPath(clip);
    p.drawImage(0, 0, render());
}

SplashWindow::SplashWindow(AppContext& ctx, std::function<QWidget*()> loadHub)
    : QWidget(nullptr), ctx_(ctx), loadHub_(std::move(loadHub)) {
    setObjectName(QStringLiteral("worvel"));
    setWindowTitle(QStringLiteral("Worvel"));
    setWindowIcon(art::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setBorder(this, Border::FixedDialog);
    hideFromTaskbar(this);
    setClientTwips(this, kClientWidth, kClientHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, in the middle of the screen.
        const QMargins m = frameMargins(this);
        const QSize outer = size().grownBy(m);
        const QPoint topLeft = screen->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
        moveTwips(this, pxToTwips(topLeft.x()), pxToTwips(topLeft.y()));
    }
    pinWindow(this);

    auto* picture = new SplashPicture(this);
    picture_ = picture;
    picture_->setObjectName(QStringLiteral("Picture1"));
    setTwipsGeometry(picture_, 0, 0, 7455, 5055);
    picture_->setCursor(art::pointer());

    Label* title =
        makeLabel(picture_, QStringLiteral("Label1"), 120, 4200,
                  designFont(QStringLiteral("仿宋_GB2312"), 36, true), designColor(0x008080FF));
    // Random colours include some close to the light picture: a rim keeps
    // every one of them readable.
    title->setOutlined(true);
    title_ = title;
    setCaption(title_, QStringLiteral("WORVEL"));

    loading_ = makeLabel(picture_, QStringLiteral("Label2"), 1440, 2040,
                         designFont(QStringLiteral("黑体"), 14.25, true), loadingColor());
    setCaption(loading_, QStringLiteral("loading···"));

    // All twelve arrows must fit between the label's place and the window's
    // right edge, whatever the width of the face's ">".
    constexpr double kArrowsLeft = 5400;
    const QFont arrowFont = fitFontToWidth(designFont(QStringLiteral("黑体"), 15.75, true),
                                           QString(SplashTicks::kTicksToHub, u'>'),
                                           twipsToPx(kClientWidth) - twipsToPx(kArrowsLeft) - 2);
    arrows_ = makeLabel(picture_, QStringLiteral("Label3"), kArrowsLeft, 4560, arrowFont,
                        loadingColor());
    setCaption(arrows_, QString());

    shape_ = new RopShape(
        picture_, [picture](QPainter& p, const QRect& area) { picture->paintArea(p, area); });
    shape_->setObjectName(QStringLiteral("Shape1"));
    setTwipsGeometry(shape_, 840, 1800, 495, 615);
    shape_->setDrawMode(8);

    command1_ = new QPushButton(QStringLiteral("Command1"), picture_);
    command1_->setObjectName(QStringLiteral("Command1"));
    setTwipsGeometry(command1_, 8040, 1800, 855, 615);
    connect(command1_, &QPushButton::clicked, this, &SplashWindow::openHub);

    arrowTimer_ = makeTimer(this, QStringLiteral("Timer1"), 500, &SplashWindow::arrowTick);
    colourTimer_ = makeTimer(this, QStringLiteral("Timer2"), 700, &SplashWindow::colourTick);
    arrowTimer_->start();
    colourTimer_->start();

    // Load: the loading text grows to its display size.
    loading_->setFont(designFont(QStringLiteral("黑体"), 40, true));
    loading_->adjustSize();
}

void SplashWindow::arrowTick() {
    const bool startHub = ticks_.arrowTick();
    setCaption(arrows_, ticks_.arrows());
    shape_->setDrawMode(ticks_.drawMode());
    if (startHub) {
        pressButton(command1_);
    }
}

void SplashWindow::colourTick() {
    setTextColor(title_, nextTitleColor(*ctx_.random));
}

void SplashWindow::openHub() {
    arrowTimer_->stop();
    colourTimer_->stop();
    hide();
    QWidget* hub = loadHub_ ? loadHub_() : nullptr;
    if (hub) {
        for (int n = 0; n < kZoomSteps; ++n) {
            setOuterTwips(hub, zoomStep(n));
            hub->repaint();
        }
        setOuterTwips(hub, {1000, 1000, 13545, 9680});
        hub->activateWindow();
    }
    close();
}

}  // namespace worvel
