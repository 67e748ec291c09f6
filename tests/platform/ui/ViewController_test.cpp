#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/bundle/Bundle.h"
#include "platform/ui/FontHelper.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace
{
// A layout as Designer writes it: a 320x480 form holding a scroll view with a label, a field and a button,
// and a table named by its custom class.
const char* const layoutXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>LoadedScreen</class>
 <widget class="QWidget" name="LoadedScreen">
  <property name="geometry"><rect><x>0</x><y>0</y><width>320</width><height>480</height></rect></property>
  <widget class="QLabel" name="background">
   <property name="geometry"><rect><x>0</x><y>0</y><width>320</width><height>480</height></rect></property>
  </widget>
  <widget class="QScrollArea" name="scrollView">
   <property name="geometry"><rect><x>0</x><y>0</y><width>320</width><height>300</height></rect></property>
   <widget class="QWidget" name="scrollContent">
    <property name="geometry"><rect><x>0</x><y>0</y><width>320</width><height>300</height></rect></property>
    <widget class="QLabel" name="passwordLabel">
     <property name="geometry"><rect><x>10</x><y>10</y><width>300</width><height>30</height></rect></property>
     <property name="font"><font><pointsize>14</pointsize></font></property>
     <property name="text"><string>&lt;b&gt;bold?&lt;/b&gt;</string></property>
    </widget>
    <widget class="QLineEdit" name="passwordTextField">
     <property name="geometry"><rect><x>10</x><y>50</y><width>300</width><height>30</height></rect></property>
    </widget>
    <widget class="QPushButton" name="okButton">
     <property name="geometry"><rect><x>10</x><y>90</y><width>300</width><height>30</height></rect></property>
     <property name="text"><string>OK</string></property>
    </widget>
   </widget>
  </widget>
  <widget class="TableView" name="tableView">
   <property name="geometry"><rect><x>0</x><y>300</y><width>320</width><height>180</height></rect></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>TableView</class><extends>QScrollArea</extends><header>platform/ui/TableView.h</header></customwidget>
 </customwidgets>
</ui>
)";

class LoadedScreen : public ViewController
{
    Q_OBJECT
public:
    void viewDidLoad() override { ++loads; }
    int loads = 0;
};

class ScreenWithoutLayout : public ViewController
{
    Q_OBJECT
};

namespace inner
{
class BrokenScreen : public ViewController
{
    Q_OBJECT
};
} // namespace inner

class LayoutLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Layouts sit in a sub-folder of the resources, as the build lays them out.
        ASSERT_TRUE(QDir(dir.path()).mkpath("layouts"));
        write("layouts/LoadedScreen.ui", layoutXml);
        write("layouts/BrokenScreen.ui", "<ui version=\"4.0\"><widget class=");
        Bundle::setResourceRootOverride(dir.path());
    }
    void TearDown() override { Bundle::setResourceRootOverride(QString()); }
    void write(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir dir;
};

TEST_F(LayoutLoading, TheViewIsLoadedOnFirstUseFromTheLayoutNamedAfterTheClass)
{
    LoadedScreen screen;
    EXPECT_EQ(screen.layoutName(), "LoadedScreen");
    EXPECT_FALSE(screen.isViewLoaded());
    EXPECT_EQ(screen.loads, 0);
    QWidget* view = screen.view();
    EXPECT_TRUE(screen.isViewLoaded());
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loads, 1);
    EXPECT_EQ(view->size(), QSize(320, 480));

    // Our own classes stand in for Qt's where the layout names them or their base.
    EXPECT_NE(screen.findView<ScrollView>("scrollView"), nullptr);
    EXPECT_NE(screen.findView<TextField>("passwordTextField"), nullptr);
    EXPECT_NE(screen.findView<TableView>("tableView"), nullptr);
    EXPECT_NE(screen.findView<QPushButton>("okButton"), nullptr);
    EXPECT_EQ(screen.findView("LoadedScreen"), view);
    EXPECT_EQ(screen.findView("noSuchThing"), nullptr);
    EXPECT_EQ(screen.findView<QLabel>("okButton"), nullptr);
}

TEST_F(LayoutLoading, LabelsArePlainTextAndFontSizesAreLayoutPoints)
{
    LoadedScreen screen;
    auto* label = screen.findView<QLabel>("passwordLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>bold?</b>");
    EXPECT_DOUBLE_EQ(FontHelper::layoutPointSize(label->font()), 14.0);
    EXPECT_DOUBLE_EQ(FontHelper::rememberedLayoutSize(label), 14.0);
}

TEST_F(LayoutLoading, ElementsFillingTheViewFollowItsSizeOthersKeepTheirFrames)
{
    LoadedScreen screen;
    screen.view()->resize(320, 436); // under a navigation bar
    screen.view()->show();
    EXPECT_EQ(screen.findView("background")->geometry(), QRect(0, 0, 320, 436));
    EXPECT_EQ(screen.findView("scrollView")->geometry(), QRect(0, 0, 320, 300));
    EXPECT_EQ(screen.findView("tableView")->geometry(), QRect(0, 300, 320, 180));
}

TEST_F(LayoutLoading, AScreenWithoutALayoutOrWithABrokenOneGetsAnEmptyView)
{
    ScreenWithoutLayout plain;
    EXPECT_EQ(plain.view()->size(), QSize(Window::Width, Window::Height));
    EXPECT_TRUE(plain.view()->children().isEmpty());

    inner::BrokenScreen broken;
    EXPECT_EQ(broken.className(), "BrokenScreen"); // the namespace is not part of the name
    EXPECT_EQ(broken.view()->size(), QSize(Window::Width, Window::Height));
}
} // namespace

#include "ViewController_test.moc"
