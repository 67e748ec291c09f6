#pragma once

#include "ui/settings/FaxListViewController.h"
#include "ui_WKFaxListViewController.h"

// The fax list as the picker of the statement to a fax: with "issendmode" "yes" a tap on a number
// puts it in the request and goes on to the report options; otherwise it manages the numbers.
class WKFaxListViewController : public FaxListViewController
{
    Q_OBJECT
public:
    explicit WKFaxListViewController(const ApplicationContext& app, QObject* parent = nullptr);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    void openEditor() override;
    void openRecord(int position) override;

private:
    Ui::WKFaxListViewController ui{};
};
