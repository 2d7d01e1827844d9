// Layout is header-only; this unit keeps the ui library non-empty until other parts land.
#include "ui/Layout.h"
