#pragma once

#include "platform/ui/AlertView.h"
#include "ui/common/ServiceFormScreen.h"

// A form that edits one stored record (e-mail, fax and merchant editors). It reads "issendmode" and
// the record's key from its parameters when it loads; its three result alerts (already saved,
// changed, saved) have an empty title and close the screen when dismissed.
class StoredItemEditorScreen : public ServiceFormScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    // What dismissing a result alert does: close the editor, or leave it as it is.
    enum class AfterAlert { Close, Stay };

    explicit StoredItemEditorScreen(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;

    bool isSendMode() const { return m_sendMode; }
    // The key of the record to edit ("" when the editor opened empty).
    QString recordKey() const { return m_recordKey; }

    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

protected:
    // The parameter that names the record to edit (for example "emailaddress").
    virtual QString recordKeyParam() const = 0;
    // A result alert: empty title, the message key, the screen's button key; the kind, not the
    // message's text, says whether its dismissal closes the editor.
    void showResult(const QString& messageKey, const QString& buttonKey, AfterAlert after = AfterAlert::Close);

private:
    bool m_sendMode = false;
    QString m_recordKey;
};
