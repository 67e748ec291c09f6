#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What alerts and action sheets share: an in-window overlay (a dimmed layer over the whole window)
// holding a panel with a title, an optional message and buttons in exactly the order given, so a
// button's index never moves. It never blocks: show() returns at once; a click hides the overlay,
// reports the index (clicked signal, then the subclass's delegate) and deletes the overlay later.
// Title and message are plain text: they may hold bank or user text.
class OverlayPanel : public QWidget
{
    Q_OBJECT
public:
    ~OverlayPanel() override;

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttonTitles() const { return m_buttonTitles; }
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    // The button at `index` (in the given order), or null.
    QPushButton* button(int index) const;

    // Shows the overlay over `host`'s window; without a host over the key window, and when there is
    // no window at all as a window of its own.
    void show(QWidget* host = nullptr);
    // Clicks the button at `index` as the user would; an index outside the buttons does nothing.
    void clickButton(int index);

    // The overlays shown and not yet answered, oldest first (tests find the alert they expect here).
    static QList<OverlayPanel*> shownPanels();

signals:
    void clicked(int index);

protected:
    OverlayPanel(const QString& title, const QString& message, const QStringList& buttonTitles, bool sheet);
    // Tells the subclass's delegate; runs after `clicked`.
    virtual void notifyDelegate(int index) = 0;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placePanel();

    QString m_title;
    QString m_message;
    QStringList m_buttonTitles;
    QList<QPushButton*> m_buttons;
    QWidget* m_panel = nullptr;
    bool m_sheet = false;
    bool m_answered = false;
};
