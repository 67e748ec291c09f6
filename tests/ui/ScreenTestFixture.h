#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "model/UserBC.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OverlayPanel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "tests/support/AppFixture.h"
#include "tests/support/RecordingAnimator.h"
#include "ui/common/AppRouter.h"
#include "ui/common/DwComboBox.h"
#include "ui/common/Navigate.h"

// The real router, noting every forward move it is asked for.
class RecordingNavigate : public Navigate
{
public:
    using Navigate::Navigate;

    struct Move {
        QString className;
        bool hideBackButton;
        bool copy;
        QVariantMap params;
    };
    void navigateToViewController(const QString& className, bool hideBackButton, bool copy) override
    {
        moves.push_back({className, hideBackButton, copy, {}});
        Navigate::navigateToViewController(className, hideBackButton, copy);
    }
    void navigateToViewController(const QString& className, bool hideBackButton, bool copy,
                                  const QVariantMap& params) override
    {
        moves.push_back({className, hideBackButton, copy, params});
        Navigate::navigateToViewController(className, hideBackButton, copy, params);
    }
    std::vector<Move> moves;
};

// The application context of every test (AppFixture) and a key window whose changes finish at once.
class ScreenTest : public AppFixture
{
protected:
    void SetUp() override
    {
        test.deviceId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        // The run's router, as the client makes it; it keeps the fixture's window (a launched
        // delegate gives it its own).
        test.router = std::make_shared<AppRouter>();
        AppFixture::SetUp();
        DwComboBox::setFadeDurations(0, 0);
        m_window = std::make_unique<Window>();
        m_window->setAnimator(&m_animator);
        m_window->makeKeyAndVisible();
        router().attach(m_window.get());
    }

    void TearDown() override
    {
        for (OverlayPanel* panel : OverlayPanel::shownPanels())
            panel->deleteLater();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppFixture::TearDown();
    }

    // A row of a table starts as a first run: the last row's screens and panels go (they were made
    // with the old run's context), then a new, empty store.
    void freshStore()
    {
        for (OverlayPanel* panel : OverlayPanel::shownPanels())
            panel->deleteLater();
        if (m_window)
            m_window->setRootViewController(nullptr);
        settle();
        AppFixture::freshStore();
    }

    // Stores the language and the font size in the settings record.
    void setSettings(const QString& language, int fontSize = 2)
    {
        UserBC users(app());
        UserInfoPtr user = users.getUserInfo();
        ASSERT_TRUE(user);
        user->setLanguage(language);
        user->setFontSize(fontSize);
        ASSERT_TRUE(users.saveCurrentContext());
    }

    // A navigation stack as the window's root, its animator the recording one.
    NavigationController* installStack(ViewController* root)
    {
        auto* navigation = new NavigationController;
        navigation->setAnimator(&m_animator);
        navigation->push(root, false);
        m_window->setRootViewController(navigation);
        return navigation;
    }

    NavigationController* stack() const { return qobject_cast<NavigationController*>(m_window->rootViewController()); }
    AppRouter& router() const { return *test.router; }

    // Lets posted work (deleted screens, "one turn later" tasks) run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What a user does: types into a field (its text replaced, key by key), taps a button, opens a
    // combo box and taps its row.
    static void typeInto(TextField* field, const QString& text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void tap(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    static void choose(DwComboBox* combo, int row)
    {
        ASSERT_NE(combo, nullptr);
        QTest::mouseClick(combo->button(), Qt::LeftButton);
        TableViewCell* cell = combo->table()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
        settle();
    }

    QString storePath() const { return storeDir(); }

    RecordingAnimator m_animator;
    std::unique_ptr<Window> m_window;
};
