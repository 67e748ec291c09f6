#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include <deque>

#include "tests/support/TestApplication.h"

// The one fixture of every floor's tests: the application context built as the client builds it,
// over a real store file in a temporary folder of its own (see TestApplication). A test that wants
// other parts (an edition, dictionaries, a clock) sets them on `test` and calls restart().
class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.isValid());
        test.start();
        // Open now, so the file and its folder exist from the test's first line.
        test.store().managedObjectContext();
    }
    void TearDown() override { test.stop(); }

    // A new run over the same folder, with the parts as they are now; what was not saved is lost.
    void restart() { test.start(); }
    // A first run again: a new run over a new, empty folder (the parts kept as they are now).
    void freshStore()
    {
        test.newFolder();
        test.start();
        test.store().managedObjectContext();
    }
    // Ends the run without saving (as a crash would); the next use opens the file again.
    void reopen() { test.store().close(); }

    const ApplicationContext& app() const { return test.app(); }
    // The same services under other edition settings (kept for the test's life).
    const ApplicationContext& appWith(const EditionSettings& settings)
    {
        const ApplicationContext& a = app();
        const EditionSettings& kept = m_otherSettings.emplace_back(settings);
        return m_otherContexts.emplace_back(ApplicationContext{kept, a.texts, a.store, a.keychain, a.clock, a.device,
                                                               a.bundle, a.storeFailure, a.router, a.interbankSecrets});
    }
    ObjectContext* context() { return test.store().managedObjectContext(); }
    quint64 statements() { return context()->statementsRun(); }
    QString storeDir() const { return test.storeDir(); }
    QString storeFile() const { return test.storeFile(); }
    QByteArray fileBytes() const
    {
        QFile file(storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestApplication test;
    // The parts the tests look at most, by their short names.
    std::shared_ptr<Keychain>& keychain = test.keychain;
    QString& deviceId = test.deviceId;
    int& fatalCount = test.fatalCount;
    QString& fatalError = test.fatalError;

private:
    std::deque<EditionSettings> m_otherSettings;
    std::deque<ApplicationContext> m_otherContexts;
};
