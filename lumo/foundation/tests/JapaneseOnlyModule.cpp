// A loadable module that carries nothing but its version strings.
