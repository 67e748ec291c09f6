/*
 * Builds a dimmed layer with a centred or bottom-aligned panel and reports one button click, first
 * through a signal and then through a virtual hook. The constructor creates the widgets, show()
 * attaches them to a window and enters the overlay in a process-wide list, and clickButton() takes
 * it out again before anyone is told. Real clicks and calls from code both go through
 * clickButton(), so they act alike.
 */
#include "platform/ui/OverlayPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Labels.h"
#include "platform/ui/Window.h"

namespace
{
// The QPointer entries turn null when a panel is destroyed, so readers of the list must check each
// one.
QList<QPointer<OverlayPanel>>& registry()
{
    static QList<QPointer<OverlayPanel>> shown;
    return shown;
}
} // namespace

OverlayPanel::OverlayPanel(const QString& title, const QString& message, const QStringList& buttonTitles, bool sheet)
    : QWidget(nullptr), m_title(title), m_message(message), m_buttonTitles(buttonTitles), m_sheet(sheet)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(sheet ? QStringLiteral("actionSheetOverlay") : QStringLiteral("alertOverlay"));
    setStyleSheet(QStringLiteral("#%1 { background-color: rgba(0, 0, 0, 100); }").arg(objectName()));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    m_panel->setStyleSheet(QStringLiteral("#panel { background-color: rgba(20, 40, 80, 235); border-radius: 8px; }"
                                          "QLabel { color: white; }"));
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    if (!title.isEmpty()) {
        auto* titleLabel = new QLabel(title, m_panel);
        titleLabel->setObjectName(QStringLiteral("title"));
        titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignAbsolute);
        titleLabel->setWordWrap(true);
        QFont bold = titleLabel->font();
        bold.setBold(true);
        titleLabel->setFont(bold);
        column->addWidget(titleLabel);
    }
    if (!message.isEmpty()) {
        auto* messageLabel = new QLabel(message, m_panel);
        messageLabel->setObjectName(QStringLiteral("message"));
        messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignAbsolute);
        messageLabel->setWordWrap(true);
        column->addWidget(messageLabel);
    }
    Labels::makeAllPlain(m_panel);

    // Two alert buttons side by side, otherwise one under the other; always in the given order.
    QBoxLayout* buttons = (!sheet && buttonTitles.size() == 2) ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                               : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setSpacing(6);
    for (int i = 0; i < buttonTitles.size(); ++i) {
        auto* button = new QPushButton(buttonTitles[i], m_panel);
        button->setObjectName(QStringLiteral("button%1").arg(i));
        // The index is captured by value because the click comes after the loop has ended; it must
        // equal the button's position in m_buttons.
        connect(button, &QPushButton::clicked, this, [this, i] { clickButton(i); });
        buttons->addWidget(button);
        m_buttons.append(button);
    }
    column->addLayout(buttons);
}

OverlayPanel::~OverlayPanel()
{
    // Covers a panel destroyed without an answer, such as one whose window is deleted; after a
    // click the entry is already gone.
    registry().removeAll(QPointer<OverlayPanel>(this));
}

QPushButton* OverlayPanel::button(int index) const
{
    return (index >= 0 && index < m_buttons.size()) ? m_buttons[index] : nullptr;
}

QList<OverlayPanel*> OverlayPanel::shownPanels()
{
    QList<OverlayPanel*> result;
    for (const QPointer<OverlayPanel>& panel : registry()) {
        if (panel && !panel->m_answered)
            result.append(panel);
    }
    return result;
}

void OverlayPanel::show(QWidget* host)
{
    QWidget* window = host ? host->window() : static_cast<QWidget*>(Window::keyWindow());
    if (window) {
        // setParent() hides a widget, so QWidget::show() has to come after it.
        setParent(window);
        setGeometry(window->rect());
    } else {
        resize(Window::Width, Window::Height);
    }
    placePanel();
    QWidget::show();
    raise();
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus();
    registry().append(this);
}

void OverlayPanel::clickButton(int index)
{
    if (m_answered || index < 0 || index >= m_buttons.size())
        return;
    // Set before anything is emitted, so a second click from within a handler returns at the check
    // above and the index is reported once.
    m_answered = true;
    hide();
    registry().removeAll(QPointer<OverlayPanel>(this));
    emit clicked(index);
    notifyDelegate(index);
    // Deferred because this can run inside the clicked signal of a button the overlay owns;
    // deleting now would destroy the sender in mid-call.
    deleteLater();
}

void OverlayPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePanel();
}

void OverlayPanel::mousePressEvent(QMouseEvent* event)
{
    // The dimmed layer swallows taps: the screen below is not reachable while the overlay shows.
    event->accept();
}

void OverlayPanel::placePanel()
{
    const int margin = m_sheet ? 0 : 20;
    const int width = std::max(0, this->width() - 2 * margin);
    m_panel->setFixedWidth(width);
    // Wrapped texts need the height for this width, never more than the window has.
    const int wanted = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(width) : m_panel->sizeHint().height();
    // The wanted height is raised to the layout's minimum, then capped at the overlay's height, so
    // the cap wins in a small window. In a 320 by 480 overlay an alert is 280 wide; at 150 high it
    // sits at y = 165, and a sheet of that height at y = 330.
    const int height = std::min(std::max(wanted, m_panel->minimumSizeHint().height()), this->height());
    const int y = m_sheet ? this->height() - height : (this->height() - height) / 2;
    m_panel->setGeometry(margin, std::max(0, y), width, height);
}
