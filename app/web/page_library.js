// Emscripten library functions SDL's browser audio calls from its inline JavaScript,
// which the linker cannot see; naming them as dependencies here brings them in.
mergeInto(LibraryManager.library, {
  minigames_page_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  minigames_page_deps: function () {},
});
