#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "model/RecordStore.h"
#include "platform/store/StoreFailure.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "tests/support/StoreWriteLock.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/HalvoraViewController.h"

// The settings screens on a real store, pushed over a root screen (standing in for the main menu)
// with a recording router, in English unless a test says otherwise.
class SettingsScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setSettings("en_US");
    }

    // A new run under the build's settings with another edition (and build type, when given).
    void useEdition(const QString& edition, const QString& buildType = QString())
    {
        m_edition = EditionSettings::forBuild(app().bundle);
        m_edition.edition = edition;
        if (!buildType.isEmpty())
            m_edition.buildType = buildType;
        test.settings = m_edition;
        restart();
    }

    // The screen pushed over a fresh root, with its own recording router.
    template <class T> T* show(std::function<void(Navigate&)> prepare = {})
    {
        m_root = new HalvoraViewController(app());
        m_root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(m_root);
        auto* screen = new T(app());
        m_router = std::make_shared<RecordingNavigate>(app());
        if (prepare)
            prepare(*m_router);
        screen->setNavigateDelegate(m_router);
        stack()->push(screen, false);
        settle();
        return screen;
    }
    ViewController* top() const { return stack() ? stack()->topViewController() : nullptr; }

    // The English text of a UI key.
    QString text(const char* key)
    {
        return ResourceManager::getUIResourceName(app().texts, QLatin1String(key), "en_US");
    }

    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    // The open alert's title and message ("" and "" when none), then it is answered.
    std::pair<QString, QString> answerAlert()
    {
        OverlayPanel* panel = lastPanel();
        if (!panel)
            return {};
        const std::pair<QString, QString> shown{panel->title(), panel->message()};
        panel->clickButton(0);
        settle();
        return shown;
    }

    // Taps the table row of the section.
    static void tapRow(TableView* table, int section)
    {
        TableViewCell* cell = table->cellForRow({section, 0});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 10));
        settle();
    }

    // Chooses the long-press menu's item (0 delete, 1 edit) on the row of the section.
    static void menuItem(TableView* table, int section, int item)
    {
        TableViewCell* cell = table->cellForRow({section, 0});
        ASSERT_NE(cell, nullptr);
        const auto items = cell->editMenuItems();
        ASSERT_GT(items.size(), item);
        items.at(item).action();
        settle();
    }
    // The titles of the long-press menu of the row.
    static QStringList menuTitles(TableView* table, int section)
    {
        QStringList titles;
        if (TableViewCell* cell = table->cellForRow({section, 0})) {
            for (const auto& item : cell->editMenuItems())
                titles << item.title;
        }
        return titles;
    }
    // Types into the field as the user does (after clearing it).
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Forgets the context without saving, as an ending by SIGKILL would, and opens the file anew:
    // what the stores then read is what the file holds.
    void reopenStore()
    {
        test.store().close();
        context();
    }

    EditionSettings m_edition;
    HalvoraViewController* m_root = nullptr;
    std::shared_ptr<RecordingNavigate> m_router;
    // Store failures are counted, not fatal.
    int& storeFailures = test.fatalCount;
};
