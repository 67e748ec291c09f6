// Every image that a screen or a menu of any edition names is a file of the resources: the names are
// read where the code and the menus give them and each one is loaded, so a misspelt or missing image
// is found here and not as an empty place on the phone.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "edition/Configuration.h"
#include "edition/HlvInfo.h"
#include "tests/support/SourceKeyScan.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/ScreenTable.h"
#include "ui/common/ServiceMenuScreen.h"

namespace
{

// Both tests below loop over this list, so an edition gets its images checked once its name stands
// here.
const char* const editions[] = {"sorbel", "tarvin", "welkarin", "kestrin"};

// Makes menu screens through a real router, so the icons come from the rows a user would see and
// not from a copy of the menu tables.
class ImageNamesTest : public FlowScreenTest
{
protected:
    // The icons of a menu screen made by class name as a forward move makes it, with the request given.
    QStringList menuIcons(const QString& className, const std::function<void(CommandRequestInfo&)>& request)
    {
        // The request is filled before the screen is prepared, so that a menu choosing its rows by
        // type, card, account or services finds them set. An empty function leaves the request as
        // a new router holds it.
        Navigate router(ctx());
        if (request)
            request(router.getCommandRequestInfo());
        HalvoraViewController* screen = router.prepareViewController(className, true, nullptr);
        // The cast gives null both for a name that yields no screen and for a screen that is not a
        // service menu. Deleting a null pointer does nothing, so both cases end here with an empty
        // list, which adds nothing to the caller's count.
        auto* menu = qobject_cast<ServiceMenuScreen*>(screen);
        if (!menu) {
            delete screen;
            return {};
        }
        // From here the stack holds the screen, so it is not deleted in this method. The rows are
        // read after the pending events have run.
        installStack(menu);
        settle();
        QStringList icons;
        for (const ListAdapter& item : menu->listItem())
            icons.append(item.value());
        return icons;
    }
};

} // namespace

TEST_F(ImageNamesTest, EveryMenuIconOfEveryEditionIsAnImageOfTheResources)
{
    // The semicolon-separated service codes given to the menus that take a service list, so that
    // one request asks for all of them at once.
    const QString everyCode = QStringLiteral("BL;IF;FC;FU;SA;PI;BP;EV;PY;CC;LT;SU;EM;DT;RF;PU;BK;IN;RE");
    const struct {
        const char* className;
        std::function<void(CommandRequestInfo&)> request;
    } menus[] = {
        {"CommandListViewController", {}},
        {"ConfigurationsListViewController", {}},
        {"ChooseLogViewController", {}},
        {"HelpListViewController", {}},
        {"OtherServiceViewController", {}},
        {"ChequeServicesListViewController", [](CommandRequestInfo& r) { r.setType(12); }},
        {"EvoucherRFIDServiceListViewController", [](CommandRequestInfo& r) { r.setType(8); }},
        {"ServicesListViewController",
         [everyCode](CommandRequestInfo& r) {
             r.setType(8);
             r.setCardNumber(QStringLiteral("6037991234567890"));
             r.setServices(everyCode);
         }},
        {"ServicesListViewController",
         [everyCode](CommandRequestInfo& r) {
             // The same menu class is read three times: for two card numbers, this one with
             // account type 4, and for an account number with type 12. A branch taken for one of
             // these requests is not covered by the others.
             r.setType(8);
             r.setCardNumber(QStringLiteral("5022290000000004"));
             r.setCardAccountType(4);
             r.setServices(everyCode);
         }},
        {"ServicesListViewController",
         [everyCode](CommandRequestInfo& r) {
             r.setType(12);
             r.setAccountNumber(QStringLiteral("1234-567-12345678-123"));
             r.setServices(everyCode);
         }},
        {"TarvinLastCardListViewController",
         [everyCode](CommandRequestInfo& r) {
             r.setType(8);
             r.setServices(everyCode);
         }},
        {"TarvinLastAccountListViewController",
         [everyCode](CommandRequestInfo& r) {
             r.setType(12);
             r.setServices(everyCode);
         }},
    };
    // Counts icon names over 4 editions, 2 languages and 12 menu requests, which makes 96 menus.
    // An icon shown by several of them counts each time.
    int named = 0;
    for (const char* edition : editions) {
        for (const char* language : {"fa_IR", "en_US"}) {
            for (const auto& menu : menus) {
                SCOPED_TRACE(std::string(edition) + " " + language + " " + menu.className);
                // Edition and language are set before the menu is made, because the screen is
                // built from the context as it stands at that moment.
                useEdition(edition);
                setSettings(language);
                for (const QString& icon : menuIcons(QLatin1String(menu.className), menu.request)) {
                    // A row may have no icon; an empty name is neither loaded nor counted.
                    if (icon.isEmpty())
                        continue;
                    ++named;
                    EXPECT_FALSE(ScreenLook::image(icon).isNull()) << "no image " << icon.toStdString();
                }
                freshStore();
            }
        }
    }
    // With no rows at all the loop above would pass without checking anything, so at least 41
    // names must have been seen.
    EXPECT_GT(named, 40) << "the menus were read";
}

TEST_F(ImageNamesTest, EveryImageAnEditionOrTheCodeNamesIsAnImageOfTheResources)
{
    for (const char* edition : editions) {
        SCOPED_TRACE(edition);
        useEdition(edition);
        const EditionSettings& s = ctx().settings;
        for (const QString& name :
             {HlvInfo::backGroundImageName(s), HlvInfo::tableBackGroundImageName(s), HlvInfo::getBankLogoAddress(s),
              Configuration::getAboutImageforBank(s), Configuration::getLoginLogoForBank(s)})
            EXPECT_FALSE(ScreenLook::image(name).isNull()) << "no image " << name.toStdString();
    }
    // Every image file name written in the screens' and editions' code.
    const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_.-]+\\.png)\""));
    // Counts occurrences, not different names: an image written in two files adds two.
    int found = 0;
    for (const char* folder : {"ui", "edition", "platform"}) {
        QDirIterator files(SourceKeyScan::sourceRoot() + QLatin1Char('/') + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be read ends the test, as it would otherwise look like a file
            // naming no images.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            // The whole literal must consist of letters, digits, dots, underscores and hyphens.
            // "back.png" yields back.png without its quotes, while a literal with a slash or a
            // placeholder, such as "img/%1.png", is passed over.
            for (auto match = literal.globalMatch(code); match.hasNext();) {
                const QString name = match.next().captured(1);
                ++found;
                EXPECT_FALSE(ScreenLook::image(name).isNull())
                    << "no image " << name.toStdString() << " in " << file.fileName().toStdString();
            }
        }
    }
    // A wrong source root would give no files and so no failures; more than 20 finds show that the
    // folders were really walked.
    EXPECT_GT(found, 20) << "the sources were read";
}
