#pragma once

#include "ui/common/VoucherFormScreen.h"
#include "ui_EtcViewController.h"

// The serial entry of the toll-tag list: a serial of at most 16 digits. OK on a serial that is stored
// already does nothing (it is picked from the list); any other serial, an empty one too, goes into
// the request and the toll-tag services open. The typed text stays while the services are above.
class EtcViewController : public VoucherFormScreen
{
    Q_OBJECT
public:
    static constexpr int MaxSerialLength = 16;

    explicit EtcViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();
    // Whether a stored record has the field's serial (a store error counts as not stored).
    bool isExitsCardNumber();

    const Ui::EtcViewController& form() const { return ui; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    void setUp() override;

private:
    Ui::EtcViewController ui{};
};
