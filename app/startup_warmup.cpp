#include "app/startup_warmup.h"

#include <QFontMetrics>

namespace zx {

void LoadPageFont() { (void)QFontMetrics(PageFont()).height(); }

}  // namespace zx
