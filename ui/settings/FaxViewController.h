#pragma once

#include "model/FaxInfo.h"
#include "ui/common/StoredItemEditorScreen.h"
#include "ui_FaxViewController.h"

// Adds or changes one stored fax number (title and number, twelve characters each). Saving an
// unchanged record says so and stays; every other save closes the editor.
class FaxViewController : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 12;

    explicit FaxViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    TextField* faxTitleTextField() const { return ui.faxTitleTextField; }
    TextField* faxNumberTextField() const { return ui.faxNumberTextField; }
    QPushButton* okButton() const { return ui.okButton; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    QString titleKey() const override;
    QString recordKeyParam() const override;
    void setUp() override;

private:
    Ui::FaxViewController ui{};
    void store(const QString& title, const QString& number);

    FaxInfoPtr m_faxInfo;
};
