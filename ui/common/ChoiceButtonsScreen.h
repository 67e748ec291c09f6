#pragma once

#include <functional>

#include "ui/common/HalvoraViewController.h"

#include <QLabel>
#include <QPushButton>

// Two buttons, each a choice: its caption label from a UI key; a tap sets one request field (or
// none) and moves forward with the request copied to the screen the choice names. No checks, no
// keyboard. The layout holds "firstButton", "firstButtonLabel", "secondButton", "secondButtonLabel"
// and, where the screen has one, "promptLabel"; every choice screen binds one with
// `QWidget* loadView() override { return setUpChoices(ui); }`.
class ChoiceButtonsScreen : public HalvoraViewController
{
    Q_OBJECT
public:
    struct Choice {
        QString captionKey;
        std::function<void(CommandRequestInfo&)> apply; // may be empty
        QString nextScreen;
    };

    explicit ChoiceButtonsScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void choose(int which);

protected:
    QWidget* loadView() override = 0;
    template <class Form> QWidget* setUpChoices(Form& form)
    {
        QWidget* built = setUpLayout(form);
        m_firstButton = form.firstButton;
        m_firstLabel = form.firstButtonLabel;
        m_secondButton = form.secondButton;
        m_secondLabel = form.secondButtonLabel;
        if constexpr (requires { form.promptLabel; })
            m_promptLabel = form.promptLabel;
        return built;
    }

    virtual QString titleKey() const { return QString(); }
    virtual QString promptKey() const { return QString(); }
    virtual Choice firstChoice() const = 0;
    virtual Choice secondChoice() const = 0;

private:
    QLabel* m_promptLabel = nullptr; // none on a screen without a prompt
    QPushButton* m_firstButton = nullptr;
    QLabel* m_firstLabel = nullptr;
    QPushButton* m_secondButton = nullptr;
    QLabel* m_secondLabel = nullptr;
};
