// The catalogue's selection as the main window's parts see it, and who selects.
#pragma once

#include "catalogue/Catalogue.h"

// Who selects a node in the catalogue from code. Whether each runs the click
// action afterwards, as a click in the catalogue does, is a rule of its own
// (runsClickAction).
enum class SelectionCause {
    Back,           // one step back in catalogue order
    Forward,        // one step forward
    Home,           // the parent node
    NameSearch,     // the search bar's name search
    ChosenName,     // a name chosen in one of the explore windows
    SavedSelection, // the node saved at the last close
    FirstShow,      // the first node, when the window is first shown with nothing selected
};

bool runsClickAction(SelectionCause cause);

class CatalogueSelection {
public:
    virtual const catalogue::Catalogue &catalogue() const = 0;
    virtual const catalogue::CatalogueNode *selectedNode() const = 0;
    // Selects the node (none keeps the selection), which runs the selection
    // change, then the click action where the cause runs it.
    virtual void select(const catalogue::CatalogueNode *node, SelectionCause cause) = 0;

protected:
    ~CatalogueSelection() = default;
};
