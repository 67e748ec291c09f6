#pragma once

class QLabel;
class QWidget;

// Labels that can show bank or user text must never be read as rich text (a reply holding "<img ...>"
// or "<a href>" would be rendered). Every label of a built layout, cell, alert and bar is made plain.
class Labels
{
public:
    static void makePlain(QLabel* label);
    // Every label below `root` (and root itself when it is a label).
    static void makeAllPlain(QWidget* root);
};
