/*
 * Slides a picture of the new screen into place, over or together with a picture of the old one.
 * animate() ends a transition still running in the container, grabs the widgets, and lays an
 * overlay above them that repaints as the animation's value goes from 0 to 1. The live widgets are
 * not moved; removing the overlay reveals them. The done callback runs at most once per call.
 */
#include "platform/ui/PixmapAnimator.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace
{
// Covers the container while a transition plays, painting the two grabbed screens at their places.
class TransitionOverlay : public QWidget
{
public:
    TransitionOverlay(QWidget* container, const QRect& area, QPixmap from, QPixmap to, const Transition& transition)
        : QWidget(container), m_from(std::move(from)), m_to(std::move(to)), m_transition(transition)
    {
        setObjectName(QStringLiteral("_hlvTransitionOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setGeometry(area);
    }

    void setProgress(double progress)
    {
        m_progress = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        QPoint entering; // where the new screen starts, relative to its resting place
        switch (m_transition.direction) {
        case Transition::Direction::FromLeft:
            entering = QPoint(-w, 0);
            break;
        case Transition::Direction::FromRight:
            entering = QPoint(w, 0);
            break;
        case Transition::Direction::FromTop:
            entering = QPoint(0, -h);
            break;
        case Transition::Direction::FromBottom:
            entering = QPoint(0, h);
            break;
        }
        // The share of the way still to go. From the right with w = 320, progress 0.25 leaves
        // 0.75: the new picture is at x = 240 and, for a push, the old one at 240 - 320 = -80.
        // Otherwise the old one stays at 0.
        const double left = 1.0 - m_progress;
        const QPoint toOffset(static_cast<int>(entering.x() * left), static_cast<int>(entering.y() * left));
        QPoint fromOffset;
        if (m_transition.type == Transition::Type::Push)
            fromOffset = toOffset - entering;
        painter.drawPixmap(fromOffset, m_from);
        painter.drawPixmap(toOffset, m_to);
    }

private:
    QPixmap m_from;
    QPixmap m_to;
    Transition m_transition;
    double m_progress = 0.0;
};
} // namespace

void PixmapAnimator::animate(QWidget* container, QWidget* from, QWidget* to, const Transition& transition,
                             std::function<void()> done)
{
    // A transition still running in this container ends now.
    for (auto* running :
         container->findChildren<QVariantAnimation*>(QStringLiteral("_hlvTransition"), Qt::FindDirectChildrenOnly)) {
        // Jumping to the end makes a running animation emit finished, so the earlier done runs
        // here, before the new transition starts; stop() alone in mid-run would not emit it.
        running->setCurrentTime(running->duration());
        running->stop();
    }
    const int milliseconds = static_cast<int>(transition.durationSeconds * 1000.0);
    // Here done runs before animate() returns, so callers need their state ready before the call.
    if (!to || milliseconds <= 0 || !container->isVisible()) {
        done();
        return;
    }
    QPixmap fromPixmap = from ? from->grab() : QPixmap();
    QPixmap toPixmap = to->grab();
    auto* overlay = new TransitionOverlay(container, to->geometry(), fromPixmap, toPixmap, transition);
    overlay->show();
    overlay->raise();

    auto* animation = new QVariantAnimation(container);
    animation->setObjectName(QStringLiteral("_hlvTransition"));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    QPointer<TransitionOverlay> guard(overlay);
    QObject::connect(animation, &QVariantAnimation::valueChanged, overlay, [guard](const QVariant& value) {
        if (guard)
            guard->setProgress(value.toDouble());
    });
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    auto end = [guard, animation, finish] {
        if (guard)
            guard->deleteLater();
        animation->deleteLater();
        if (*finish) {
            // Emptied before the call: done may start another transition, whose loop above still
            // finds this animation until deleteLater() takes effect, and the callback must not run
            // twice.
            auto once = std::move(*finish);
            *finish = nullptr;
            once();
        }
    };
    QObject::connect(animation, &QVariantAnimation::finished, animation, end);
    animation->start();
}
