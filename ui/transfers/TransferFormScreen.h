#pragma once

#include "ui/common/ServiceFormScreen.h"
#include "ui/transfers/TransferForm.h"

class QLabel;
class QPushButton;
class TextField;

// What the four transfer forms share: the source field that shows the chosen card or account, the
// destination and amount fields with their limits and number formats, the labels by mode and
// destination type, the title, and OK: the form's checks in order (an alert and the focus on the
// first failure), then the parameters written afresh into the request and the hand-over. Each form
// binds its layout's widgets and adds its own fields.
class TransferFormScreen : public ServiceFormScreen
{
    Q_OBJECT
public:
    explicit TransferFormScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void okButtonTapped();

    // What the fields hold now, with the request's mode, destination type and source numbers.
    TransferForm::Input input();

    TextField* senderCardTextField() const { return m_common.senderCardTextField; }
    TextField* destinationCardTextField() const { return m_common.destinationCardTextField; }
    TextField* amountTextField() const { return m_common.amountTextField; }
    QPushButton* okButton() const { return m_common.okButton; }
    QLabel* senderCardLabel() const { return m_common.senderCardLabel; }
    QLabel* destinationCardLabel() const { return m_common.destinationCardLabel; }
    QLabel* amountLabel() const { return m_common.amountLabel; }

protected:
    struct CommonWidgets {
        QLabel* senderCardLabel = nullptr;
        QLabel* destinationCardLabel = nullptr;
        QLabel* amountLabel = nullptr;
        QLabel* okButtonLabel = nullptr;
        TextField* senderCardTextField = nullptr;
        TextField* destinationCardTextField = nullptr;
        TextField* amountTextField = nullptr;
        QPushButton* okButton = nullptr;
    };

    virtual TransferForm::Kind kind() const = 0;
    // The form's own fields into the input.
    virtual void readExtraFields(TransferForm::Input& input) { Q_UNUSED(input); }
    // Runs first on OK; the answer says whether the interbank group's checks apply.
    virtual bool prepareCheck() { return false; }
    // After the parameters are written (the Shetab form also writes the expiry date).
    virtual void wroteRequest(const TransferForm::HandOver& handOver) { Q_UNUSED(handOver); }
    // The form's own field rules, labels and alignment; runs on every appearance after the common ones.
    virtual void setUpExtraFields() {}

    // Call from the form's viewDidLoad before TransferFormScreen::viewDidLoad.
    void bindCommon(const CommonWidgets& widgets) { m_common = widgets; }
    QString titleKey() const override;
    void setUp() override;
    // A free-text field whose text goes into the parameters: at most 20 characters, no delimiter and
    // no ",", typed or pasted.
    static void setUpFreeTextField(TextField* field);
    QString destinationType() const;
    bool cardMode() const;

private:
    QWidget* focusFor(TransferForm::Field field) const;

    CommonWidgets m_common;
};
