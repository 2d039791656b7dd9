// Gives the precompiled-header targets, which have no code of their own, something to compile.
