#pragma once

class QLabel;
class QString;
class QWidget;

// The pieces of the windows that explain why a logger could not be reached: a wrapped plain-text
// paragraph, and one possible cause beside a small warning picture.
QLabel* WrappedLabel(const QString& text, QWidget* parent, bool bold = false);
QWidget* CauseRow(const QString& text, QWidget* parent);
