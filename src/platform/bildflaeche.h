// Labels that show one picture behind other controls of their window.
#pragma once

class QLabel;

// Has the label draw its picture one rectangle of the region to paint at a
// time, with the same pixels as it draws itself.
void MaleBildInTeilen(QLabel* label);
