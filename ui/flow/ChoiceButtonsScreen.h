#pragma once

#include <functional>

#include "ui/flow/HalvoraViewController.h"

class QLabel;
class QPushButton;

// Two buttons, each a choice: its caption label from a UI key; a tap sets one request field (or
// none) and moves forward with the request copied to the screen the choice names. No checks, no
// keyboard. The layout holds "firstButton", "firstButtonLabel", "secondButton", "secondButtonLabel"
// and, where the screen has one, "promptLabel".
class ChoiceButtonsScreen : public HalvoraViewController
{
    Q_OBJECT
public:
    struct Choice {
        QString captionKey;
        std::function<void(CommandRequestInfo&)> apply; // may be empty
        QString nextScreen;
    };

    explicit ChoiceButtonsScreen(QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void choose(int which);

protected:
    virtual QString titleKey() const { return QString(); }
    virtual QString promptKey() const { return QString(); }
    virtual Choice firstChoice() const = 0;
    virtual Choice secondChoice() const = 0;

private:
    QLabel* m_promptLabel = nullptr;
    QLabel* m_firstLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
};
