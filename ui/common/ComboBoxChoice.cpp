/*
 * Makes a screen's combo box and keeps its load-time selection apart from the user's choices.
 * create() comes first, then preselect(), whose report the delegate's handler filters out with
 * swallowLoadTimeChange().
 */
#include "ui/common/ComboBoxChoice.h"

#include <QVariant>

#include "ui/common/UserSettings.h"

double ComboBoxChoice::scaleForFontSize(int fontSize)
{
    return UserSettings::fontScale(fontSize);
}

DwComboBox* ComboBoxChoice::create(QWidget* parent, int x, int top, int width, double scale, const QStringList& choices,
                                   DwComboBoxDelegate* delegate, int tag)
{
    // A repeat call returns the existing box and ignores its arguments, new choices and delegate
    // included.
    if (m_comboBox)
        return m_comboBox;
    m_comboBox = new DwComboBox(QRect(x, top, width, Height), scale, parent);
    m_comboBox->setArrayData(choices);
    m_comboBox->setLabelText(QString::fromLatin1(SelectLabel));
    m_comboBox->setDelegate(delegate);
    m_comboBox->setProperty("tag", tag);
    m_comboBox->show();
    return m_comboBox;
}

void ComboBoxChoice::preselect(int index)
{
    if (!m_comboBox)
        return;
    // Raised before the call, because setSelectedIndex() reports to the delegate before it
    // returns.
    m_loadTimeChange = true;
    m_comboBox->setSelectedIndex(index);
    // An index outside the list reports nothing; the flag must not then swallow the user's first choice.
    m_loadTimeChange = false;
}

bool ComboBoxChoice::swallowLoadTimeChange()
{
    if (!m_loadTimeChange)
        return false;
    m_loadTimeChange = false;
    return true;
}
