#pragma once

#include "ui/common/HalvoraViewController.h"
#include "ui_HelpViewController.h"

class QTextEdit;

// One help topic: its title and its paragraphs, as the help list put them together, read-only.
class HelpViewController : public HalvoraViewController
{
    Q_OBJECT
public:
    explicit HelpViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    QTextEdit* textView() const { return ui.textView; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }

private:
    // The paragraphs as a reader expects them: the text's opening line start shows no empty line,
    // and a little room stands between one paragraph and the next. The text itself is unchanged.
    void layParagraphs();

    Ui::HelpViewController ui{};
};
