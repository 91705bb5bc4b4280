// The unit the widget layers' precompiled Qt headers are built with (zx_qt_pch, top CMakeLists.txt).
