/*
 * Runs the dictmerge program as a child process over small trees of string fragments and checks
 * either the merged property lists it writes or the exit code and error text it leaves. write()
 * lays the fragments down, run() starts the program on the tree and hands back its exit code, and
 * the results are read back with PropertyList. Each test works in its own temporary folder, so no
 * output of one can reach another.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"

namespace
{

// The build's own assembler, beside the resource folder it writes.
QString dictmerge()
{
    return QDir(Bundle().resourceRoot()).filePath(QStringLiteral("../tools/dictmerge"));
}

void write(const QDir& root, const QString& relative, const QVariantMap& dictionary)
{
    // An ASSERT that fails here leaves only this helper, not the test that called it; the failure
    // is recorded and the test goes on.
    const QString path = root.filePath(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(PropertyList::writeDictionary(path, dictionary));
}

int run(const QString& source, const QString& output, QString* errors = nullptr)
{
    QProcess process;
    process.start(dictmerge(), {source, output});
    EXPECT_TRUE(process.waitForFinished(30000));
    // Only the tests of bad input pass a pointer here, because they check that the message names
    // the culprit.
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

TEST(Dictmerge, SharedTextsWithEditionOverrides)
{
    QTemporaryDir dir;
    const QDir root(dir.filePath("strings"));
    write(root, "flow/ui.en_US.plist", {{"TITLE_OK", "OK"}, {"TITLE_BACK", "Back"}});
    write(root, "flow/welkarin/ui.en_US.plist", {{"TITLE_OK", "Okay"}, {"WK_ONLY", "w"}});
    write(root, "protocol/resources.fa_IR.plist", {{"balance", QString::fromUtf8("مانده")}});
    ASSERT_EQ(run(root.path(), dir.filePath("out")), 0);

    const QDir out(dir.filePath("out"));
    EXPECT_EQ(PropertyList::readDictionary(out.filePath("SorbelEnglishStrings.plist")),
              (QVariantMap{{"TITLE_OK", "OK"}, {"TITLE_BACK", "Back"}}));
    // The edition's folder is laid over the shared one key by key: TITLE_OK is replaced,
    // TITLE_BACK is inherited, and WK_ONLY exists in this output alone.
    EXPECT_EQ(PropertyList::readDictionary(out.filePath("WKEnglishStrings.plist")),
              (QVariantMap{{"TITLE_OK", "Okay"}, {"TITLE_BACK", "Back"}, {"WK_ONLY", "w"}}));
    EXPECT_EQ(PropertyList::readDictionary(out.filePath("Tarvin_Resources_fa_IR.plist")),
              (QVariantMap{{"balance", QString::fromUtf8("مانده")}}));
    // Nothing written above feeds this output, so it has to read as an empty dictionary.
    EXPECT_EQ(PropertyList::readDictionary(out.filePath("KESTRINFarsiStrings.plist")), QVariantMap());
}

TEST(Dictmerge, TwoAreasDefiningOneKeyStopTheBuild)
{
    QTemporaryDir dir;
    const QDir root(dir.filePath("strings"));
    write(root, "flow/ui.en_US.plist", {{"TITLE_OK", "OK"}});
    // Both fragments sit directly under their area, not in an edition folder, so neither counts as
    // an override and the clash must fail.
    write(root, "services/ui.en_US.plist", {{"TITLE_OK", "Fine"}});
    QString errors;
    EXPECT_NE(run(root.path(), dir.filePath("out"), &errors), 0);
    EXPECT_TRUE(errors.contains("TITLE_OK")) << errors.toStdString();
}

TEST(Dictmerge, AMalformedFragmentStopsTheBuild)
{
    QTemporaryDir dir;
    const QDir root(dir.filePath("strings"));
    ASSERT_TRUE(root.mkpath("flow"));
    QFile bad(root.filePath("flow/ui.fa_IR.plist"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The XML itself is well formed; what is wrong is that key A has no value after it.
    bad.write("<plist><dict><key>A</key></dict></plist>");
    bad.close();
    QString errors;
    EXPECT_NE(run(root.path(), dir.filePath("out"), &errors), 0);
    EXPECT_TRUE(errors.contains("ui.fa_IR.plist")) << errors.toStdString();
}

} // namespace
