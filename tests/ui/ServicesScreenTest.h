#pragma once

#include <QApplication>
#include <QClipboard>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/SettingsScreenTest.h"

// The card and account screens on a real store, pushed over a root screen with a recording router,
// in English unless a test says otherwise; helpers to store cards and accounts as the registration
// replies do.
class ServicesScreenTest : public SettingsScreenTest
{
protected:
    // A new run of the edition over an empty store, in English; the screens of the last run are gone first.
    void freshRun(const QString& edition)
    {
        m_window->setRootViewController(nullptr);
        settle();
        m_router.reset();
        test.newFolder();
        test.start();
        useEdition(edition);
        setSettings("en_US");
    }

    CardInfoPtr storeCard(const QString& number, const QString& title, quint8 type, bool inList = true)
    {
        CardBC cards(app());
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(number));
        card->setCardTitle(title);
        card->setCardType(type);
        card->setSaveFromCards(inList);
        card->setServices(QStringLiteral("BL;FU"));
        EXPECT_TRUE(cards.saveCurrentContext());
        return card;
    }
    // `inList` unset leaves the list flag never written.
    AccountInfoPtr storeAccount(const QString& number, const QString& title, quint8 type,
                                std::optional<bool> inList = true)
    {
        AccountBC accounts(app());
        AccountInfoPtr account = accounts.createNewAccountInfo();
        account->setAccountNumber(accounts.getEncryptedAccountNumber(number));
        account->setAccountTitle(title);
        account->setAccountType(type);
        if (inList)
            account->setSaveFromAccounts(*inList);
        account->setServices(QStringLiteral("BL"));
        EXPECT_TRUE(accounts.saveCurrentContext());
        return account;
    }

    // The request of the screen's router.
    CommandRequestInfo& request() { return m_router->getCommandRequestInfo(); }
    // The request the last forward move handed over (the new top screen's).
    CommandRequestInfo* handedOver()
    {
        auto* screen = qobject_cast<HalvoraViewController*>(top());
        return screen && screen->navigateDelegate() ? &screen->navigateDelegate()->getCommandRequestInfo() : nullptr;
    }
    QString lastMove() const { return m_router->moves.empty() ? QString() : m_router->moves.back().className; }

    // Pastes the text into the field as the user does.
    static void paste(TextField* field, const QString& text)
    {
        field->setFocus();
        field->end(false);
        QGuiApplication::clipboard()->setText(text);
        field->paste();
    }
    // The open alert's message key, as the English text shows it.
    QString alertMessage()
    {
        OverlayPanel* panel = lastPanel();
        return panel ? panel->message() : QString();
    }
};
