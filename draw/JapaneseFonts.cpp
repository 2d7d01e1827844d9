/*
 * The gothic and mincho face lists in order of preference: the Windows face under both its names
 * first, then substitutes, for QFont::setFamilies to try in turn.
 */
#include "draw/JapaneseFonts.h"

namespace tallix {

QStringList GothicFamilies() {
    return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans CJK JP")};
}

QStringList MinchoFamilies() {
    return {QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"),
            QStringLiteral("IPAexMincho"), QStringLiteral("Noto Serif CJK JP")};
}

}  // namespace tallix
