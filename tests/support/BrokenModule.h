#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A client whose module of one name cannot be loaded: the modules folder it is pointed at
// (HALVORA_MODULES) lacks the module, or holds a file of its name that is no library. A program that
// has loaded a module keeps it, so tests of a missing module run in programs that never load it.
struct BrokenModule {
    const char* name;
    bool file;          // a file of the module's name that is no library; else no file at all
    const char* reason; // what the loader's reason says
};

inline auto brokenModules()
{
    return ::testing::Values(BrokenModule{"missing", false, "not found"},
                             BrokenModule{"notALibrary", true, "not loaded"});
}

inline std::string brokenModuleName(const ::testing::TestParamInfo<BrokenModule>& info)
{
    return info.param.name;
}

// The folder and the environment that names it, for as long as it lives.
class BrokenModulesFolder
{
public:
    BrokenModulesFolder(const QString& moduleFile, const BrokenModule& broken)
    {
        EXPECT_TRUE(m_dir.isValid());
        if (broken.file) {
            QFile file(QDir(m_dir.path()).filePath(moduleFile));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        qputenv("HALVORA_MODULES", m_dir.path().toUtf8());
    }
    ~BrokenModulesFolder() { qunsetenv("HALVORA_MODULES"); }
    BrokenModulesFolder(const BrokenModulesFolder&) = delete;
    BrokenModulesFolder& operator=(const BrokenModulesFolder&) = delete;

private:
    QTemporaryDir m_dir;
};
