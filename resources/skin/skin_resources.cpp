#include "resources/skin/skin_resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the registration function, which lives in the global namespace.
static void RegisterSkin() { Q_INIT_RESOURCE(skin); }

namespace zx {

void InitSkinResources() { RegisterSkin(); }

}  // namespace zx
