#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/ui/TableView.h"

class DwComboBox;
class QPushButton;

// Told of every choice, the user's and a programmatic one alike.
class DwComboBoxDelegate
{
public:
    virtual ~DwComboBoxDelegate() = default;
    virtual void didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex) = 0;
};

// The drop-down choice: a button showing the current choice; a tap shows the list of texts over a
// dimmed window, just below the button. Sizes follow the font scale given at creation. The list is
// as high as its rows but never reaches past the window: a longer list scrolls, so every row stays
// reachable.
class DwComboBox : public QWidget, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    DwComboBox(const QRect& frame, double fontScale, QWidget* parent = nullptr);
    ~DwComboBox() override;

    void setLabelText(const QString& text);
    QString labelText() const { return m_labelText; }
    void setArrayData(const QStringList& data);
    QStringList arrayData() const { return m_arrayData; }

    qint32 selectedIndex() const { return m_selectedIndex; }
    // Inside the list: chooses the row and reports it (also when it is the current one); outside:
    // nothing changes and nothing is reported.
    void setSelectedIndex(qint32 index);

    DwComboBoxDelegate* delegate() const { return m_delegate; }
    void setDelegate(DwComboBoxDelegate* delegate) { m_delegate = delegate; }
    double fontScale() const { return m_fontScale; }
    double dropDownHeight() const { return m_dropDownHeight; }
    void setDropDownHeight(double height) { m_dropDownHeight = height; }

    QPushButton* button() const { return m_button; }

    // Right to left (Persian): the choice on the button and the list's rows stand at the right.
    bool isRightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    // The dimming overlay and the list in it, for screens and tests.
    QWidget* viewControl() const { return m_viewControl; }
    TableView* table() const { return m_table; }
    bool isOpen() const;

    void buttonPressed();
    void controlPressed();

    int numberOfRows(TableView* table, int section) override;
    TableViewCell* cellForRow(TableView* table, const IndexPath& indexPath) override;
    double heightForRow(TableView* table, const IndexPath& indexPath) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

    // Fade-in and fade-out times of the overlay (300 and 200 ms); tests make them 0.
    static void setFadeDurations(int showMilliseconds, int hideMilliseconds);

    // Shows and hides the list.
    void showList();
    void hideList();

private:
    void placeList();
    void showOnButton(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPushButton* m_button = nullptr;
    QPointer<QWidget> m_viewControl;
    TableView* m_table = nullptr;
    QWidget* m_listBorder = nullptr;
    qint32 m_selectedIndex = 0;
    double m_fontScale = 1.0;
    QStringList m_arrayData;
    DwComboBoxDelegate* m_delegate = nullptr;
    double m_dropDownHeight = 0;
    QString m_labelText;
    bool m_rightToLeft = false;
};
