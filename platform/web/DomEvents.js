// Hands DOM events to the C++ listener registered under `listener`. The call goes through the
// module's exports, which ASYNCIFY wraps, so a listener may wait for a modal box to close.
mergeInto(LibraryManager.library, {
    tueftelmond_listen__deps: ['$Emval'],
    tueftelmond_listen: function(target, type, listener) {
        Emval.toValue(target).addEventListener(UTF8ToString(type), function(event) {
            Module['_tueftelmond_dispatch'](listener, Emval.toHandle(event));
        });
    },
});
