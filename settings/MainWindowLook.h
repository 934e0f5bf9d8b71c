// What the settings dialog reads and changes on the main window.
#pragma once

#include "settings/SettingsFile.h"

#include <QColor>

namespace settings {

// The main window as the settings dialog sees it: the catalogue's font and
// pictures, the hint panel and the main toolbar. Every change shows at once.
class MainWindowLook {
public:
    virtual int catalogueFontSize() const = 0;
    virtual void setCatalogueFontSize(int points) = 0;
    virtual QColor catalogueFontColor() const = 0;
    virtual void setCatalogueFontColor(const QColor &color) = 0;
    // 0 grey, 1 yellow, 2 blue, 3 green.
    virtual void setPictureSet(int set) = 0;
    virtual void setHintPanelWidth(int width) = 0;
    // The shown state of the toolbar's items, in the order of kToolItems;
    // setting them lays the toolbar out anew.
    virtual ToolItems toolItems() const = 0;
    virtual void setToolItems(const ToolItems &shown) = 0;
    virtual bool toolBarCaptions() const = 0;
    virtual void setToolBarCaptions(bool shown) = 0;
    virtual void setToolBarButtonWidth(int designWidth) = 0;

protected:
    ~MainWindowLook() = default;
};

} // namespace settings
