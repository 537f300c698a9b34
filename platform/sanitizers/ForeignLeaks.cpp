// Mesa, fontconfig and D-Bus keep a little memory until exit. This keeps LeakSanitizer quiet about those alone.

#pragma GCC visibility push(default)
extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

// The sanitizer guesses the bounds of a driver's thread-local memory, and crashes at exit when it guesses wrongly.
const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// A leak from a driver that has been unloaded could not be told from one of our own, so drivers stay loaded.
int dlclose(void* /*library*/) {
    return 0;
}
}
#pragma GCC visibility pop
