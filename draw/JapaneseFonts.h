// The Japanese faces the program asks for. The Windows face comes first; the installed faces
// that stand in for it follow, for fontconfig to pick the first one it has.
#pragma once

#include <QStringList>

namespace tallix {

QStringList GothicFamilies();
QStringList MinchoFamilies();

}  // namespace tallix
