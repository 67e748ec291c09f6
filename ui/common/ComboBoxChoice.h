#pragma once

#include <QPointer>
#include <QStringList>

#include "ui/common/DwComboBox.h"

// A drop-down choice on a screen: the combo box (made on first use, 31 points high, its label
// "- SELECT -"), the screen's font scale, and the rule that the screen's own preselection at load
// does not act: only the user's later choices do.
class ComboBoxChoice
{
public:
    static constexpr int Height = 31;
    static constexpr char SelectLabel[] = "- SELECT -";

    // The screen's scale for a font size (UserSettings::fontScale).
    static double scaleForFontSize(int fontSize);

    // Makes the combo box at (x, top) of the width in `parent`, with the choices and the delegate.
    DwComboBox* create(QWidget* parent, int x, int top, int width, double scale, const QStringList& choices,
                       DwComboBoxDelegate* delegate, int tag = 1);
    DwComboBox* comboBox() const { return m_comboBox; }

    // Selects the stored or default choice without acting on it.
    void preselect(int index);
    // For the delegate's handler: true when the report is the preselection's (which it swallows).
    bool swallowLoadTimeChange();
    bool loadTimeChange() const { return m_loadTimeChange; }

private:
    QPointer<DwComboBox> m_comboBox;
    bool m_loadTimeChange = false;
};
