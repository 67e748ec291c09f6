#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_HelpListViewController.h"

// The help topics of the edition. The topics' titles and texts are the command-and-reply
// dictionary's; a tap puts the topic's paragraphs together and shows them on the text screen.
class HelpListViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit HelpListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    // The help-text keys of the topic whose title is the text, in order; none for another text.
    QStringList helpKeysFor(const QString& itemText);
    // Each key's text after a line start "\n\r" (the line start alone for a key without a text).
    QString createTextFromResource(const QStringList& keys);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override { return {}; }
    QString menuText(const QString& key) override { return resourceText(key); }
    bool showsDisclosure() const override { return false; }

private:
    QString resourceText(const QString& key);

    Ui::HelpListViewController ui{};
};
