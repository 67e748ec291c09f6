// Every field of every screen whose text is read as digits takes Persian (U+06F0-U+06F9) and
// Arabic-Indic (U+0660-U+0669) digits as the ASCII digits they stand for, however they come in: typed
// on a Persian keyboard, committed by an input method, or pasted. Each screen that the router can make
// is opened in every edition and both languages, and every field the user can edit on it is tried.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

#include "tests/ui/FlowScreenTest.h"
#include "ui/common/ScreenTable.h"

namespace
{

// The fields whose text is never read as digits (the user's own words: a title, a name, a
// description; an e-mail address, checked as typed): they keep the digits as typed. Every other field
// is read as digits somewhere and must give the ASCII digits.
const QSet<QString>& wordFields()
{
    static const QSet<QString> fields{
        QStringLiteral("EmailViewController.emailAddressTextField"),
        QStringLiteral("CardViewController.cardTitleTextField"),
        QStringLiteral("AccountViewController.accountTitleTextField"),
        QStringLiteral("EmailViewController.emailTitleTextField"),
        QStringLiteral("FaxViewController.faxTitleTextField"),
        QStringLiteral("TransferSatnaPayaViewController.NameTextField"),
        QStringLiteral("TransferSatnaPayaViewController.FamilyTextField"),
        QStringLiteral("TarvinTransferSatnaPayaViewController.nameTextField"),
        QStringLiteral("TarvinTransferSatnaPayaViewController.familyTextField"),
        QStringLiteral("TarvinTransferSatnaPayaViewController.desBankNameTextField"),
        QStringLiteral("TarvinTransferSatnaPayaViewController.descriptionTextField"),
    };
    return fields;
}

// The screens opened from a request that the sweep cannot give them (a camera to read from).
const QSet<QString>& notSwept()
{
    static const QSet<QString> screens{QStringLiteral("ReaderSampleViewController")};
    return screens;
}

// Screens that show more fields when opened with parameters: opened both ways.
const QMap<QString, QVariantMap>& alsoOpenedWith()
{
    static const QMap<QString, QVariantMap> screens{
        {QStringLiteral("GetMobileNumberViewController"),
         {{QStringLiteral("ShowOnlyMobileNumber"), QStringLiteral("NO")}}},
    };
    return screens;
}

// The digits of an ASCII text written in another script, from its zero.
QString inScript(const QString& ascii, char16_t zero)
{
    QString out = ascii;
    for (QChar& c : out)
        c = QChar(char16_t(zero + (c.unicode() - u'0')));
    return out;
}

void typeKeys(TextField* field, const QString& text)
{
    // One key event per character, as a Persian keyboard sends them (QTest::keyClicks knows only Latin-1).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

void commitByInputMethod(TextField* field, const QString& text)
{
    // A composition shown first, then committed whole, as a phone's input method does.
    QInputMethodEvent compose(text, {});
    QApplication::sendEvent(field, &compose);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

void pasteText(TextField* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->paste();
}

struct Entry {
    const char* name;
    std::function<void(TextField*, const QString&)> enter;
    const char* digits; // short enough for the shortest field (a two-digit year)
};

const Entry entries[] = {
    {"typed", typeKeys, "2345"},
    {"typed, leading zero", typeKeys, "0912"},
    {"input method", commitByInputMethod, "23"},
    {"pasted", pasteText, "23"},
};

const struct {
    const char* name;
    char16_t zero;
} scripts[] = {{"persian", u'\u06F0'}, {"arabic-indic", u'\u0660'}};

class DigitFieldsTest : public FlowScreenTest
{
protected:
    void setLanguage(const QString& language)
    {
        UserBC users(ctx());
        UserInfoPtr user = users.getUserInfo();
        ASSERT_TRUE(user);
        user->setLanguage(language);
        ASSERT_TRUE(users.saveCurrentContext());
    }

    // The screen made by the router, pushed over a root, with the request it is handed.
    HalvoraViewController* open(const QString& className, const std::function<void(CommandRequestInfo&)>& request,
                                const std::optional<QVariantMap>& params)
    {
        HalvoraViewController* screen = ScreenTable::create(className, ctx());
        if (!screen)
            return nullptr;
        m_router = std::make_shared<FlowRouter>(ctx());
        request(m_router->getCommandRequestInfo());
        if (params)
            m_router->setParams(*params);
        screen->setNavigateDelegate(m_router);
        m_root = new HalvoraViewController(ctx());
        m_root->setNavigateDelegate(std::make_shared<Navigate>(ctx()));
        installStack(m_root);
        stack()->push(screen, false);
        QApplication::setActiveWindow(m_window.get());
        settle();
        return screen;
    }

    // What the field shows after the entry, from an empty field.
    static QString entered(TextField* field, const Entry& entry, const QString& text)
    {
        field->setFocus();
        field->clear();
        entry.enter(field, text);
        settle();
        return field->text();
    }

    // Tries every field the user can edit on the screen; the number of fields tried.
    int sweep(const QString& className, HalvoraViewController* screen)
    {
        int tried = 0;
        const QList<TextField*> fields = screen->view()->findChildren<TextField*>();
        for (TextField* field : fields) {
            if (!field->isVisible() || !field->isEnabled() || field->isReadOnly())
                continue;
            const QString key = className + QLatin1Char('.') + field->objectName();
            if (wordFields().contains(key))
                continue;
            ++tried;
            SCOPED_TRACE(key.toStdString());
            for (const Entry& entry : entries) {
                SCOPED_TRACE(entry.name);
                const QString ascii = QLatin1String(entry.digits);
                const QString reference = entered(field, entry, ascii);
                EXPECT_FALSE(reference.isEmpty()) << "the field takes no ASCII digits: is it a word field?";
                for (const auto& script : scripts) {
                    SCOPED_TRACE(script.name);
                    EXPECT_EQ(entered(field, entry, inScript(ascii, script.zero)), reference);
                }
            }
            field->clear();
        }
        // Alerts a field's rule may have shown go with the screen.
        for (OverlayPanel* panel : OverlayPanel::shownPanels())
            panel->deleteLater();
        return tried;
    }
};

} // namespace

TEST_F(DigitFieldsTest, EveryDigitFieldOfEveryScreenTakesPersianAndArabicIndicDigitsAsAscii)
{
    const struct {
        const char* name;
        std::function<void(CommandRequestInfo&)> request;
    } requests[] = {
        {"card",
         [](CommandRequestInfo& r) {
             r.setType(8);
             r.setCardNumber(QStringLiteral("6037991234567890"));
         }},
        {"account",
         [](CommandRequestInfo& r) {
             r.setType(12);
             r.setAccountNumber(QStringLiteral("1234-567-12345678-123"));
         }},
    };
    QSet<QString> swept;
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        for (const char* language : {"fa_IR", "en_US"}) {
            SCOPED_TRACE(std::string(edition) + " " + language);
            freshStore();
            useEdition(QLatin1String(edition));
            setLanguage(QLatin1String(language));
            for (const ScreenTable::Entry& table : ScreenTable::entries()) {
                if (!table.factory || notSwept().contains(table.className))
                    continue;
                std::vector<std::optional<QVariantMap>> paramSets{std::nullopt};
                if (const auto more = alsoOpenedWith().find(table.className); more != alsoOpenedWith().end())
                    paramSets.push_back(*more);
                for (const auto& request : requests) {
                    for (const auto& params : paramSets) {
                        SCOPED_TRACE(table.className.toStdString() + " " + request.name +
                                     (params ? " with parameters" : ""));
                        HalvoraViewController* screen = open(table.className, request.request, params);
                        if (!screen)
                            continue;
                        if (sweep(table.className, screen) > 0)
                            swept.insert(table.className);
                        m_window->setRootViewController(nullptr);
                        settle();
                    }
                }
            }
        }
    }
    // The sweep reaches the forms where the fault was met, and the settings' forms.
    for (const char* screen : {"PasswordViewController", "GetMobileNumberViewController",
                               "GetNationalCodeInSMSTypeViewController", "ChooseSMSSendTypeViewController",
                               "FirstLoginViewController", "LoginViewController", "MerchantViewController"})
        EXPECT_TRUE(swept.contains(QLatin1String(screen))) << screen;
}
