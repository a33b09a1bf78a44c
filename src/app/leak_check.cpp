// Keeps the leak check of the sanitize preset to our own code, in the game and in the tests alike.

#ifdef __SANITIZE_ADDRESS__

/// raqm 0.7 never frees its 16-byte list of font features, Mesa keeps a little from each context, and the session
/// bus that the display opens lives until the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:raqm_add_font_feature\nleak:_dri.so\nleak:libEGL\nleak:libdbus\n";
}

/// The leak checker of g++ 12 crashes on the thread-local storage of a driver that was loaded late.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// A driver that stays loaded can still be told by its name when the program ends.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
