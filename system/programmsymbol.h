#pragma once

#include <QIcon>

// The program's icon, drawn for every size it is asked for: two chain links on
// a blue square.
QIcon programmSymbol();
