// The status bar's hint panel, where the controls and commands say what they do.
#pragma once

#include <QString>

class QLabel;

class HintPanel {
public:
    // Its place among the status bar's panels.
    static constexpr int kIndex = 2;

    void setPanel(QLabel *panel) { m_panel = panel; }
    // Hints show while they are on.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // A hint, while hints are on.
    void show(const QString &text);
    // Empties the panel whether hints are on or not.
    void clear();
    QString text() const;

private:
    QLabel *m_panel = nullptr;
    bool m_enabled = true;
};
