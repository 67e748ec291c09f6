// The loader on real files: the build's own network module, a folder without it, a file that is no
// library, and a library without the asked-for entry.
#include "platform/module/ModuleLoader.h"
#include "platform/net/NetModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace
{

// Points the loader at a folder for one test.
class ModulesFolder
{
public:
    explicit ModulesFolder(const QString& folder) : m_old(qgetenv("HALVORA_MODULES"))
    {
        qputenv("HALVORA_MODULES", folder.toUtf8());
    }
    ~ModulesFolder()
    {
        if (m_old.isEmpty())
            qunsetenv("HALVORA_MODULES");
        else
            qputenv("HALVORA_MODULES", m_old);
    }

private:
    QByteArray m_old;
};

QString builtModule()
{
    return QDir(ModuleLoader::folder()).filePath(QStringLiteral("libhalvora_net.so"));
}

// The install check runs this one on the installed modules too (HALVORA_MODULES naming them).
TEST(ModuleLoader, LoadsEachModuleFromItsFolder)
{
    EXPECT_TRUE(ModuleLoader::folder().endsWith(QLatin1String("/lib/halvora"))) << ModuleLoader::folder().toStdString();
    EXPECT_EQ(ModuleLoader::locate(QStringLiteral("net")), builtModule());
    QString error;
    NetModule::Module* module = NetModule::load(&error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    EXPECT_EQ(NetModule::load(), module) << "loaded once";
    EXPECT_EQ(ModuleLoader::load<NetModule::Module>(QStringLiteral("net"), NetModule::entryName), module);
    // The barcode module's interface is the screens' toolkit's; here only its entry is looked up.
    EXPECT_NE(ModuleLoader::resolve(QStringLiteral("barcode"), "halvora_barcode_module_v1", &error), nullptr)
        << error.toStdString();
}

TEST(ModuleLoader, WhatCannotBeLoadedIsAReasonNotACrash)
{
    const QString real = builtModule();
    ASSERT_TRUE(QFile::exists(real));
    struct Row {
        const char* name;
        std::function<void(const QString& folder)> lay; // what the folder holds
        const char* entry;
        const char* reason;
    };
    const Row rows[] = {
        {"no module in the folder", [](const QString&) {}, NetModule::entryName, "not found"},
        {"a file that is no library",
         [](const QString& folder) {
             QFile file(QDir(folder).filePath(QStringLiteral("libhalvora_net.so")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         },
         NetModule::entryName, "not loaded"},
        {"a module without the entry (another version)",
         [real](const QString& folder) {
             ASSERT_TRUE(QFile::copy(real, QDir(folder).filePath(QStringLiteral("libhalvora_net.so"))));
         },
         "halvora_net_module_v0", "has no halvora_net_module_v0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        row.lay(dir.path());
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const ModulesFolder folder(dir.path());
        // A failure is not remembered: the second try looks again, and fails the same way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString error;
            EXPECT_EQ(ModuleLoader::load<NetModule::Module>(QStringLiteral("net"), row.entry, &error), nullptr);
            EXPECT_TRUE(error.contains(QLatin1String(row.reason))) << error.toStdString();
            EXPECT_TRUE(error.contains(dir.path())) << "names the file: " << error.toStdString();
        }
    }
}

} // namespace
