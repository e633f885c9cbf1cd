#pragma once

#include <QString>

// Style sheets of the dock toolbar, its buttons and the docks.
QString toolBarStyleSheet();
QString verticalToolButtonStyleSheet();
QString dockStyleSheet();
