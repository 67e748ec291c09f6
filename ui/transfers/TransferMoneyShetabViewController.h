#pragma once

#include "ui/transfers/TransferFormScreen.h"
#include "ui_TransferMoneyShetabViewController.h"

// The card-to-card form of welkarin and kestrin. For a destination card of another issuer it asks the
// source card's CVV2 and expiry for the national switch: the group shows while the destination
// (before each change) has six characters or more and is not a card of the bank's own issuer, and
// OK decides again on the final destination, so a pasted card of another issuer never goes without
// them.
class TransferMoneyShetabViewController : public TransferFormScreen
{
    Q_OBJECT
public:
    static constexpr int okTopHidden = 292;
    static constexpr int okTopShown = 392;

    explicit TransferMoneyShetabViewController(const ApplicationContext& app, QObject* parent = nullptr);
    const Ui::TransferMoneyShetabViewController& form() const { return ui; }

    void viewDidLoad() override;

    // Shows or hides the interbank group by the destination's text as it is now.
    void DrawingControlDynamically();
    bool interbankGroupShown() const { return m_groupShown; }
    bool IsShetabTransfer() const { return m_isShetabTransfer; }

protected:
    QWidget* loadView() override { return setUpForm(ui); }
    TransferForm::Kind kind() const override { return TransferForm::Kind::shetab; }
    void readExtraFields(TransferForm::Input& input) override;
    bool prepareCheck() override;
    void wroteRequest(const TransferForm::HandOver& handOver) override;
    void setUpExtraFields() override;

private:
    void showGroup(bool shown);
    void destinationReturned();

    Ui::TransferMoneyShetabViewController ui{};
    bool m_groupShown = true;
    bool m_isShetabTransfer = false;
};
