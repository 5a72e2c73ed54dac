// Compiled into every program that links the renderer, in the sanitizer
// build only. Cairo 1.16 keeps a small block of every PDF document it
// finishes, which nothing outside cairo can free; and fontconfig keeps its
// configuration and caches for the whole process, since FcFini cannot be
// called while cairo still holds a TrueType font face (see
// releaseFontCaches). Every other leak is still reported. Cairo has no
// frame pointers, so only the slow unwinder sees which call leaked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:cairo_surface_finish\nleak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
